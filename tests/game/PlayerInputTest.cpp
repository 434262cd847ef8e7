// The player step played headless: walking, coasting, turning, looking,
// collision and its back-off point, the weapon switch and the magazine, the
// heads-up display, and the mended cursor rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::input;
using testing::openLevel;
using testing::repeat;

constexpr float kT = 10;  // ms a frame in these tests

TEST(PlayerWalk, upWalksPointSixTimesTAFrameAndCoastsFiveFrames) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  ASSERT_EQ(p.playerPos, (Vec3{150, 40, 150}));
  float x = p.playerPos.x;
  for (int i = 0; i < 10; ++i) {
    ASSERT_TRUE(game.frame(input({scan::Up}, kT)));
    EXPECT_NEAR(p.playerPos.x - x, 0.6 * kT, 1e-3) << "frame " << i;
    EXPECT_FLOAT_EQ(p.forwardSpeed, 0.6f);
    x = p.playerPos.x;
  }
  for (double speed : {0.5, 0.4, 0.3, 0.2, 0.1, 0.0, 0.0}) {
    ASSERT_TRUE(game.frame(input({}, kT)));
    EXPECT_NEAR(p.playerPos.x - x, speed * kT, 1e-3) << "coasting at " << speed;
    x = p.playerPos.x;
  }
  EXPECT_EQ(p.forwardSpeed, 0.0f);
  EXPECT_EQ(p.playerPos.z, 150.0f);
  EXPECT_EQ(p.playerPos.y, 40.0f);
}

TEST(PlayerWalk, walkingScalesWithTheFrameTime) {
  HeadlessGame game(openLevel());
  const float x = game.session.player.playerPos.x;
  game.frame(input({scan::Up}, 50));
  EXPECT_NEAR(game.session.player.playerPos.x - x, 30, 1e-3);  // 600 units a second
}

TEST(PlayerWalk, downWalksBackwardsAtPointFour) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  float x = p.playerPos.x;
  for (int i = 0; i < 5; ++i) {
    game.frame(input({scan::Down}, kT));
    EXPECT_NEAR(p.playerPos.x - x, -0.4 * kT, 1e-3);
    x = p.playerPos.x;
  }
  // Up and Down together leave Down's values.
  game.frame(input({scan::Up, scan::Down}, kT));
  EXPECT_NEAR(p.playerPos.x - x, -0.4 * kT, 1e-3);
}

TEST(PlayerWalk, walksAlongTheHeading) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  p.heading = 2.0f;
  const Vec3 start = p.playerPos;
  game.frame(input({scan::Up}, kT));
  EXPECT_NEAR(p.playerPos.x - start.x, std::cos(2.0) * 6, 1e-3);
  EXPECT_NEAR(p.playerPos.z - start.z, std::sin(2.0) * 6, 1e-3);
}

TEST(PlayerTurn, keysTurnByTimesPointZeroZeroFive) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  game.frame(input({scan::Left}, kT));
  EXPECT_NEAR(p.heading, 0.05, 1e-6);
  game.frame(input({scan::Left}, 40));
  EXPECT_NEAR(p.heading, 0.25, 1e-6);
  game.frame(input({scan::Right}, kT));
  EXPECT_NEAR(p.heading, 0.20, 1e-6);
  game.frame(input({scan::Left, scan::Right}, kT));
  EXPECT_NEAR(p.heading, 0.20, 1e-6);
}

TEST(PlayerTurn, mouseTurnsAndLooksPerFrameWithPitchClamped) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  game.frame(input({}, kT, 30, 0));
  EXPECT_NEAR(p.heading, -0.3, 1e-6);
  game.frame(input({}, 100, 30, 0));  // not scaled by the frame time
  EXPECT_NEAR(p.heading, -0.6, 1e-6);
  game.frame(input({}, kT, 0, 50));
  EXPECT_NEAR(p.pitch, -0.5, 1e-6);
  EXPECT_NEAR(p.lookAt.y, 40 + std::tan(-0.5), 1e-4);
  for (int i = 0; i < 5; ++i) game.frame(input({}, kT, 0, 50));
  EXPECT_EQ(p.pitch, -1.3f);
  game.frame(input({}, kT, 0, -100000));
  EXPECT_EQ(p.pitch, 1.3f);
  EXPECT_NEAR(p.lookAt.y, 40 + std::tan(1.3), 1e-3);
}

TEST(PlayerTurn, headingIsNotWrapped) {
  HeadlessGame game(openLevel());
  for (int i = 0; i < 100; ++i) game.frame(input({}, kT, -100000, 0));
  EXPECT_NEAR(game.session.player.heading, 100000.0, 1.0);
  EXPECT_TRUE(std::isfinite(game.session.player.lookAt.x));
}

