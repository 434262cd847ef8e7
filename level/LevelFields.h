#pragma once
// The order of the fields in a level file, written once for the reader and
// the writer: a visitor gets real(float&), flag(bool&) and integer(int32&)
// calls, one per line of the file.

#include "level/LevelData.h"

namespace vex {

inline constexpr int kLevelFileLines = 486;

template <class Level, class Visitor>
void visitLevelFields(Level& level, Visitor& visit) {
  visit.real(level.levelSize);
  visit.flag(level.hasZombie);
  visit.flag(level.hasChicken);
  visit.flag(level.hasSnake);
  for (auto* spot :
       {&level.startPos, &level.finishPos, &level.zombieStart, &level.chickenStart, &level.snakeStart}) {
    visit.real(spot->x);
    visit.real(spot->z);
  }
  for (auto& box : level.boxPos) {
    visit.real(box.x);
    visit.real(box.z);
  }
  for (int i = 0; i < kStairSlots; ++i) {
    visit.real(level.stairX[i]);
    visit.real(level.stairZ[i]);
    visit.integer(level.stairCode[i]);
  }
  for (int i = 0; i < kDoorSlots; ++i) {
    visit.real(level.doorPos[i].x);
    visit.real(level.doorPos[i].z);
    visit.integer(level.doorDir[i]);
    visit.real(level.triggerPos[i].x);
    visit.real(level.triggerPos[i].z);
  }
  for (auto& code : level.grid) visit.integer(code);
}

}  // namespace vex
