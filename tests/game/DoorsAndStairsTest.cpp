// Doors and stairs in play, headless: doors sink a unit a frame on their
// trigger, stairs set the eye height inside their bands, the higher slot wins.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::input;
using testing::openLevel;

constexpr float kT = 2;  // short frames: 1.2 units a step, so every band is crossed in many frames

// The eye height the stair slots give at (x, z): the last slot whose band holds it.
std::optional<float> expectedEye(const LevelData& level, float x, float z) {
  std::optional<float> eye;
  for (std::size_t s = 0; s < kStairSlots; ++s) {
    if (level.stairCode[s] <= 0) continue;
    if (auto h = stairEyeHeight(level.stairCode[s], level.stairX[s], level.stairZ[s], x, z)) eye = h;
  }
  return eye;
}

struct Climb {
  float lowest = 1e9f, highest = -1e9f;
  int framesInBand = 0;
};

// Walks with Up held for `frames` frames and checks every frame against the
// bands: inside one the eye takes its height, outside it keeps the last one.
Climb walkThrough(HeadlessGame& game, int frames) {
  Climb climb;
  PlayerState& p = game.session.player;
  for (int i = 0; i < frames; ++i) {
    const float before = p.playerPos.y;
    if (!game.frame(input({scan::Up}, kT))) break;
    const auto eye = expectedEye(game.level, p.playerPos.x, p.playerPos.z);
    if (eye) {
      EXPECT_EQ(p.playerPos.y, *eye) << "frame " << i;
      EXPECT_NEAR(p.lookAt.y, *eye + std::tan(double{p.pitch}), 1e-4);
      ++climb.framesInBand;
    } else {
      EXPECT_EQ(p.playerPos.y, before) << "frame " << i;
    }
    climb.lowest = std::min(climb.lowest, p.playerPos.y);
    climb.highest = std::max(climb.highest, p.playerPos.y);
  }
  return climb;
}

struct StairCase {
  int code;
  float heading;       // the way the stair climbs
  float startAlong;    // start position along the climb, relative to the corner
  float topHeight;     // the band's high end
  float bottomHeight;  // and its low end
};

class StairClimb : public ::testing::TestWithParam<StairCase> {};

TEST_P(StairClimb, eyeFollowsTheBandAndStaysAtItsTop) {
  const StairCase c = GetParam();
  LevelData level = openLevel();
  const float sx = 300, sz = 400;  // corner of the stair's cell
  level.stairCode[0] = c.code;
  level.stairX[0] = sx;
  level.stairZ[0] = sz;
  const bool alongZ = c.code < 20;
  level.startPos = alongZ ? Vec3{sx + 50, 0, sz + c.startAlong} : Vec3{sx + c.startAlong, 0, sz - 50};
  HeadlessGame game(level);
  game.session.player.heading = c.heading;
  const Climb climb = walkThrough(game, 220);
  EXPECT_GT(climb.framesInBand, 20);
  EXPECT_NEAR(climb.lowest, std::min(40.0f, c.bottomHeight), 1.3);
  // Left at the top: the eye stays just below the band's high end.
  EXPECT_NEAR(game.session.player.playerPos.y, c.topHeight, 1.3);
  EXPECT_LT(game.session.player.playerPos.y, c.topHeight);
}

constexpr float kPi = std::numbers::pi_v<float>;
INSTANTIATE_TEST_SUITE_P(EveryDirection, StairClimb,
                         ::testing::Values(StairCase{6, kPi / 2, -180, 120, 35},
                                           StairCase{16, -kPi / 2, 80, 125, 40},
                                           StairCase{26, kPi, 180, 125, 40}, StairCase{36, 0, -80, 125, 40},
                                           StairCase{1, kPi / 2, -120, 70, 35}, StairCase{31, 0, 0, 85, 50}),
                         [](const ::testing::TestParamInfo<StairCase>& row) {
                           return "code" + std::to_string(row.param.code);
                         });

TEST(StairClimb, walkingBackDownLowersTheEyeAgain) {
  LevelData level = openLevel();
  level.stairCode[0] = 36;
  level.stairX[0] = 300;
  level.stairZ[0] = 400;
  level.startPos = {220, 0, 350};
  HeadlessGame game(level);
  walkThrough(game, 150);
  ASSERT_GT(game.session.player.playerPos.y, 120.0f);
  PlayerState& p = game.session.player;
  for (int i = 0; i < 200; ++i) game.frame(input({scan::Down}, kT));
  EXPECT_LT(p.playerPos.y, 41.0f);
  EXPECT_GE(p.playerPos.y, 40.0f);
}