TEST(PlayerTurn, cameraAndWeaponFollowThePlayer) {
  HeadlessGame game(openLevel());
  PlayerState& p = game.session.player;
  game.frame(input({scan::Up, scan::Left}, kT, 0, 20));
  EXPECT_EQ(game.session.camera->Eye(), p.playerPos);
  EXPECT_EQ(game.session.camera->Target(), p.lookAt);
  EXPECT_NEAR(p.lookAt.x, p.playerPos.x + std::cos(double{p.heading}), 1e-4);
  EXPECT_NEAR(p.lookAt.z, p.playerPos.z + std::sin(double{p.heading}), 1e-4);
  float x, y, z;
  game.session.weaponActor->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), p.playerPos);
}

// A wall along the west edge of the cell east of the start, at x = 200.
LevelData levelWithWallAt200() {
  LevelData level = openLevel();
  level.grid[static_cast<std::size_t>(testing::cellAt(250, 150))] = 1;
  return level;
}

TEST(PlayerCollision, aWallSendsThePlayerToTheBackOffPoint) {
  HeadlessGame game(levelWithWallAt200());
  PlayerState& p = game.session.player;
  bool hit = false;
  for (int i = 0; i < 30; ++i) {
    const float before = p.playerPos.x;
    game.frame(input({scan::Up}, kT));
    ASSERT_LT(p.playerPos.x, 190.0f) << "frame " << i;
    if (p.playerPos.x < before) {
      // The back-off point of this frame's Up press: half a unit behind.
      EXPECT_NEAR(p.playerPos.x, before - 0.05 * kT, 1e-4);
      EXPECT_EQ(p.playerPos.x, p.backoffX);
      EXPECT_EQ(p.playerPos.z, p.backoffZ);
      // The camera shows the fall-back, the look-at point was set before it.
      EXPECT_EQ(game.session.camera->Eye().x, p.playerPos.x);
      EXPECT_NEAR(p.lookAt.x, before + 0.6 * kT + 1, 1e-3);
      hit = true;
    }
  }
  EXPECT_TRUE(hit);
  EXPECT_EQ(p.playerPos.z, 150.0f);
}

// A slow frame makes a long step; the wall must stop the player all the same.
TEST(PlayerCollision, slowFramesDoNotCarryThePlayerThroughAWall) {
  for (const float frameTime : {16.7f, 33.3f, 50.0f, 100.0f, 250.0f}) {
    HeadlessGame game(levelWithWallAt200());
    PlayerState& p = game.session.player;
    float farthest = p.playerPos.x;
    for (int i = 0; i < 200; ++i) {
      game.frame(input({scan::Up}, frameTime));
      ASSERT_LT(p.playerPos.x, 200.0f) << "frame time " << frameTime << ", frame " << i;
      farthest = std::max(farthest, p.playerPos.x);
    }
    // It walked towards the wall rather than standing still.
    EXPECT_GT(farthest, 150.0f) << "frame time " << frameTime;
  }
}

TEST(PlayerCollision, aHitBeforeAnyUpOrDownPressGoesToTheOrigin) {
  LevelData level = openLevel();
  level.grid[static_cast<std::size_t>(testing::cellAt(150, 150))] = 1;  // wall at x = 100
  level.startPos = {105, 0, 150};
  HeadlessGame game(level);
  game.frame(input({}, kT));
  EXPECT_EQ(game.session.player.playerPos.x, 0.0f);
  EXPECT_EQ(game.session.player.playerPos.z, 0.0f);
}

TEST(PlayerWeapons, wheelAppliesTheRowEvenAtTheEnds) {
  HeadlessGame game(openLevel());
  GameValues& v = game.session.values;
  EXPECT_EQ(v.currentWeapon, 3);
  EXPECT_EQ(v.shotDamage, 15);
  EXPECT_EQ(v.shotRange, 250);
  game.frame(input({}, kT, 0, 0, false, 1));  // up at 3: stays 3, row applied
  EXPECT_EQ(v.currentWeapon, 3);
  EXPECT_EQ(v.shotDamage, 250);
  EXPECT_EQ(v.shotRange, 300);
  game.frame(input({}, kT, 0, 0, false, 0));
  EXPECT_EQ(v.currentWeapon, 2);
  EXPECT_EQ(v.shotDamage, 100);
  EXPECT_EQ(v.shotRange, 100);
  game.frame(input({}, kT, 0, 0, false, 0));  // no change: nothing happens
  EXPECT_EQ(v.currentWeapon, 2);
  game.frame(input({}, kT, 0, 0, false, -1));
  EXPECT_EQ(v.currentWeapon, 1);
  EXPECT_EQ(v.shotDamage, 50);
  EXPECT_EQ(v.shotRange, 250);
  game.frame(input({}, kT, 0, 0, false, -2));
  EXPECT_EQ(v.currentWeapon, 1);
  game.frame(input({}, kT, 0, 0, false, 5));  // several notches: one step
  EXPECT_EQ(v.currentWeapon, 2);
}

