#pragma once
// The game window "Ghoulcrypt". (Placeholder until the game window lands.)

#include <QWidget>

#include "common/DataFiles.h"
#include "game/LauncherLink.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"
#include "platform/IdleLoop.h"

namespace vex {

class TForm1 : public QWidget {
  Q_OBJECT
 public:
  TForm1(LevelData& level, LauncherLink& launcher, CursorControl& cursor, IdleLoop& idle,
         const DataFiles& files, QWidget* parent = nullptr);
  void startspel();

 private:
  LevelData& level_;
  LauncherLink& launcher_;
  CursorControl& cursor_;
  IdleLoop& idle_;
  const DataFiles& files_;
};

}  // namespace vex
