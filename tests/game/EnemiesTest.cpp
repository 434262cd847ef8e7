// The enemy step headless: spawn waves, walking, wall contact, halting and
// placing.

#include <gtest/gtest.h>

#include <vector>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::EnemyArt;
using testing::input;
using testing::openLevel;

Vec3 actorPos(const tv::TTVActor2& actor) {
  Vec3 p;
  actor.GetActorPosition(p.x, p.y, p.z);
  return p;
}

TEST(EnemyWaves, comeAtFrames1400And5231And5283WithoutEnemyKinds) {
  HeadlessGame game(openLevel());
  std::vector<std::size_t> waves;
  int count = 0;
  while (game.framesPlayed() < 6000 && game.frame(input())) {
    if (game.session.enemies.spawnCount != count) {
      count = game.session.enemies.spawnCount;
      waves.push_back(game.framesPlayed());
    }
  }
  EXPECT_EQ(waves, (std::vector<std::size_t>{1400, 5231, 5283}));
}

// Before its wave the chicken walks from the origin and meets the outer
// walls, which draws numbers too, so its wave comes later than 1400.
TEST(EnemyWaves, aLevelWithOnlyAChickenGetsItOnTheFirstWave) {
  EnemyArt art;
  LevelData level = openLevel();
  level.hasChicken = true;
  level.chickenStart = {-450, 0, -450};
  HeadlessGame game(level, art.files());
  EXPECT_FALSE(game.session.zombieActor[0]);
  EXPECT_FALSE(game.session.snakeActor[0]);
  while (game.session.enemies.spawnCount == 0 && game.framesPlayed() < 50000) {
    EXPECT_FALSE(game.session.chickenActor->HasModel());
    game.frame(input());
  }
  ASSERT_EQ(game.session.enemies.spawnCount, 1);
  EXPECT_TRUE(game.session.chickenActor->HasModel());
  EXPECT_EQ(actorPos(*game.session.chickenActor), (Vec3{-450, 28, -450}));
  EXPECT_EQ(game.session.chickenActor->GetAnimation(), 4);
  game.frame(input());  // from the next frame on it walks at y = -3
  const DirectionRow row = *directionRow(game.session.enemies.chickenDir);
  EXPECT_EQ(actorPos(*game.session.chickenActor), (Vec3{-450.0f + 3.0f * static_cast<float>(row.dx), -3,
                                                        -450.0f + 3.0f * static_cast<float>(row.dz)}));
  while (game.session.enemies.spawnCount < 3 && game.framesPlayed() < 100000) game.frame(input());
  EXPECT_EQ(game.session.enemies.spawnCount, 3);
}

TEST(EnemyWalk, unspawnedSlotsWalkFromTheOriginAtTheirSpeed) {
  LevelData level = openLevel();
  level.hasZombie = true;
  level.hasSnake = true;
  level.hasChicken = true;
  HeadlessGame game(level);
  testing::repeat(game, input(), 4);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(actorPos(*game.session.zombieActor[i]), (Vec3{20, 23, 0}));  // direction 0, 5 a frame
    EXPECT_EQ(actorPos(*game.session.snakeActor[i]), (Vec3{0, 28, 20}));   // direction 1
  }
  EXPECT_EQ(actorPos(*game.session.chickenActor), (Vec3{12, -3, 0}));  // speed 3
}

// The zombies walk east from the origin into a wall at x = 102: at frame 21
// their probes reach it, each steps back 40 and draws a direction.
TEST(EnemyWalk, aWallContactStepsBack40AndDrawsANewDirection) {
  LevelData level = openLevel();
  level.levelSize = 998;  // cell edges at 2, 102, ...
  level.hasZombie = true;
  level.zombieStart = {-900, 0, 900};
  for (float z : {50.0f, -50.0f})
    level.grid[static_cast<std::size_t>(cellIndex(static_cast<int>((998 - z) / 100), 11))] = 1;
  HeadlessGame game(level);
  testing::repeat(game, input(), 20);
  EXPECT_EQ(actorPos(*game.session.zombieActor[0]).x, 100.0f);

  // The same draws as the game: one spawn roll a frame, three wall draws in frame 21.
  RandomGenerator mirror;
  for (int frame = 0; frame < 20; ++frame) mirror.Random(kSpawnRoll);
  std::array<std::int32_t, 3> dirs{};
  for (auto& d : dirs) d = mirror.Random(4);
  game.frame(input());
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(game.session.enemies.zombieDir[i], dirs[i]) << i;
    const DirectionRow row = *directionRow(dirs[i]);
    EXPECT_EQ(actorPos(*game.session.zombieActor[i]),
              (Vec3{60.0f + 5.0f * static_cast<float>(row.dx), 23, 5.0f * static_cast<float>(row.dz)}))
        << i;
  }
  mirror.Random(kSpawnRoll);
  EXPECT_EQ(game.session.random.seed(), mirror.seed());
}

TEST(EnemyWalk, aKilledZombieHaltsPastKeyFrame183) {
  EnemyArt art;
  LevelData level = openLevel();
  level.hasZombie = true;
  level.zombieStart = {250, 0, 150};
  HeadlessGame game(level, art.files());
  testing::spawnFirstWave(game.session);
  game.session.enemies.zombieSpeed[0] = 0;
  game.session.enemies.zombieHealth[0] = 10;
  game.frame(input());                    // the first frame's shot would come from the origin
  game.frame(input({}, 10, 0, 0, true));  // one hit kills
  tv::TTVActor2& zombie = *game.session.zombieActor[0];
  ASSERT_EQ(zombie.GetAnimation(), 15);
  EXPECT_EQ(game.session.enemies.zombieSpeed[0], 0);
  float last = zombie.GetAnimationFrame();
  int still = 0;
  for (int i = 0; i < 300; ++i) {
    game.frame(input());
    const float now = zombie.GetAnimationFrame();
    if (now == last) ++still;
    last = now;
  }
  EXPECT_GT(last, 183.0f);
  EXPECT_LT(last, 184.0f);
  EXPECT_GT(still, 200);
}

TEST(EnemyWalk, aKilledSnakeStaysOnTheGroundWhereItDied) {
  EnemyArt art;
  LevelData level = openLevel();
  level.hasSnake = true;
  level.snakeStart = {250, 0, 150};
  HeadlessGame game(level, art.files());
  testing::spawnFirstWave(game.session);
  game.session.enemies.snakeHealth[0] = 10;
  game.frame(input());
  game.frame(input({}, 10, 0, 0, true));
  tv::TTVActor2& snake = *game.session.snakeActor[0];
  ASSERT_EQ(snake.GetAnimation(), 5);
  const Vec3 died = actorPos(snake);
  EXPECT_EQ(died.y, 3.0f);
  EXPECT_EQ(died.x, 250.0f);
  EXPECT_EQ(died.z, 160.0f);  // two steps north before the shot
  testing::repeat(game, input(), 100);
  EXPECT_EQ(actorPos(snake), died);
}

}  // namespace
}  // namespace vex
