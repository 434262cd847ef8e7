// The player's probes asked of the scene all at once give the answer of the
// probes asked one by one, on a block of raised floors, walls, stairs, boxes,
// the finish block and a door, before and after the door sinks.

#include "game/PlayerMotion.h"

#include <gtest/gtest.h>

#include "GameplayFixture.h"

namespace vex {
namespace {

// Cells of x 0..600, z 0..600 crowded with what makes the eye height matter.
LevelData crowdedBlock() {
  LevelData level = testing::openLevel();
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      const float x = 50.0f + 100.0f * static_cast<float>(i), z = 50.0f + 100.0f * static_cast<float>(j);
      level.grid[static_cast<std::size_t>(testing::cellAt(x, z))] =
          cellCode((i + 2 * j) % 4, (i * 5 + j) % 12);
    }
  }
  for (std::size_t s = 0; s < 4; ++s) {
    level.stairX[s] = 100.0f * static_cast<float>(s + 1);
    level.stairZ[s] = 200.0f + 100.0f * static_cast<float>(s % 2);
    level.stairCode[s] = stairCode(static_cast<int>(s), 1 + static_cast<int>(s));
  }
  level.boxPos[0] = {300, 0, 500};
  level.boxPos[1] = {0, 0, 100};
  level.finishPos = {450, 0, 450};
  level.doorPos[0] = {200, 0, 600};
  level.doorDir[0] = 1;
  level.triggerPos[0] = {100, 0, 600};
  level.startPos = {650, 0, 650};
  return level;
}

int disagreements(tv::TTVScene& scene, int& met) {
  tv::HitInfo hit;
  int wrong = 0;
  for (float x = -20; x <= 620; x += 3.75f) {
    for (float z = -20; z <= 620; z += 3.75f) {
      for (const float eye : {36.25f, 40.0f, 62.5f, 101.25f}) {
        const Vec3 at{x, eye, z};
        const bool oneByOne = probesMeetLevelAt(scene, hit, at);
        if (anyProbeMeetsLevelAt(scene, at) != oneByOne) ++wrong;
        if (oneByOne) ++met;
      }
    }
  }
  return wrong;
}

TEST(ProbesAtOnce, answerAsTheProbesOneByOne) {
  HeadlessGame game(crowdedBlock());
  tv::TTVScene& scene = *game.session.scene;
  int met = 0;
  EXPECT_EQ(disagreements(scene, met), 0);
  EXPECT_GT(met, 10'000);  // the block really is crowded
  game.session.doorMesh[0]->MoveMesh(0, -60, 0);
  EXPECT_EQ(disagreements(scene, met), 0) << "with the door half sunk";
}

}  // namespace
}  // namespace vex
