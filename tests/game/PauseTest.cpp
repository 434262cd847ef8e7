// Pause: while the game is paused no frame runs, so no time, damage or enemy
// step passes; the pointer is free and the music waits.

#include <gtest/gtest.h>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::input;

Vec3 actorPos(const tv::TTVActor2& actor) {
  Vec3 p;
  actor.GetActorPosition(p.x, p.y, p.z);
  return p;
}

// A walking zombie in its harmful animation on the player's start.
struct ZombieOnThePlayer {
  testing::EnemyArt art;
  std::unique_ptr<HeadlessGame> game;
  ZombieOnThePlayer() {
    LevelData level = testing::openLevel();
    level.hasZombie = true;
    level.zombieStart = level.startPos;
    game = std::make_unique<HeadlessGame>(level, art.files());
    testing::spawnFirstWave(game->session);
    game->session.zombieActor[0]->SetAnimation(1);
  }
};

TEST(Pause, nothingAdvancesWhilePaused) {
  ZombieOnThePlayer z;
  HeadlessGame& game = *z.game;
  GameSession& s = game.session;
  game.frame(input({scan::Up}, 10));
  const int health = s.values.health;
  ASSERT_LT(health, 1000);  // the zombie hurts every frame
  const double clock = s.engine->GameClock();
  const Vec3 zombie = actorPos(*s.zombieActor[0]);
  const float keyFrame = s.zombieActor[0]->GetAnimationFrame();
  const Vec3 player = s.player.playerPos;
  const std::size_t frames = game.framesPlayed();
  const int cursorBefore = game.cursor.count();

  s.SetPaused(true);
  ASSERT_TRUE(s.paused());
  EXPECT_TRUE(game.launcher.musicPaused);
  EXPECT_EQ(game.cursor.count(), cursorBefore + 1);  // the pointer shows
  s.inputEngine->OnKey(scan::Up, true);              // held through the pause
  for (int i = 0; i < 100; ++i) game.runPass();
  EXPECT_EQ(s.values.health, health);
  EXPECT_EQ(s.engine->GameClock(), clock);
  EXPECT_EQ(actorPos(*s.zombieActor[0]), zombie);
  EXPECT_EQ(s.zombieActor[0]->GetAnimationFrame(), keyFrame);
  EXPECT_EQ(s.player.playerPos, player);
  EXPECT_EQ(game.framesPlayed(), frames);

  s.SetPaused(false);
  EXPECT_FALSE(game.launcher.musicPaused);
  EXPECT_EQ(game.cursor.count(), cursorBefore);
  EXPECT_FALSE(s.inputEngine->IsKeyDown(scan::Up));  // nothing from before the pause stays held
  game.frame(input({}, 10));
  EXPECT_LT(s.values.health, health);  // play goes on
  EXPECT_GT(s.engine->GameClock(), clock);
}

TEST(Pause, onlyARunningGamePausesAndTwiceIsOnce) {
  HeadlessGame game(testing::openLevel());
  GameSession& s = game.session;
  const int cursor = game.cursor.count();
  s.SetPaused(true);
  s.SetPaused(true);
  EXPECT_EQ(game.cursor.count(), cursor + 1);
  s.SetPaused(false);
  s.SetPaused(false);
  EXPECT_EQ(game.cursor.count(), cursor);
  // At the end screen there is nothing to pause.
  s.InstallIdle(IdleHandler::EndScreen);
  s.SetPaused(true);
  EXPECT_FALSE(s.paused());
}

}  // namespace
}  // namespace vex
