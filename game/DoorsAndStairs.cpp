// Doors sink while the player stands on their trigger; stairs set the eye
// height while the player is inside their band; the higher stair slot wins
// where bands overlap.

#include <cmath>

#include "game/GameSession.h"
#include "game/GameplayTables.h"
#include "game/PlayerMotion.h"

namespace vex {

namespace {

// Counted in frames, not scaled by the frame time: one unit a frame, no
// lower limit, no closing.
void sinkDoor(const Vec3& trigger, const Vec3& playerPos, tv::TTVMesh* door, float& drop) {
  if (!onTrigger(trigger.x, trigger.z, playerPos.x, playerPos.z)) return;
  if (door != nullptr) door->MoveMesh(0, -1, 0);
  drop += 1;
}

}  // namespace

void GameSession::doorsAndStairs() {
  for (std::size_t slot = 0; slot < kDoorSlots; ++slot) {
    if (level.doorDir[slot] > 0)
      sinkDoor(level.triggerPos[slot], player.playerPos, doorMesh[slot].get(), doorDrop[slot]);
  }
  if (const auto height = stairEyeHeightAt(level, player.playerPos.x, player.playerPos.z)) {
    player.playerPos.y = *height;
    player.lookAt.y = static_cast<float>(player.playerPos.y + std::tan(double{player.pitch}));
  }
}

}  // namespace vex
