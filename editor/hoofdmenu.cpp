/*
 * Sets up the "Menu" grid window with references to the level, cursor, dialogs and data files, its
 * own copy of the panel widgets, and a fixed title, position and size.
 */
#include "editor/hoofdmenu.h"

namespace vex {

Tform2::Tform2(LevelData& level, const ToolPanelWidgets& panel, CursorControl& cursor, Dialogs& dialogs,
               const DataFiles& files, QWidget* parent)
    : QWidget(parent), level_(level), panel_(panel), cursor_(cursor), dialogs_(dialogs), files_(files) {
  setWindowTitle("Menu");
  move(50, 175);
  resize(960, 556);
}

}  // namespace vex
