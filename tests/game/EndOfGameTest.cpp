// Contact damage per kind and animation, death, the finish, and both in one
// frame; the end screen that follows.

#include <gtest/gtest.h>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::EnemyArt;
using testing::input;
using testing::openLevel;

// A game with one enemy of `kind` standing on the player's start.
struct Contact {
  // Declared before game, so the temporary model folder exists before the game loads from it and
  // is removed only after the game is destroyed.
  EnemyArt art;
  std::unique_ptr<HeadlessGame> game;

  // Builds a level holding only `kind`, with its start on the player's start. It then brings wave
  // 1 so the enemy gets its model, and sets every speed to zero so the enemy stays on the player
  // and touches it each frame.
  explicit Contact(EnemyKind kind, LevelData level = openLevel()) {
    level.hasZombie = kind == EnemyKind::Zombie;
    level.hasSnake = kind == EnemyKind::Snake;
    level.hasChicken = kind == EnemyKind::Chicken;
    level.zombieStart = level.snakeStart = level.chickenStart = level.startPos;
    game = std::make_unique<HeadlessGame>(level, art.files());
    testing::spawnFirstWave(game->session);
    EnemyState& e = game->session.enemies;
    e.zombieSpeed[0] = e.snakeSpeed[0] = e.chickenSpeed = 0;
  }
  // Gives slot 0 for zombie and snake, and the single chicken otherwise. Pass the kind given to
  // the constructor: the level has no other kind, so no other actor is built to dereference.
  tv::TTVActor2& actor(EnemyKind kind) {
    GameSession& s = game->session;
    return kind == EnemyKind::Zombie  ? *s.zombieActor[0]
           : kind == EnemyKind::Snake ? *s.snakeActor[0]
                                      : *s.chickenActor;
  }
};

// One row per enemy kind: the health lost per contact frame, and the animation numbers that do and
// do not hurt.
struct ContactCase {
  EnemyKind kind;
  int damage;
  std::vector<int> harmful, harmless;
};

class ContactDamage : public ::testing::TestWithParam<ContactCase> {};

