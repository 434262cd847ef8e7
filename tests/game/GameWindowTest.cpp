// The game window on the offscreen platform: no picture, but its caption,
// bounds, hand-over to the idle loop, closing, hiding and keys.

#include <QKeyEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include "Fakes.h"
#include "TestApp.h"
#include "game/window/gameengine.h"
#include "platform/qt/IdleLoop.h"

namespace vex::testing {
namespace {

class GameWindow : public ::testing::Test {
 protected:
  GameWindow() : level(emptyLevel(250)), form(level, launcher, cursor, idle, DataFiles()) {}
  QApplication& app = testApp();
  LevelData level;
  FakeLauncher launcher;
  CountingCursor cursor;
  IdleLoop idle;
  TForm1 form;
};

TEST_F(GameWindow, isGhoulcryptAtItsPlaceAndHidesThePointerWhenMade) {
  EXPECT_EQ(form.windowTitle(), "Ghoulcrypt");
  EXPECT_EQ(form.pos(), QPoint(0, 152));
  EXPECT_EQ(form.size(), QSize(1029, 587));
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(cursor.count(), -1);
  EXPECT_EQ(form.session().values.health, 932);
}

TEST_F(GameWindow, startspelHandsTheFrameLoopToTheIdleLoop) {
  form.show();
  form.startspel();
  EXPECT_TRUE(idle.HasHandler());
  EXPECT_EQ(form.session().idleHandler(), IdleHandler::Game);
  EXPECT_EQ(cursor.count(), -2);
  const double before = form.session().engine->GameClock();
  form.session().engine->SetFixedFrameTime(5.0f);
  idle.RunOnce();
  EXPECT_DOUBLE_EQ(form.session().engine->GameClock(), before + 5.0);
}

TEST_F(GameWindow, hidingTheWindowEndsTheGameOnTheNextIdlePass) {
  form.show();
  form.startspel();
  form.hide();
  EXPECT_EQ(form.session().idleHandler(), IdleHandler::EndScreen);
  EXPECT_EQ(cursor.count(), -1);  // shown once more
  idle.RunOnce();
  idle.RunOnce();
  EXPECT_EQ(launcher.count("ShowEndScreen"), 1);
  EXPECT_TRUE(form.session().values.endShown);
}

TEST_F(GameWindow, closingTheWindowClosesTheLauncher) {
  form.show();
  form.startspel();
  form.close();
  EXPECT_EQ(launcher.count("CloseLauncher"), 1);
}

// The editor's test games: the game stops without an end screen, and the
// next game starts with fresh values and the pointer hidden as the first.
TEST_F(GameWindow, stopGameEndsWithoutAnEndScreenAndTheNextGameStartsFresh) {
  form.show();
  form.startspel();
  const int hidden = cursor.count();
  form.session().values.health = 10;
  form.StopGame();
  EXPECT_FALSE(idle.HasHandler());
  EXPECT_FALSE(form.isVisible());
  idle.RunOnce();
  EXPECT_EQ(launcher.count("ShowEndScreen"), 0);
  form.show();
  form.startspel();
  EXPECT_TRUE(idle.HasHandler());
  EXPECT_EQ(form.session().values.health, 932);
  EXPECT_EQ(form.session().idleHandler(), IdleHandler::Game);
  EXPECT_EQ(cursor.count(), hidden);
}

TEST_F(GameWindow, keysOfAnyProgramWindowReachTheGame) {
  form.show();
  form.startspel();
  QWindow other;  // e.g. the launcher having the keyboard
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
  QCoreApplication::sendEvent(&other, &press);
  EXPECT_TRUE(form.session().inputEngine->IsKeyDown(203));
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
  QCoreApplication::sendEvent(form.windowHandle(), &release);
  form.session().inputEngine->FramePolled();
  EXPECT_FALSE(form.session().inputEngine->IsKeyDown(203));
}

TEST_F(GameWindow, boundsAreTheOuterGeometry) {
  const GameWindowLink::Bounds b = form.WindowBounds();
  const QRect frame = form.frameGeometry();
  EXPECT_EQ(b.left, frame.left());
  EXPECT_EQ(b.top, frame.top());
  EXPECT_EQ(b.width, frame.width());
  EXPECT_EQ(b.height, frame.height());
}

// P pauses and resumes: no frame runs in between, the pointer shows; Ctrl+,
// asks for the options. Neither key reaches the game's input.
TEST_F(GameWindow, pPausesAndResumesAndCtrlCommaAsksForTheOptions) {
  form.show();
  form.startspel();
  GameSession& s = form.session();
  s.engine->SetFixedFrameTime(5.0f);
  int asked = 0;
  QObject::connect(&form, &TForm1::optionsRequested, [&] { ++asked; });
  const auto press = [&](int key, Qt::KeyboardModifiers mods) {
    QKeyEvent down(QEvent::KeyPress, key, mods);
    QCoreApplication::sendEvent(form.windowHandle(), &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods);
    QCoreApplication::sendEvent(form.windowHandle(), &up);
  };
  const int cursorBefore = cursor.count();
  press(Qt::Key_P, Qt::NoModifier);
  EXPECT_TRUE(form.paused());
  EXPECT_EQ(cursor.count(), cursorBefore + 1);
  EXPECT_EQ(launcher.count("PauseMusic"), 1);
  const double clock = s.engine->GameClock();
  for (int i = 0; i < 10; ++i) idle.RunOnce();
  EXPECT_EQ(s.engine->GameClock(), clock);
  press(Qt::Key_P, Qt::NoModifier);
  EXPECT_FALSE(form.paused());
  EXPECT_EQ(cursor.count(), cursorBefore);
  idle.RunOnce();
  EXPECT_DOUBLE_EQ(s.engine->GameClock(), clock + 5.0);
  press(Qt::Key_Comma, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(s.inputEngine->IsKeyDown(25));  // P
  // With the game over, P is a key like any other.
  form.hide();
  press(Qt::Key_P, Qt::NoModifier);
  EXPECT_FALSE(form.paused());
}

TEST_F(GameWindow, optionsSetTheWindowAndTheMouseOfTheGame) {
  PlayerOptions o;
  o.windowScale = 200;
  o.mouseSensitivity = 50;
  form.ApplyOptions(o);
  EXPECT_EQ(form.size(), QSize(2058, 1174));
  EXPECT_EQ(form.session().options.mouseSensitivity, 50);
  EXPECT_FALSE(form.HudShown());  // the launcher's strip still stands above it
  form.SetStripBeside(false);
  EXPECT_TRUE(form.HudShown());
  form.SetStripBeside(true);
  o.fullScreen = true;
  form.ApplyOptions(o);
  EXPECT_TRUE(form.HudShown());
  form.ApplyOptions(PlayerOptions{});
  EXPECT_EQ(form.size(), QSize(1029, 587));
  EXPECT_FALSE(form.HudShown());
}

// A second game gets a fresh session: it keeps the player's options, and a
// game stopped while paused leaves the pointer and the music as before it.
TEST_F(GameWindow, aSecondGameKeepsTheOptionsAndAStoppedPauseEnds) {
  PlayerOptions o;
  o.mouseSensitivity = 250;
  form.ApplyOptions(o);
  form.show();
  form.startspel();
  const int cursorInGame = cursor.count();
  form.SetPaused(true);
  form.StopGame();
  EXPECT_FALSE(form.paused());
  EXPECT_EQ(cursor.count(), cursorInGame + 1);  // shown once, as after a game stopped unpaused
  EXPECT_EQ(launcher.count("ResumeMusic"), 1);
  form.show();
  form.startspel();
  EXPECT_EQ(form.session().options.mouseSensitivity, 250);
  EXPECT_EQ(form.session().idleHandler(), IdleHandler::Game);
}

}  // namespace
}  // namespace vex::testing
