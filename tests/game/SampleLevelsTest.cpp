// The sample levels that come with the game can be won: each is walked
// headless along its route, steered the way a player steers, through its
// stairs and doors to the finish. Enemies are left out, so what is checked
// is the level's build, not the player's aim.

#include <gtest/gtest.h>

#include "tests/support/SampleLevelNames.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameplayTables.h"
#include "game/HeadlessGame.h"
#include "level/LevelFileIo.h"

namespace vex {
namespace {

const std::filesystem::path kSamples = VEXHOLD_SAMPLE_LEVELS;
const std::filesystem::path kRoutes = std::filesystem::path(VEXHOLD_TEST_DATA) / "samples";

struct Step {
  int row = 0, column = 0;
  int wait = 0;  // frames to stand still; a cell to walk to when 0
};

std::vector<Step> readRoute(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::vector<Step> steps;
  std::string first;
  int second = 0;
  while (in >> first >> second) {
    if (first == "wait")
      steps.push_back({0, 0, second});
    else
      steps.push_back({std::stoi(first), second, 0});
  }
  return steps;
}

// Turns toward the target by the mouse and holds Up while it is roughly ahead.
class Pilot {
 public:
  explicit Pilot(HeadlessGame& game) : game_(game) {}

  // False when the game ended before the step was done.
  bool walkTo(Vec3 target, int frameLimit) {
    for (int frame = 0; frame < frameLimit; ++frame) {
      const PlayerState& p = game_.session.player;
      const double dx = target.x - p.playerPos.x, dz = target.z - p.playerPos.z;
      if (std::hypot(dx, dz) < kReach) return true;
      double turn = std::atan2(dz, dx) - double{p.heading};
      turn = std::remainder(turn, 2 * std::numbers::pi);
      DemoFrame input;
      input.frameTime = kFrameMs;
      // The heading falls by a hundredth of a radian per unit of motion to the right.
      input.mouseDX = static_cast<std::int32_t>(std::lround(-turn * 100));
      if (std::abs(turn) < 0.3) input.keys.set(scan::Up);
      if (!game_.frame(input)) return false;
    }
    ADD_FAILURE() << "no nearer than " << distanceTo(target) << " to (" << target.x << ", " << target.z
                  << ") after " << frameLimit << " frames";
    return false;
  }

  bool wait(int frames) {
    DemoFrame still;
    still.frameTime = kFrameMs;
    for (int i = 0; i < frames; ++i) {
      if (!game_.frame(still)) return false;
    }
    return true;
  }

  double distanceTo(Vec3 target) const {
    const Vec3& at = game_.session.player.playerPos;
    return std::hypot(double{target.x} - at.x, double{target.z} - at.z);
  }

 private:
  static constexpr float kFrameMs = 16.667f;
  static constexpr double kReach = 25;
  HeadlessGame& game_;
};

std::vector<std::string> sampleNames() {
  return testing::sampleLevelNames(kSamples);
}

class SampleLevel : public ::testing::TestWithParam<std::string> {};

TEST_P(SampleLevel, isWonAlongItsRoute) {
  LevelData level;
  resetToStartValues(level);
  const auto error = loadLevelFile(kSamples / (GetParam() + ".lvl"), level);
  ASSERT_FALSE(error) << *error;
  level.hasZombie = level.hasSnake = level.hasChicken = false;
  const std::vector<Step> route = readRoute(kRoutes / (GetParam() + ".route"));
  ASSERT_FALSE(route.empty()) << "no route for " << GetParam();

  HeadlessGame game(level);
  Pilot pilot(game);
  bool playing = true;
  for (std::size_t i = 0; i < route.size() && playing; ++i) {
    const Step& step = route[i];
    SCOPED_TRACE("route step " + std::to_string(i + 1));
    if (step.wait > 0) {
      playing = pilot.wait(step.wait);
    } else {
      playing = pilot.walkTo(cellCentre(step.row, step.column, level.levelSize), 600);
    }
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_EQ(game.session.outcome(), Outcome::Won)
      << "the route ends " << pilot.distanceTo(level.finishPos) << " from the finish";
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleLevel, ::testing::ValuesIn(sampleNames()), [](const auto& sample) {
  std::string name = sample.param;
  std::replace(name.begin(), name.end(), '-', '_');
  return name;
});

}  // namespace
}  // namespace vex