TEST_P(ContactDamage, perFrameWhileInAHarmfulAnimation) {
  const ContactCase c = GetParam();
  Contact contact(c.kind);
  HeadlessGame& game = *contact.game;
  int health = 932;
  for (int animation : c.harmful) {
    contact.actor(c.kind).SetAnimation(animation);
    for (int i = 0; i < 3; ++i) {
      game.frame(input());
      // The bar is checked before the subtraction, so it shows the health before this frame's hit,
      // quartered. For the zombie: 932 / 4 = 233 in frame one while health falls to 917, then 917
      // / 4 = 229 while it falls to 902.
      EXPECT_EQ(game.launcher.healthBar, health / 4) << "the bar lags one hit";
      health -= c.damage;
      ASSERT_EQ(game.session.values.health, health) << "animation " << animation;
    }
  }
  // Health now stands at 932 minus six hits (three frames for each of two harmful animations), and
  // it must stay there.
  for (int animation : c.harmless) {
    contact.actor(c.kind).SetAnimation(animation);
    game.frame(input());
    EXPECT_EQ(game.session.values.health, health) << "animation " << animation;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ContactDamage,
                         ::testing::Values(ContactCase{EnemyKind::Zombie, 15, {1, 3}, {0, 2, 4, 15}},
                                           ContactCase{EnemyKind::Snake, 5, {3, 4}, {0, 1, 2, 5}},
                                           ContactCase{EnemyKind::Chicken, 5, {2, 4}, {0, 1, 3}}),
                         [](const ::testing::TestParamInfo<ContactCase>& row) {
                           // Names the rows zombie, snake and chicken in the test output instead
                           // of by number.
                           return std::string(row.param.kind == EnemyKind::Zombie  ? "zombie"
                                              : row.param.kind == EnemyKind::Snake ? "snake"
                                                                                   : "chicken");
                         });

// Everything for a hit is present except a wave: spawnCount stays 0 over the five frames, so
// contact in harmful animation 4 must cost no health.
TEST(ContactDamage, noneBeforeTheFirstWave) {
  EnemyArt art;
  LevelData level = openLevel();
  level.hasChicken = true;
  level.chickenStart = level.startPos;
  HeadlessGame game(level, art.files());
  // The chicken has its model and stands on the player, but no wave has come.
  game.session.chickenActor->LoadModel("models/kip/tris.md2", "kip", true, true);
  game.session.chickenActor->SetAnimation(4);
  game.session.enemies.chickenSpeed = 0;
  game.session.chickenActor->SetActorPosition(150, -3, 150);
  testing::repeat(game, input(), 5);
  EXPECT_EQ(game.session.values.health, 932);
}

TEST(Death, healthOneAndOneZombieFrameEndsTheGameAtMinus14) {
  Contact contact(EnemyKind::Zombie);
  HeadlessGame& game = *contact.game;
  // One zombie hit of 15 takes health 1 to -14, so the value goes below zero.
  game.session.values.health = 1;
  const int cursorBefore = game.cursor.count();
  // The frame that kills still returns true; only the next frame returns false.
  ASSERT_TRUE(game.frame(input({scan::Up}, 10)));
  EXPECT_EQ(game.session.values.health, -14);
  // The bar still lags one hit and shows 1 / 4 = 0.
  EXPECT_EQ(game.launcher.healthBar, 0);
  EXPECT_EQ(game.session.outcome(), Outcome::Lost);
  EXPECT_EQ(game.launcher.endPicture, "textures/game-over.jpg");
  EXPECT_TRUE(game.launcher.scoreRed);
  EXPECT_TRUE(game.launcher.music.empty());
  // The rest of that frame ran: the camera and the score caption.
  EXPECT_EQ(game.session.camera->Eye(), game.session.player.playerPos);
  EXPECT_EQ(game.launcher.scoreText, "0");
  // The end screen came with the next idle pass: window hidden, pointer shown.
  EXPECT_TRUE(game.window.hidden);
  EXPECT_EQ(game.launcher.endScreenShown, 1);
  EXPECT_EQ(game.cursor.count(), cursorBefore + 2);
  EXPECT_TRUE(game.cursor.visible());
  EXPECT_FALSE(game.frame(input()));
}

TEST(Finish, reachingItWinsWithTheWinPictureAndMusic) {
  LevelData level = openLevel();
  level.finishPos = {300, 0, 150};  // the square reaches back to x = 220
  HeadlessGame game(level);
  // The 100-frame cap ends the loop if the finish is never reached.
  while (game.session.outcome() == Outcome::Playing && game.framesPlayed() < 100)
    game.frame(input({scan::Up}, 10));
  EXPECT_EQ(game.session.outcome(), Outcome::Won);
  // The win comes in the first frame inside the square, so x lies just past its edge at 220.
  EXPECT_GT(game.session.player.playerPos.x, 220.0f);
  EXPECT_LT(game.session.player.playerPos.x, 227.0f);
  EXPECT_EQ(game.launcher.endPicture, "textures/win.jpg");
  EXPECT_EQ(game.launcher.music, (std::vector<std::string>{"geluid/win.mp3"}));
  EXPECT_FALSE(game.launcher.scoreRed);
  EXPECT_EQ(game.launcher.endScreenShown, 1);
}

// With the finish on the start and a zombie on it, one frame both kills and finishes. The win
// decides the picture and music, while the score still turns red and health still drops to -14.
TEST(Finish, lostAndWonInOneFrameEndsWithTheWinPictureMusicAndRedScore) {
  LevelData level = openLevel();
  level.finishPos = level.startPos;
  Contact contact(EnemyKind::Zombie, level);
  HeadlessGame& game = *contact.game;
  game.session.values.health = 1;
  game.frame(input());
  EXPECT_EQ(game.session.outcome(), Outcome::Won);
  EXPECT_EQ(game.launcher.endPicture, "textures/win.jpg");
  EXPECT_EQ(game.launcher.music, (std::vector<std::string>{"geluid/win.mp3"}));
  EXPECT_TRUE(game.launcher.scoreRed);
  EXPECT_EQ(game.session.values.health, -14);
}

// Ends the game in one frame by putting the finish on the start, then runs five more idle passes.
// The end screen must not show again, and the pointer, player and window must stay as they were.
TEST(EndScreen, laterIdlePassesChangeNothing) {
  LevelData level = openLevel();
  level.finishPos = level.startPos;
  HeadlessGame game(level);
  game.frame(input());
  ASSERT_EQ(game.session.idleHandler(), IdleHandler::EndScreen);
  const int cursor = game.cursor.count();
  const Vec3 pos = game.session.player.playerPos;
  for (int i = 0; i < 5; ++i) {
    bool done = true;
    game.session.RunIdle(done);
  }
  EXPECT_EQ(game.launcher.endScreenShown, 1);
  EXPECT_EQ(game.cursor.count(), cursor);
  EXPECT_EQ(game.session.player.playerPos, pos);
  EXPECT_TRUE(game.window.hidden);
  EXPECT_FALSE(game.frame(input()));
}

}  // namespace
}  // namespace vex
