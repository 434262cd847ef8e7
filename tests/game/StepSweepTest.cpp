// The sweep of long steps: only steps longer than 20 units are probed along
// the way, so a player passes a wall end in frames of 60 frames a second.

#include "game/PlayerMotion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameplayFixture.h"

namespace vex {
namespace {

// A wall block in the cell x 200..300, z 0..100: its corner at (200, 100).
LevelData levelWithWallEnd() {
  LevelData level = testing::openLevel();
  level.grid[static_cast<std::size_t>(testing::cellAt(250, 50))] = 1;
  return level;
}

struct SweepCase {
  double length;        // of the step, units
  double atFraction;    // where along it the sweep would probe the wall end
  bool sweepMeetsWall;  // what the sweep answers
};

// The step runs diagonally past the corner: the probes of both its ends are
// clear of the wall, those of a point along the way touch its end.
TEST(StepSweep, onlyStepsLongerThan20UnitsAreProbedAlongTheWay) {
  HeadlessGame game(levelWithWallEnd());
  tv::TTVScene& scene = *game.session.scene;
  tv::HitInfo hit;
  const Vec3 touching{190.5f, 40, 109.5f};
  ASSERT_TRUE(probesMeetLevelAt(scene, hit, touching));
  const double diagonal = std::sqrt(0.5);
  const SweepCase cases[] = {{10, 0.5, false}, {20, 0.5, false}, {20.5, 1.0 / 3, true}};
  for (const SweepCase& c : cases) {
    const double before = c.length * c.atFraction * diagonal;
    const double after = c.length * (1 - c.atFraction) * diagonal;
    const Vec3 from{static_cast<float>(touching.x - before), 40, static_cast<float>(touching.z - before)};
    const Vec3 to{static_cast<float>(touching.x + after), 40, static_cast<float>(touching.z + after)};
    ASSERT_FALSE(probesMeetLevelAt(scene, hit, from)) << c.length;
    ASSERT_FALSE(probesMeetLevelAt(scene, hit, to)) << c.length;
    EXPECT_EQ(stepCrossesLevel(scene, hit, from, to), c.sweepMeetsWall) << "step of " << c.length;
  }
}

// A frame of 33.3 ms at full speed is a step of just under 20 units: the
// player walks past the wall end instead of being sent back.
TEST(StepSweep, aPlayerPassesAWallEndInTwentyUnitSteps) {
  LevelData level = levelWithWallEnd();
  level.startPos = {183.43f, 0, 102.43f};
  HeadlessGame game(level);
  PlayerState& p = game.session.player;
  p.heading = static_cast<float>(std::atan(1.0));  // towards +x and +z
  p.forwardSpeed = 0;
  const float x = p.playerPos.x;
  // Full speed from the first frame is 0.6 units a millisecond.
  game.frame(testing::input({scan::Up}, 33.3f));
  EXPECT_NEAR(p.playerPos.x - x, 0.6 * 33.3 * std::sqrt(0.5), 1e-3);
}

}  // namespace
}  // namespace vex
