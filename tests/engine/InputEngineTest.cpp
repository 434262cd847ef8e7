/*
 * Tests how TTVInputEngine turns key, button, motion and wheel events into the state a frame
 * polls. OnKey and OnButton record presses. IsKeyDown and ReadMouse report them, and FramePolled
 * marks that a frame has looked. Because of that mark, a press released before the poll is still
 * seen once. Motion adds up until ReadMouse takes it, the wheel keeps a running total, and
 * ReleaseAll clears everything held or waiting.
 */
#include "game/engine/TTVInputEngine.h"

#include <gtest/gtest.h>

#include "common/ScanCodes.h"
#include "game/engine/TTVEngine.h"

namespace vex::tv {
namespace {

class Input : public ::testing::Test {
 protected:
  TTVEngine engine;
  TTVInputEngine input{engine};
  int dx = 0, dy = 0, wheel = 0;
  bool b1 = false, b2 = false, b3 = false;
  // Each call takes the summed motion, so a second read right after reports zero movement.
  void read() { input.ReadMouse(dx, dy, b1, b2, b3, wheel); }
};

TEST_F(Input, keysAreHeldUntilReleased) {
  EXPECT_FALSE(input.IsKeyDown(scan::Up));
  input.OnKey(scan::Up, true);
  EXPECT_TRUE(input.IsKeyDown(scan::Up));
  EXPECT_TRUE(input.IsKeyDown(scan::Up));
  EXPECT_FALSE(input.IsKeyDown(scan::Down));
  input.FramePolled();
  EXPECT_TRUE(input.IsKeyDown(scan::Up));
  input.OnKey(scan::Up, false);
  input.FramePolled();
  EXPECT_FALSE(input.IsKeyDown(scan::Up));
}

TEST_F(Input, aTapIsSeenUntilTheFrameHasPolledIt) {
  input.OnKey(scan::Escape, true);
  input.OnKey(scan::Escape, false);
  input.OnButton(2, true);
  input.OnButton(2, false);
  read();
  // The press and release came before any poll, so the tap still shows until FramePolled.
  EXPECT_TRUE(input.IsKeyDown(scan::Escape));
  EXPECT_TRUE(b2);
  input.FramePolled();
  read();
  EXPECT_FALSE(input.IsKeyDown(scan::Escape));
  EXPECT_FALSE(b2);
}

TEST_F(Input, releasingEverythingDropsWaitingTaps) {
  input.OnKey(scan::Up, true);
  input.OnKey(scan::Up, false);
  input.ReleaseAll();
  EXPECT_FALSE(input.IsKeyDown(scan::Up));
}

TEST_F(Input, scanCodesOutsideTheTableAreIgnored) {
  input.OnKey(-1, true);
  // Codes of -1, 256 and larger must be dropped without touching the key table.
  input.OnKey(256, true);
  input.OnKey(100000, true);
  EXPECT_FALSE(input.IsKeyDown(-1));
  EXPECT_FALSE(input.IsKeyDown(256));
}

TEST_F(Input, motionAddsUpUntilRead) {
  input.OnMouseMotion(3, -2);
  input.OnMouseMotion(4, 1);
  read();
  EXPECT_EQ(dx, 7);
  EXPECT_EQ(dy, -1);
  read();
  EXPECT_EQ(dx, 0);
  EXPECT_EQ(dy, 0);
}

TEST_F(Input, wheelIsARunningCountThatStaysPut) {
  input.OnWheel(1);
  input.OnWheel(1);
  read();
  EXPECT_EQ(wheel, 2);
  read();
  // The wheel is a running total, so a read does not reset it.
  EXPECT_EQ(wheel, 2);
  input.OnWheel(-3);
  read();
  EXPECT_EQ(wheel, -1);
}

TEST_F(Input, buttonsAreReportedWhileHeld) {
  input.OnButton(1, true);
  input.OnButton(3, true);
  // Button 4 has no flag of its own among the three that ReadMouse returns.
  input.OnButton(4, true);
  read();
  EXPECT_TRUE(b1);
  EXPECT_FALSE(b2);
  EXPECT_TRUE(b3);
  input.FramePolled();  // the frame has seen the press: the release shows at once
  input.OnButton(1, false);
  read();
  EXPECT_FALSE(b1);
}

TEST_F(Input, losingFocusReleasesEverything) {
  input.OnKey(scan::Left, true);
  input.OnButton(2, true);
  input.ReleaseAll();
  read();
  EXPECT_FALSE(input.IsKeyDown(scan::Left));
  EXPECT_FALSE(b2);
}

TEST_F(Input, hugeMotionSaturatesInsteadOfOverflowing) {
  // Ten steps of 2e9 add up to 2e10, past the int range. Keeping the signs shows the total was
  // clamped rather than wrapped.
  for (int i = 0; i < 10; ++i) input.OnMouseMotion(2000000000, -2000000000);
  read();
  EXPECT_GT(dx, 0);
  EXPECT_LT(dy, 0);
}

}  // namespace
}  // namespace vex::tv
