// The sample levels that come with the game pass the check: the finish is
// reachable, nothing is wrong, the check's route wins, and every cell of the
// route the game tests walk is a cell the check can reach.

#include <gtest/gtest.h>

#include "tests/support/SampleLevelNames.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MapLevels.h"
#include "game/HeadlessGame.h"
#include "game/check/LevelCheck.h"
#include "game/check/RouteDemo.h"
#include "level/LevelFileIo.h"

namespace vex {
namespace {

const std::filesystem::path kSamples = VEXHOLD_SAMPLE_LEVELS;
const std::filesystem::path kRoutes = std::filesystem::path(VEXHOLD_TEST_DATA) / "samples";

// The cells of a walked route ("row column" lines; "wait N" lines are skipped).
std::vector<CellPos> routeCells(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<CellPos> cells;
  std::string first;
  int second = 0;
  while (in >> first >> second) {
    if (first != "wait") cells.push_back({std::stoi(first), second});
  }
  return cells;
}

std::vector<std::string> sampleNames() {
  return testing::sampleLevelNames(kSamples);
}

class SampleLevelCheck : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleLevelCheck, findsTheFinishReachableAlongTheWalkedRoute) {
  LevelData level;
  resetToStartValues(level);
  const auto error = loadLevelFile(kSamples / (GetParam() + ".lvl"), level);
  ASSERT_FALSE(error) << *error;

  const check::CheckResult result = check::checkLevel(level, testing::artFiles());
  EXPECT_EQ(result.finish, check::FinishState::Reachable);
  for (const check::Finding& f : result.findings) ADD_FAILURE() << check::findingLine(f);

  const std::vector<CellPos> walked = routeCells(kRoutes / (GetParam() + ".route"));
  ASSERT_FALSE(walked.empty()) << "no route for " << GetParam();
  for (const CellPos& cell : walked) {
    EXPECT_TRUE(result.reachableCells[static_cast<std::size_t>(cellIndex(cell.row, cell.column))])
        << "the walked route passes cell (" << cell.column << ", " << cell.row
        << "), which the check cannot reach";
  }

  const Demo demo = check::routeDemo(level, result.route, testing::artFiles());
  HeadlessGame game(check::withoutEnemies(level), testing::artFiles());
  EXPECT_EQ(game.play(demo).outcome, Outcome::Won)
      << "the check's route, " << demo.frames.size() << " frames";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLevelCheck, ::testing::ValuesIn(sampleNames()),
                         [](const auto& sample) {
                           std::string name = sample.param;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
}  // namespace vex
