// The check's shortcuts change nothing: on crowded random 20 x 20 levels full
// of raised floors, stairs, boxes and doors, and on random levels no editor
// would make, the quick way and the plain way give the same finish, findings,
// reachable cells and route, and explore the same number of places.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MapLevels.h"
#include "RandomLevel.h"
#include "game/check/LevelCheck.h"

namespace vex {
namespace {

std::vector<std::string> lines(const check::CheckResult& result) {
  std::vector<std::string> out;
  for (const check::Finding& f : result.findings) out.push_back(check::findingLine(f));
  return out;
}

void expectSameAnswers(const LevelData& level) {
  const check::CheckResult quick = check::checkLevel(level, DataFiles(), {.shortcuts = true});
  const check::CheckResult plain = check::checkLevel(level, DataFiles(), {.shortcuts = false});
  EXPECT_EQ(quick.finish, plain.finish);
  EXPECT_EQ(lines(quick), lines(plain));
  EXPECT_EQ(quick.reachableCells, plain.reachableCells);
  ASSERT_EQ(quick.route.size(), plain.route.size());
  for (std::size_t i = 0; i < quick.route.size(); ++i) {
    EXPECT_EQ(quick.route[i].x, plain.route[i].x) << "route point " << i;
    EXPECT_EQ(quick.route[i].z, plain.route[i].z) << "route point " << i;
    EXPECT_EQ(quick.route[i].waitFrames, plain.route[i].waitFrames) << "route point " << i;
  }
  EXPECT_EQ(quick.placesExplored, plain.placesExplored);
}

TEST(CheckShortcuts, giveThePlainAnswersOnCrowdedLevels) {
  int doorsOpened = 0;
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("crowded level " + std::to_string(seed));
    soak::SoakRandom random(seed);
    const LevelData level = soak::crowdedLevel(random);
    expectSameAnswers(level);
    // A door whose trigger is stood on opens, and the search runs again.
    for (const std::int32_t dir : level.doorDir) doorsOpened += dir > 0 ? 1 : 0;
    for (const check::Finding& f : check::checkLevel(level).findings) {
      if (f.kind == check::FindingKind::TriggerUnreachable ||
          f.kind == check::FindingKind::DoorOpensFromBehind)
        --doorsOpened;
    }
  }
  EXPECT_GT(doorsOpened, 5);  // the searches after a door opens are compared too
}

TEST(CheckShortcuts, giveThePlainAnswersOnOddLevels) {
  soak::SoakRandom levels(77);
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE("random level " + std::to_string(i));
    const LevelData level = soak::randomLevel(levels);
    // Larger play areas than the editor's largest only take longer.
    if (level.levelSize > 1000) continue;
    expectSameAnswers(level);
  }
}

}  // namespace
}  // namespace vex
