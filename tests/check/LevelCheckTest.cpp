// Small levels whose answer is known: the check says whether the finish can
// be reached and what stands in the way, and where it is reachable the
// check's own route, played as a demo on the headless game, wins.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapLevels.h"
#include "game/GameplayTables.h"
#include "game/HeadlessGame.h"
#include "game/check/LevelCheck.h"
#include "game/check/RouteDemo.h"

namespace vex {
namespace {

using check::FindingKind;
using check::FinishState;

struct Case {
  const char* name;
  const char* map;
  FinishState finish;
  std::vector<FindingKind> warnings;
  void (*adjust)(LevelData&) = nullptr;  // what a map cannot draw
};

// A wall across the level at the north edge of row 3, open in column 2
// (x -50..50, z -50); boxes stand across the opening.
const char* const kOpening = R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|                   |
+---+---+   +---+---+
|                   |
+   +   +   +   +   +
|                 F |
+---+---+---+---+---+
)";

// One box in the middle of the opening leaves 25 units on each side: the
// probes reach 10, so a strip 5 units wide is left to walk through.
void boxInTheOpening(LevelData& level) {
  level.boxPos[0] = {-50, 0, 0};
}

// Two boxes side by side leave 12.5 units on each side: too narrow.
void twoBoxesInTheOpening(LevelData& level) {
  level.boxPos[0] = {-62.5f, 0, 0};
  level.boxPos[1] = {-37.5f, 0, 0};
}

// The same start, finish and barrier in every door level: a wall down the
// level at column 3 whose one way through, in row 2, is door 1's cell.
const Case kCases[] = {
    {"openGround",
     R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|                 F |
+---+---+---+---+---+
)",
     FinishState::Reachable,
     {}},
    // The finish square reaches 80 from the finish, beyond its own cell: a
    // finish behind a single wall is won through it. Two cells of wall keep it off.
    {"finishWalledOff",
     R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +---+---+---+
|       |           |
+   +   +   +   +   +
|       |           |
+   +   +   +   +   +
|       |         F |
+---+---+---+---+---+
)",
     FinishState::Unreachable,
     {}},
    {"finishBehindOneWallIsWonThroughIt",
     R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|                   |
+   +   +   +   +---+
|               |   |
+   +   +   +   +   +
|               | F |
+---+---+---+---+---+
)",
     FinishState::Reachable,
     {}},
    {"doorWithItsTriggerBeforeIt",
     R"(
+---+---+---+---+---+
| S         |       |
+   +   +   +   +   +
|           |       |
+   +   +---+   +   +
| t1      V1        |
+   +   +---+   +   +
|           |       |
+   +   +   +   +   +
|           |     F |
+---+---+---+---+---+
)",
     FinishState::Reachable,
     {}},
    {"doorWithItsTriggerBehindIt",
     R"(
+---+---+---+---+---+
| S         |       |
+   +   +   +   +   +
|           |       |
+   +   +---+   +   +
|         V1      t1|
+   +   +---+   +   +
|           |       |
+   +   +   +   +   +
|           |     F |
+---+---+---+---+---+
)",
     FinishState::Unreachable,
     {FindingKind::DoorOpensFromBehind}},
    {"twoDoorsInAChain",
     R"(
+---+---+---+---+---+---+---+---+---+---+
| S         |               |           |
+   +   +   +   +   +   +   +   +   +   +
|           |               |           |
+   +   +---+   +   +   +   +   +   +   +
|         V1                |           |
+   +   +---+   +   +   +   +   +   +   +
|           |               |           |
+   +   +   +   +   +   +   +   +   +   +
|           |               |           |
+   +   +   +   +   +   +---+   +   +   +
| t1        |             V2            |
+   +   +   +   +   +   +---+   +   +   +
|           |               |           |
+   +   +   +   +   +   +   +   +   +   +
|           |               |           |
+   +   +   +   +   +   +   +   +   +   +
|           |     t2        |           |
+   +   +   +   +   +   +   +   +   +   +
|           |               |         F |
+---+---+---+---+---+---+---+---+---+---+
)",
     FinishState::Reachable,
     {}},
    // The landing's floor is yellow; its stair rises east onto it.
    {"stairUpToARaisedLanding",
     R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|         >1 1   1  |
+   +   +   +   +   +
|            1   1  |
+   +   +   +   +   +
|            1   1F |
+---+---+---+---+---+
)",
     FinishState::Reachable,
     {}},
    {"aBoxBesideTheWallLeavesAStrip", kOpening, FinishState::Reachable, {}, boxInTheOpening},
    {"aGapThePlayerCannotPass", kOpening, FinishState::Unreachable, {}, twoBoxesInTheOpening},
    {"raisedLandingWithoutAStair",
     R"(
+---+---+---+---+---+
| S                 |
+   +   +   +   +   +
|                   |
+   +   +   +   +   +
|            1   1  |
+   +   +   +   +   +
|            1   1  |
+   +   +   +   +   +
|            1   1F |
+---+---+---+---+---+
)",
     FinishState::Unreachable,
     {}},
};

class KnownLevel : public ::testing::TestWithParam<Case> {};

TEST_P(KnownLevel, hasItsKnownAnswer) {
  const Case& c = GetParam();
  LevelData level = testing::levelFromMap(c.map);
  if (c.adjust != nullptr) c.adjust(level);
  const check::CheckResult result = check::checkLevel(level, testing::artFiles());
  EXPECT_EQ(check::finishLine(result.finish), check::finishLine(c.finish));
  if (result.finish == FinishState::Reachable) {
    const Demo demo = check::routeDemo(level, result.route, testing::artFiles());
    HeadlessGame game(check::withoutEnemies(level), testing::artFiles());
    EXPECT_EQ(game.play(demo).outcome, Outcome::Won)
        << "the check's route, " << demo.frames.size() << " frames";
  }
  std::vector<FindingKind> warnings;
  for (const check::Finding& f : result.findings) {
    if (f.warning()) warnings.push_back(f.kind);
  }
  EXPECT_EQ(warnings, c.warnings);
}

INSTANTIATE_TEST_SUITE_P(Table, KnownLevel, ::testing::ValuesIn(kCases),
                         [](const auto& level) { return std::string(level.param.name); });

// The check looks for a stair's band only in the cells around the stair's
// own: west and north of its corner by a cell, east and south by two.
TEST(StairBands, lieInTheCellsAroundTheirStair) {
  const float sx = 300, sz = -200;  // the stair cell's north-west corner
  int inBand = 0;
  for (int code = -5; code <= 120; ++code) {
    for (float x = sx - 400; x <= sx + 500; x += 2.5f) {
      for (float z = sz - 500; z <= sz + 400; z += 2.5f) {
        if (!stairEyeHeight(code, sx, sz, x, z)) continue;
        ++inBand;
        EXPECT_TRUE(sx - kCellSize < x && x < sx + 2 * kCellSize && sz - 2 * kCellSize < z &&
                    z < sz + kCellSize)
            << "code " << code << " at (" << x << ", " << z << ")";
      }
    }
  }
  EXPECT_GT(inBand, 24 * 50);  // every stair of the table has a band
}

}  // namespace
}  // namespace vex