TEST(StairClimb, whereBandsOverlapTheHigherSlotWins) {
  // Both rise to the east over the same strip; their bands overlap between
  // x = 265 and 325, where code 35 puts the eye 25 higher than code 36.
  for (const bool swapped : {false, true}) {
    LevelData level = openLevel();
    const int codes[2] = {swapped ? 36 : 35, swapped ? 35 : 36};
    for (std::size_t s = 0; s < 2; ++s) {
      level.stairCode[s] = codes[s];
      level.stairX[s] = 300;
      level.stairZ[s] = 400;
    }
    level.startPos = {220, 0, 350};
    HeadlessGame game(level);
    PlayerState& p = game.session.player;
    bool sawOverlap = false;
    for (int i = 0; i < 100; ++i) {
      game.frame(input({scan::Up}, kT));
      const float x = p.playerPos.x, z = p.playerPos.z;
      const auto low = stairEyeHeight(level.stairCode[0], 300, 400, x, z);
      const auto high = stairEyeHeight(level.stairCode[1], 300, 400, x, z);
      if (low && high) {
        EXPECT_EQ(p.playerPos.y, *high) << "slot 1 wins at x " << x;
        EXPECT_NE(*low, *high);
        sawOverlap = true;
      }
    }
    EXPECT_TRUE(sawOverlap);
  }
}

// --- doors -----------------------------------------------------------------------

// Door slot `slot` in the cell with north-west corner (400, 600), its trigger
// at `trigger`.
void addDoor(LevelData& level, std::size_t slot, Vec3 trigger) {
  level.doorDir[slot] = 2;
  level.doorPos[slot] = {400, 0, 600};
  level.triggerPos[slot] = trigger;
}

TEST(Doors, sinkAUnitAFrameWhileThePlayerStandsOnTheTrigger) {
  LevelData level = openLevel();
  addDoor(level, 0, {100, 0, 200});  // the start cell, (150, 150) inside it
  HeadlessGame game(level);
  const float startY = game.session.doorMesh[0]->Position().y;
  testing::repeat(game, input(), 150);
  EXPECT_EQ(game.session.doorDrop[0], 150.0f);
  EXPECT_EQ(game.session.doorMesh[0]->Position().y, startY - 150);
  // Frames are counted, not time: long frames sink it just as far.
  testing::repeat(game, input({}, 100), 10);
  EXPECT_EQ(game.session.doorDrop[0], 160.0f);
}

TEST(Doors, eachDoorHasItsOwnTriggerWithStrictBounds) {
  LevelData level = openLevel();
  addDoor(level, 0, {-500, 0, -500});
  addDoor(level, 1, {100, 0, 200});
  addDoor(level, 2, {150, 0, 200});  // the player stands on its west edge
  level.doorDir[3] = 0;              // unused slot with the player's trigger
  level.triggerPos[3] = {100, 0, 200};
  HeadlessGame game(level);
  testing::repeat(game, input(), 20);
  EXPECT_EQ(game.session.doorDrop[0], 0.0f);
  EXPECT_EQ(game.session.doorDrop[1], 20.0f);
  EXPECT_EQ(game.session.doorDrop[2], 0.0f);
  EXPECT_EQ(game.session.doorDrop[3], 0.0f);
}

// The unspawned zombie slots walk east from the origin; a door across their
// way at x = 102 (cell corner (52, 52)) stops them until it has sunk past
// the probes' height.
float farthestZombieX(int sunk, int frames) {
  LevelData level = openLevel();
  level.levelSize = 948;  // cell edges at 52, 152, ...: the zombies' 5-unit steps never stop on the door
  level.hasZombie = true;
  level.zombieStart = {-600, 0, -600};
  level.doorDir[0] = 2;
  level.doorPos[0] = {52, 0, 52};
  level.triggerPos[0] = {-900, 0, -800};
  HeadlessGame game(level);
  game.session.doorMesh[0]->MoveMesh(0, static_cast<float>(-sunk), 0);
  float farthest = -1e9f;
  for (int i = 0; i < frames; ++i) {
    game.frame(input());
    float x, y, z;
    game.session.zombieActor[0]->GetActorPosition(x, y, z);
    farthest = std::max(farthest, x);
  }
  return farthest;
}

TEST(Doors, enemiesPassOnceTheDoorHasSunkMoreThan15) {
  EXPECT_LT(farthestZombieX(0, 60), 105.0f);
  EXPECT_LT(farthestZombieX(10, 60), 105.0f);
  EXPECT_GT(farthestZombieX(16, 60), 200.0f);
}

}  // namespace
}  // namespace vex