TEST(PlayerWeapons, firingCostsTheWeaponsAmmunitionEveryFrame) {
  HeadlessGame game(openLevel());
  GameValues& v = game.session.values;
  game.frame(input({}, kT, 0, 0, true));
  EXPECT_EQ(v.ammo, 50000 - 100);
  EXPECT_EQ(game.session.weaponActor->GetAnimation(), 1);
  game.frame(input({}, kT, 0, 0, true, -1));  // fires with weapon 3, then switches to 2
  EXPECT_EQ(v.ammo, 50000 - 200);
  game.frame(input({}, kT, 0, 0, true, -1));
  EXPECT_EQ(v.ammo, 50000 - 700);
  game.frame(input({}, kT, 0, 0, true, -2));  // weapon 2 fires, then 1 is chosen
  EXPECT_EQ(v.ammo, 50000 - 1200);
  game.frame(input({}, kT, 0, 0, true, -2));
  EXPECT_EQ(v.ammo, 50000 - 1350);
  game.frame(input({}, kT, 0, 0, false, -2));
  EXPECT_EQ(v.ammo, 50000 - 1350);
  EXPECT_EQ(game.session.weaponActor->GetAnimation(), 0);
  EXPECT_EQ(game.launcher.ammoBar, (50000 - 1350) / 214);
}

TEST(PlayerWeapons, anEmptyMagazineGoesToMinus150Once) {
  HeadlessGame game(openLevel());
  GameValues& v = game.session.values;
  v.ammo = 100;
  game.frame(input({}, kT, 0, 0, true));
  EXPECT_EQ(v.ammo, -150);
  EXPECT_EQ(game.session.weaponActor->GetAnimation(), 1);
  EXPECT_EQ(game.launcher.ammoBar, 0);
  game.frame(input({}, kT, 0, 0, true));  // no more firing
  EXPECT_EQ(v.ammo, -150);
}

TEST(PlayerWeapons, ammunitionBelowMinus100StaysAsItIs) {
  HeadlessGame game(openLevel());
  GameValues& v = game.session.values;
  game.frame(input({}, kT, 0, 0, false, -1));  // weapon 2, 500 a shot
  v.ammo = 50;
  game.frame(input({}, kT, 0, 0, true, -1));
  EXPECT_EQ(v.ammo, -450);
  game.frame(input({}, kT, 0, 0, true, -1));
  EXPECT_EQ(v.ammo, -450);
  EXPECT_EQ(game.launcher.ammoBar, 0);
}

TEST(PlayerHud, scoreCaptionEveryFrame) {
  HeadlessGame game(openLevel());
  game.session.values.score = 1234;
  game.frame(input());
  EXPECT_EQ(game.launcher.scoreText, "1234");
  EXPECT_EQ(game.launcher.ammoBar, 233);
}

TEST(PlayerKeys, escapeClosesTheWindowsAndTheFrameStillRuns) {
  HeadlessGame game(openLevel());
  game.frame(input({scan::Escape, scan::Up}, kT));
  EXPECT_TRUE(game.launcher.editorClosed);
  EXPECT_TRUE(game.window.closed);
  EXPECT_TRUE(game.launcher.launcherClosed);
  EXPECT_GT(game.session.player.playerPos.x, 150.0f);
  EXPECT_FALSE(game.frame(input()));
}

// Mended: the cursor used to be pulled back to the game window every frame,
// so a player who switched to another program lost the mouse there.
TEST(PlayerCursor, isRecentredAndReadOnlyWhileTheProgramIsActive) {
  HeadlessGame game(openLevel());
  GameSession& s = game.session;
  s.frameDriver = nullptr;  // input from the window layer, as in play
  s.engine->SetFixedFrameTime(kT);
  bool done = true;

  game.window.active = false;
  s.inputEngine->OnMouseMotion(40, 30);
  s.inputEngine->OnKey(scan::Up, true);
  s.RunIdle(done);
  EXPECT_EQ(game.cursor.lastX(), 0);
  EXPECT_EQ(game.cursor.lastY(), 0);
  EXPECT_EQ(s.player.heading, 0.0f);
  EXPECT_EQ(s.player.pitch, 0.0f);
  EXPECT_EQ(s.player.mouseDX, 0);
  // The game runs on: the held key is still read.
  EXPECT_FLOAT_EQ(s.player.forwardSpeed, 0.6f);

  game.window.active = true;
  s.inputEngine->OnMouseMotion(40, 30);
  s.RunIdle(done);
  EXPECT_EQ(game.cursor.lastX(), 0 + 1029 / 2);
  EXPECT_EQ(game.cursor.lastY(), 152 + 587 / 2);
  EXPECT_NEAR(s.player.heading, -0.4, 1e-6);
  EXPECT_NEAR(s.player.pitch, -0.3, 1e-6);
}

}  // namespace
}  // namespace vex
