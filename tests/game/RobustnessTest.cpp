// Levels with extreme values played with random input: no crash, no hang,
// no NaN in any position.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::EnemyArt;

// True only when none of the three coordinates is NaN or infinite.
bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Starts from the start values, then scatters positions up to ten million units out (some at 1e9
// or 1e30) and codes from -1000 to 1000, so spawns, stairs, doors and grid cells may all lie far
// outside a normal level.
LevelData extremeLevel(float levelSize, std::mt19937& gen) {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = levelSize;
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  std::uniform_real_distribution<float> far(-1e7f, 1e7f);
  std::uniform_int_distribution<int> code(-1000, 1000);
  level.startPos = {far(gen), 0, far(gen)};
  level.finishPos = {1e30f, 0, -1e30f};
  level.zombieStart = {-1e9f, 0, 1e9f};
  level.snakeStart = {0, 0, 0};
  level.chickenStart = {3e8f, 0, 3e8f};
  for (std::size_t s = 0; s < kStairSlots; ++s) {
    // Odd slots get any code in -1000..1000, even slots a code from 1 to 36; the first four stairs
    // and the first trigger sit 50 units from the start so the player can reach them.
    level.stairCode[s] = s % 2 ? code(gen) : static_cast<int>(1 + gen() % 36);
    level.stairX[s] = s < 4 ? level.startPos.x - 50 : far(gen);
    level.stairZ[s] = s < 4 ? level.startPos.z + 50 : far(gen);
    level.doorDir[s] = code(gen);
    level.doorPos[s] = {far(gen), 0, far(gen)};
    level.triggerPos[s] =
        s == 0 ? Vec3{level.startPos.x - 50, 0, level.startPos.z + 50} : Vec3{far(gen), 0, far(gen)};
  }
  // About one cell in three gets a random code; the rest stay 0.
  for (auto& cell : level.grid) cell = gen() % 3 == 0 ? code(gen) : 0;
  return level;
}

// The wheel value is a running total that moves by -1, 0 or +1 each frame, so weapon switching
// sees both steps and frames with no change.
DemoFrame randomInput(std::mt19937& gen, int& wheel) {
  DemoFrame f;
  // Frame times from 0 to 200 ms include near-zero frames and long steps.
  f.frameTime = std::uniform_real_distribution<float>(0.0f, 200.0f)(gen);
  for (int key : {scan::Up, scan::Down, scan::Left, scan::Right}) {
    if (gen() % 3 == 0) f.keys.set(static_cast<std::size_t>(key));
  }
  f.mouseDX = std::uniform_int_distribution<int>(-3000, 3000)(gen);
  f.mouseDY = std::uniform_int_distribution<int>(-300, 300)(gen);
  f.button1 = gen() % 2 == 0;
  wheel += static_cast<int>(gen() % 3) - 1;
  f.wheel = wheel;
  return f;
}

void playRandomly(const LevelData& level, const DataFiles& files, std::uint32_t seed) {
  HeadlessGame game(level, files);
  std::mt19937 gen(seed);
  int wheel = 0;
  testing::spawnFirstWave(game.session);
  for (int i = 0; i < 10000; ++i) {
    // A false frame means the game ended, so play stops there.
    if (!game.frame(randomInput(gen, wheel))) break;
    const GameSession& s = game.session;
    ASSERT_TRUE(finite(s.player.playerPos)) << "frame " << i;
    ASSERT_TRUE(finite(s.player.lookAt)) << "frame " << i;
    ASSERT_TRUE(std::isfinite(s.player.heading) && std::isfinite(s.player.pitch)) << "frame " << i;
    for (std::size_t k = 0; k < 3; ++k) {
      ASSERT_TRUE(finite(s.enemies.zombiePos[k]) && finite(s.enemies.snakePos[k])) << "frame " << i;
    }
    ASSERT_TRUE(finite(s.enemies.chickenPos)) << "frame " << i;
  }
  // Health can only have ended the game; the game is otherwise still consistent.
  EXPECT_GE(game.session.enemies.spawnCount, 1);
  EXPECT_LE(game.session.enemies.spawnCount, 3);
}

TEST(ExtremeLevels, playTenThousandRandomFramesSafely) {
  EnemyArt art;
  std::mt19937 gen(3);
  // One generator seeded with 3 makes each level and each play seed, so every run repeats exactly.
  for (float size : {0.0f, 1e30f, 250.0f}) {
    SCOPED_TRACE(size);
    playRandomly(extremeLevel(size, gen), art.files(), static_cast<std::uint32_t>(gen()));
  }
}

}  // namespace
}  // namespace vex
