/*
 * Window that only stores its collaborators and sets its title and geometry; startspel does
 * nothing, so no game runs here.
 */
#include "game/gameengine.h"

namespace vex {

TForm1::TForm1(LevelData& level, LauncherLink& launcher, CursorControl& cursor, IdleLoop& idle,
               const DataFiles& files, QWidget* parent)
    : QWidget(parent), level_(level), launcher_(launcher), cursor_(cursor), idle_(idle), files_(files) {
  setWindowTitle("Ghoulcrypt");
  setGeometry(0, 152, 1029, 587);
}

void TForm1::startspel() {}

}  // namespace vex
