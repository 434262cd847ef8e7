// Doors sink while the player stands on their trigger; stairs set the eye
// height while the player is inside their band. Slots run in ascending order,
// the door of a slot before its stair, so the higher stair slot wins where
// bands overlap.

#include <cmath>

#include "game/GameSession.h"
#include "game/GameplayTables.h"

namespace vex {

namespace {

// Counted in frames, not scaled by the frame time: one unit a frame, no
// lower limit, no closing.
void sinkDoor(GameSession& s, std::size_t slot) {
  const Vec3& trigger = s.level.triggerPos[slot];
  if (!onTrigger(trigger.x, trigger.z, s.player.playerPos.x, s.player.playerPos.z)) return;
  if (s.doorMesh[slot]) s.doorMesh[slot]->MoveMesh(0, -1, 0);
  s.doorDrop[slot] += 1;
}

void climbStair(GameSession& s, std::size_t slot) {
  PlayerState& p = s.player;
  const auto height = stairEyeHeight(s.level.stairCode[slot], s.level.stairX[slot], s.level.stairZ[slot],
                                     p.playerPos.x, p.playerPos.z);
  if (!height) return;
  p.playerPos.y = *height;
  p.lookAt.y = static_cast<float>(p.playerPos.y + std::tan(double{p.pitch}));
}

}  // namespace

void GameSession::doorsAndStairs() {
  for (std::size_t slot = 0; slot < kDoorSlots; ++slot) {
    if (level.doorDir[slot] > 0) sinkDoor(*this, slot);
    if (level.stairCode[slot] > 0) climbStair(*this, slot);
  }
}

}  // namespace vex
