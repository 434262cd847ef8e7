/*
 * Runs GameSession through its lifecycle on the fakes, without a screen. FormCreate resets every
 * value and hides the pointer; startspel then builds the engine world and installs the Game idle
 * handler, which runs one frame per idle pass. Hiding the window, or calling FormHide, swaps in
 * the EndScreen handler, which lays out the end screen once and does nothing after. CountingCursor
 * lowers its count by one for each hide and raises it for each show. The last tests check that
 * full and hostile levels still build and run frames.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Fakes.h"

namespace vex::testing {
namespace {

// Builds the session by hand instead of through HeadlessGame, so values can be dirtied before
// FormCreate runs; each dirtied value must come back to its start value.
TEST(FrameLoop, formCreateSetsStartValuesAndHidesThePointerOnce) {
  LevelData level = emptyLevel(250);
  FakeLauncher launcher;
  CountingCursor cursor;
  FakeWindow window;
  GameSession session(level, launcher, cursor, window, DataFiles());
  session.values.health = 3;
  session.values.endShown = true;
  session.enemies.zombieHealth[2] = 1;
  session.enemies.spawnCount = 2;
  session.FormCreate();
  EXPECT_EQ(cursor.count(), -1);
  EXPECT_EQ(session.values.health, 932);
  EXPECT_EQ(session.values.ammo, 50000);
  EXPECT_EQ(session.values.score, 0);
  EXPECT_EQ(session.values.currentWeapon, 3);
  EXPECT_EQ(session.values.shotDamage, 15);
  EXPECT_EQ(session.values.shotRange, 250);
  EXPECT_FALSE(session.values.endShown);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(session.enemies.zombieSpeed[i], 5);
    EXPECT_EQ(session.enemies.zombieDir[i], 0);
    EXPECT_EQ(session.enemies.zombieHealth[i], 800);
    EXPECT_EQ(session.enemies.snakeSpeed[i], 5);
    EXPECT_EQ(session.enemies.snakeDir[i], 1);
    EXPECT_EQ(session.enemies.snakeHealth[i], 500);
  }
  EXPECT_EQ(session.enemies.chickenSpeed, 3);
  EXPECT_EQ(session.enemies.chickenHealth, 1600);
  EXPECT_EQ(session.enemies.spawnCount, 0);
  EXPECT_EQ(session.engine, nullptr);  // no engine object before startspel
}

TEST(FrameLoop, startspelPlacesThePlayerAtTheStartAtEyeHeight40) {
  LevelData level = emptyLevel(500);
  // The start's y of 77 is not used, because the player is placed at eye height 40.
  level.startPos = {-350, 77, 250};
  HeadlessGame game(level);
  // Pitch, heading and speed are set before startspel to show that it resets them.
  game.session.player.pitch = 1;
  game.session.player.heading = 2;
  game.session.player.forwardSpeed = 0.5f;
  game.session.startspel();
  const PlayerState& p = game.session.player;
  EXPECT_EQ(p.playerPos, (Vec3{-350, 40, 250}));
  EXPECT_EQ(p.lookAt, (Vec3{-10, 20, 0}));
  EXPECT_EQ(p.pitch, 0);
  EXPECT_EQ(p.heading, 0);
  EXPECT_EQ(p.forwardSpeed, 0);
  EXPECT_EQ(game.session.idleHandler(), IdleHandler::Game);
  EXPECT_EQ(game.cursor.count(), -2);  // FormCreate and startspel each hide once
  EXPECT_TRUE(game.session.engine->IsHeadless());
}

// Each cell's code decides what is built: code 5 at cell 3 gives a wall and no floor, code 45 at
// cell 7 a floor, door direction 1 at cell 7 a door, and stair code 36 at cell 6 a stair. Cells
// left empty get no wall, door or stair.
TEST(FrameLoop, engineCreateMakesActorsOnlyForTheEnemyKindsOfTheLevel) {
  LevelData level = emptyLevel(250);
  level.hasSnake = true;
  level.grid[3] = 5;
  level.grid[7] = 45;
  level.doorDir[7] = 1;
  level.stairCode[6] = 36;
  HeadlessGame game(level);
  game.session.EngineCreate();
  GameSession& s = game.session;
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(s.zombieActor[i], nullptr);
    EXPECT_NE(s.snakeActor[i], nullptr);
  }
  EXPECT_EQ(s.chickenActor, nullptr);
  EXPECT_NE(s.engine, nullptr);
  EXPECT_NE(s.inputEngine, nullptr);
  EXPECT_NE(s.globals, nullptr);
  EXPECT_NE(s.scene, nullptr);
  EXPECT_NE(s.camera, nullptr);
  EXPECT_NE(s.atmosphere, nullptr);
  EXPECT_NE(s.weaponActor, nullptr);
  EXPECT_NE(s.groundMesh, nullptr);
  EXPECT_NE(s.finishMesh, nullptr);
  EXPECT_NE(s.wallMesh[3], nullptr);
  EXPECT_EQ(s.floorMesh[3], nullptr);
  EXPECT_NE(s.floorMesh[7], nullptr);
  EXPECT_EQ(s.wallMesh[4], nullptr);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(s.boxMesh[i], nullptr);
  EXPECT_NE(s.doorMesh[7], nullptr);
  EXPECT_EQ(s.doorMesh[6], nullptr);
  EXPECT_NE(s.stairMesh[6], nullptr);
  EXPECT_EQ(s.stairMesh[7], nullptr);
}

TEST(FrameLoop, gameIdleAsksForTheNextPassAtOnceAndRunsAFrame) {
  HeadlessGame game(emptyLevel(250));
  game.session.startspel();
  // A fixed frame time of 10 makes the clock exact: each GameIdle pass adds one frame, so two
  // passes give 20.
  game.session.engine->SetFixedFrameTime(10.0f);
  bool done = true;
  game.session.GameIdle(done);
  EXPECT_FALSE(done);
  game.session.GameIdle(done);
  EXPECT_DOUBLE_EQ(game.session.engine->GameClock(), 20.0);
}

TEST(FrameLoop, runIdleDispatchesToTheInstalledHandler) {
  HeadlessGame game(emptyLevel(250));
  // done starts true so the test sees who clears it: no handler and the EndScreen handler leave it
  // true, while the Game handler sets it false.
  bool done = true;
  game.session.RunIdle(done);  // nothing installed: nothing happens
  EXPECT_TRUE(done);
  game.session.startspel();
  game.session.RunIdle(done);
  EXPECT_FALSE(done);
  game.session.InstallIdle(IdleHandler::EndScreen);
  done = true;
  game.session.RunIdle(done);
  EXPECT_TRUE(done);
  EXPECT_EQ(game.launcher.count("ShowEndScreen"), 1);
}

TEST(FrameLoop, endScreenIsLaidOutOnceAndLaterPassesChangeNothing) {
  HeadlessGame game(emptyLevel(250));
  game.session.startspel();
  game.session.InstallIdle(IdleHandler::EndScreen);
  bool done = false;
  // The first pass hides the window once, and FakeWindow then runs FormHide, which shows the
  // pointer again and takes the count from -2 to -1. The three later passes must not hide again,
  // call the launcher or touch the pointer.
  game.session.EndScreenIdle(done);
  EXPECT_FALSE(done);  // left as it was
  EXPECT_EQ(game.window.hideCount, 1);
  EXPECT_FALSE(game.window.visible);
  EXPECT_TRUE(game.session.values.endShown);
  EXPECT_EQ(game.launcher.calls, (std::vector<std::string>{"ShowEndScreen"}));
  // Hiding the window ran FormHide: the pointer shows again.
  EXPECT_EQ(game.cursor.count(), -1);
  EXPECT_EQ(game.session.idleHandler(), IdleHandler::EndScreen);

  const int cursorBefore = game.cursor.count();
  for (int pass = 0; pass < 3; ++pass) {
    done = true;
    game.session.RunIdle(done);
    EXPECT_TRUE(done);
  }
  EXPECT_EQ(game.window.hideCount, 1);
  EXPECT_EQ(game.launcher.calls.size(), 1u);
  EXPECT_EQ(game.cursor.count(), cursorBefore);
}

TEST(FrameLoop, formHideShowsThePointerAndInstallsTheEndScreen) {
  HeadlessGame game(emptyLevel(250));
  game.session.startspel();
  // Called directly, without hiding the window: startspel left the count at -2, and FormHide shows
  // the pointer once to reach -1.
  game.session.FormHide();
  EXPECT_EQ(game.cursor.count(), -1);
  EXPECT_EQ(game.session.idleHandler(), IdleHandler::EndScreen);
}

TEST(FrameLoop, aFullLevelRunsFramesHeadless) {
  LevelData level = emptyLevel(1000);
  // Cycles codes 0 to 71 over the cells, with eight stair codes 1, 6, ..., 36 and door directions
  // alternating 1 and 2, plus all three enemy kinds.
  for (std::size_t k = 0; k < kCellCount; ++k) level.grid[k] = static_cast<std::int32_t>(k % 72);
  for (std::size_t i = 0; i < 8; ++i) {
    level.stairCode[i] = static_cast<std::int32_t>(1 + 5 * i);
    level.doorDir[i] = static_cast<std::int32_t>(1 + i % 2);
  }
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  HeadlessGame game(level);
  game.session.startspel();
  bool done = true;
  for (int frame = 0; frame < 5; ++frame) game.session.GameIdle(done);
  EXPECT_FALSE(done);
}

// Level files bring any number; none may bring the game down.
TEST(FrameLoop, hostileLevelValuesBuildAndRun) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // Each size is tried with the same hostile contents: NaN, both infinities, a near-maximum float,
  // a negative value and zero.
  for (const float size : {nan, inf, -inf, 3.0e38f, -1000.0f, 0.0f}) {
    LevelData level = emptyLevel(size);
    // Every cell gets the largest int, cell 0 the smallest and cell 1 code 71, the cell whose wall
    // is checked below.
    level.grid.fill(std::numeric_limits<std::int32_t>::max());
    level.grid[0] = std::numeric_limits<std::int32_t>::min();
    level.grid[1] = 71;
    level.stairCode.fill(36);
    level.stairX.fill(nan);
    level.stairZ.fill(inf);
    level.doorDir.fill(2);
    level.doorPos.fill({inf, nan, -inf});
    level.boxPos.fill({nan, inf, 3.0e38f});
    level.finishPos = {-inf, nan, 3.0e38f};
    level.startPos = {nan, 0, inf};
    level.hasZombie = level.hasSnake = level.hasChicken = true;
    level.zombieStart = {nan, 0, nan};
    level.snakeStart = {inf, 0, -inf};
    level.chickenStart = {3.0e38f, 0, -3.0e38f};
    HeadlessGame game(level);
    game.session.startspel();
    bool done = true;
    for (int frame = 0; frame < 3; ++frame) game.session.GameIdle(done);
    // Forces wave counts 1 to 3 and rebuilds the models each time, without waiting for the spawn
    // roll.
    for (std::int32_t k = 1; k <= 3; ++k) {
      game.session.enemies.spawnCount = k;
      game.session.Models();
    }
    tv::HitInfo info;
    // Hit tests with finite and non-finite rays must return without bringing the game down.
    game.session.scene->SceneHitTest({0, 40, 0}, {10, 5, 10}, info, 1, 3, false);
    game.session.scene->SceneHitTest({nan, 40, inf}, {10, nan, 10}, info, 1, 3, false);
    EXPECT_FALSE(done) << "size " << size;
    EXPECT_EQ(game.session.idleHandler(), IdleHandler::Game) << "size " << size;
    EXPECT_EQ(game.session.wallMesh[0], nullptr);  // the most negative code builds nothing
    ASSERT_NE(game.session.wallMesh[1], nullptr);
    // Cell 1's wall must have two faces at every size, NaN and infinity included.
    EXPECT_EQ(game.session.wallMesh[1]->Faces().size(), 2u) << "size " << size;
  }
}

}  // namespace
}  // namespace vex::testing
