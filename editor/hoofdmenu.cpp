#include "editor/hoofdmenu.h"

namespace vex {

Tform2::Tform2(LevelData& level, QWidget* parent) : QWidget(parent), level_(level) {
  setWindowTitle("Menu");
  move(50, 175);
  resize(960, 556);
}

}  // namespace vex
