// The check against the game on random levels: where it finds the finish
// unreachable, a random player of many thousand frames never reaches it;
// where it finds it reachable, its own route played as a demo wins.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "MapLevels.h"
#include "RandomLevel.h"
#include "common/ScanCodes.h"
#include "game/HeadlessGame.h"
#include "game/check/LevelCheck.h"
#include "game/check/RouteDemo.h"

namespace vex {
namespace {

constexpr int kLevels = 120;
constexpr int kWalkerFrames = 20'000;

// A player who walks about at random: mostly forward, turning by the mouse
// now and then, sometimes backing off, at frame times between 8 and 33 ms.
DemoFrame randomStep(soak::SoakRandom& random, DemoFrame held) {
  if (random.chance(5)) {
    held.keys.reset();
    if (random.chance(85))
      held.keys.set(scan::Up);
    else
      held.keys.set(scan::Down);
    if (random.chance(20)) held.keys.set(random.chance(50) ? scan::Left : scan::Right);
  }
  held.mouseDX = random.chance(10) ? random.between(-60, 60) : 0;
  held.frameTime = random.between(8.0f, 33.0f);
  return held;
}

// A start inside a wall or raised floor is a warning of its own; the check
// takes no step from it, but the game's back-off, which sends a blocked
// player back behind where he pressed Up, can drag him out backwards.
bool startsStuck(const check::CheckResult& result) {
  for (const check::Finding& f : result.findings) {
    if (f.kind == check::FindingKind::StartStuck) return true;
  }
  return false;
}

bool randomWalkerWins(const LevelData& level, std::uint64_t seed) {
  HeadlessGame game(check::withoutEnemies(level), testing::artFiles());
  soak::SoakRandom random(seed);
  DemoFrame held;
  for (int frame = 0; frame < kWalkerFrames; ++frame) {
    held = randomStep(random, held);
    if (!game.frame(held)) break;
  }
  return game.session.outcome() == Outcome::Won;
}

TEST(RandomLevels, theCheckAgreesWithTheGame) {
  int reachable = 0, unreachable = 0;
  soak::SoakRandom levels(2026);
  for (int i = 0; i < kLevels; ++i) {
    const LevelData level = soak::randomLevel(levels);
    // Play areas of the editor's sizes: the odd ones (1, 37.5 units...) are
    // smaller than the probes' reach, so the player stands in the outer walls
    // from the start and only the back-off moves him.
    if (level.levelSize != 250 && level.levelSize != 500 && level.levelSize != 1000) continue;
    SCOPED_TRACE("random level " + std::to_string(i));
    const check::CheckResult result = check::checkLevel(level, testing::artFiles());
    if (result.finish == check::FinishState::Reachable) {
      ++reachable;
      const Demo demo = check::routeDemo(level, result.route, testing::artFiles());
      HeadlessGame game(check::withoutEnemies(level), testing::artFiles());
      EXPECT_EQ(game.play(demo).outcome, Outcome::Won)
          << "the check's route of " << result.route.size() << " places";
    } else if (result.finish == check::FinishState::Unreachable && !startsStuck(result)) {
      ++unreachable;
      EXPECT_FALSE(randomWalkerWins(level, static_cast<std::uint64_t>(i) + 1))
          << "a random player reached the finish the check calls unreachable";
    }
  }
  // Both answers are put to the test.
  EXPECT_GE(reachable, 5);
  EXPECT_GE(unreachable, 5);
  std::printf("random levels: %d reachable, %d unreachable\n", reachable, unreachable);
}

}  // namespace
}  // namespace vex
