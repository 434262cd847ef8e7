// Shooting headless: damage, score and death per kind, the weapons' ranges,
// shots through walls and through several enemies.

#include <gtest/gtest.h>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::EnemyArt;
using testing::input;
using testing::openLevel;

// A level with the given kinds, each standing still at its x on the line
// z = 150 east of the player, spawned by the first wave.
struct Range {
  EnemyArt art;
  std::unique_ptr<HeadlessGame> game;

  Range(std::optional<float> zombieX, std::optional<float> snakeX, std::optional<float> chickenX,
        LevelData level = openLevel()) {
    level.hasZombie = zombieX.has_value();
    level.hasSnake = snakeX.has_value();
    level.hasChicken = chickenX.has_value();
    level.zombieStart = {zombieX.value_or(0), 0, 150};
    level.snakeStart = {snakeX.value_or(0), 0, 150};
    level.chickenStart = {chickenX.value_or(0), 0, 150};
    game = std::make_unique<HeadlessGame>(level, art.files());
    testing::spawnFirstWave(game->session);
    EnemyState& e = game->session.enemies;
    e.zombieSpeed[0] = e.snakeSpeed[0] = e.chickenSpeed = 0;
    game->frame(input());  // the first frame's shot would start at the origin
  }
  GameSession& session() { return game->session; }
  void fire(int wheel = 0) { game->frame(input({}, 10, 0, 0, true, wheel)); }
};

TEST(Shooting, withTheStartValuesAZombieDiesOnItsFiftyFourthHit) {
  Range range(250.0f, std::nullopt, std::nullopt);
  GameSession& s = range.session();
  for (int hit = 1; hit <= 53; ++hit) {
    range.fire();
    ASSERT_EQ(s.values.score, 3741 * hit);
    ASSERT_EQ(s.enemies.zombieHealth[0], 800 - 15 * hit);
    ASSERT_EQ(s.zombieActor[0]->GetAnimation(), 3);
  }
  range.fire();
  EXPECT_EQ(s.values.score, 202014);
  EXPECT_EQ(s.enemies.zombieHealth[0], -10);
  EXPECT_EQ(s.zombieActor[0]->GetAnimation(), 15);
  EXPECT_EQ(s.enemies.zombieSpeed[0], 0);
  EXPECT_EQ(s.values.ammo, 50000 - 5400);
  // A zombie in its death animation is not hit any more.
  range.fire();
  EXPECT_EQ(s.values.score, 202014);
  EXPECT_EQ(s.enemies.zombieHealth[0], -10);
}

TEST(Shooting, theShotgunMissesWhatTheBlasterHits) {
  Range range(350.0f, std::nullopt, std::nullopt);  // the model spans x 330..370
  GameSession& s = range.session();
  range.game->frame(input({}, 10, 0, 0, false, -1));  // weapon 2: range 100
  ASSERT_EQ(s.values.shotRange, 100);
  range.fire(-1);
  EXPECT_EQ(s.values.score, 0);
  range.game->frame(input({}, 10, 0, 0, false, 0));  // weapon 3: range 300
  ASSERT_EQ(s.values.shotRange, 300);
  range.fire(0);
  EXPECT_EQ(s.values.score, 3741);
  EXPECT_EQ(s.enemies.zombieHealth[0], 800 - 250);
}

TEST(Shooting, wallsDoNotStopShots) {
  LevelData level = openLevel();
  level.grid[static_cast<std::size_t>(testing::cellAt(250, 150))] = 1;  // wall at x = 200
  Range range(300.0f, std::nullopt, std::nullopt, level);
  range.fire();
  EXPECT_EQ(range.session().values.score, 3741);
}

TEST(Shooting, oneShotHitsSeveralEnemies) {
  Range range(250.0f, 300.0f, 350.0f);
  GameSession& s = range.session();
  range.fire();
  EXPECT_EQ(s.values.score, 3741 + 1575 + 37241);
  EXPECT_EQ(s.zombieActor[0]->GetAnimation(), 3);
  EXPECT_EQ(s.snakeActor[0]->GetAnimation(), 4);
  EXPECT_EQ(s.chickenActor->GetAnimation(), 2);
  EXPECT_EQ(s.enemies.snakeHealth[0], 500 - 15);
  EXPECT_EQ(s.enemies.chickenHealth, 1600 - 15);
}

TEST(Shooting, killsEachKindWithItsDeathAnimation) {
  Range range(250.0f, 300.0f, 350.0f);
  GameSession& s = range.session();
  s.enemies.zombieHealth[0] = 15;
  s.enemies.snakeHealth[0] = 1;
  s.enemies.chickenHealth = 15;
  s.enemies.zombieSpeed[0] = s.enemies.snakeSpeed[0] = 5;
  s.enemies.chickenSpeed = 3;
  range.fire();
  EXPECT_EQ(s.zombieActor[0]->GetAnimation(), 15);
  EXPECT_EQ(s.snakeActor[0]->GetAnimation(), 5);
  EXPECT_EQ(s.chickenActor->GetAnimation(), 1);
  EXPECT_EQ(s.enemies.zombieSpeed[0], 0);
  EXPECT_EQ(s.enemies.snakeSpeed[0], 0);
  EXPECT_EQ(s.enemies.chickenSpeed, 0);
  EXPECT_EQ(s.values.score, 3741 + 1575 + 37241);  // the killing hit scores too
}

TEST(Shooting, pitchPlaysNoPart) {
  Range range(250.0f, std::nullopt, std::nullopt);
  range.game->frame(input({}, 10, 0, -10000));  // looking straight up
  ASSERT_EQ(range.session().player.pitch, 1.3f);
  range.fire();
  EXPECT_EQ(range.session().values.score, 3741);
}

TEST(Shooting, nothingBeyondTheRangeOrBehind) {
  Range range(600.0f, std::nullopt, std::nullopt);
  range.fire();
  EXPECT_EQ(range.session().values.score, 0);
  range.session().player.heading = 3.14159265f;  // facing away
  range.fire();
  EXPECT_EQ(range.session().values.score, 0);
}

}  // namespace
}  // namespace vex
