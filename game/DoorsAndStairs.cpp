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
void sinkDoor(const Vec3& trigger, const Vec3& playerPos, tv::TTVMesh* door, float& drop) {
  if (!onTrigger(trigger.x, trigger.z, playerPos.x, playerPos.z)) return;
  if (door != nullptr) door->MoveMesh(0, -1, 0);
  drop += 1;
}

void climbStair(const LevelData& level, std::size_t slot, PlayerState& p) {
  const auto height = stairEyeHeight(level.stairCode[slot], level.stairX[slot], level.stairZ[slot],
                                     p.playerPos.x, p.playerPos.z);
  if (!height) return;
  p.playerPos.y = *height;
  p.lookAt.y = static_cast<float>(p.playerPos.y + std::tan(double{p.pitch}));
}

}  // namespace

void GameSession::doorsAndStairs() {
  for (std::size_t slot = 0; slot < kDoorSlots; ++slot) {
    if (level.doorDir[slot] > 0)
      sinkDoor(level.triggerPos[slot], player.playerPos, doorMesh[slot].get(), doorDrop[slot]);
    if (level.stairCode[slot] > 0) climbStair(level, slot, player);
  }
}

}  // namespace vex
