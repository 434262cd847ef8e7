#include <gtest/gtest.h>

#include "game/engine/FrameClock.h"
#include "game/engine/TTVEngine.h"

namespace vex::tv {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, frameLastsFromOnePresentToTheNext) {
  FrameClock clock;
  const FrameClock::Clock::time_point t0{};
  EXPECT_EQ(clock.frameTime(), 0.0f);
  clock.frameStarted(t0);
  clock.frameEnded(t0 + 12ms);  // the first frame counts from its ClearFrame
  EXPECT_FLOAT_EQ(clock.frameTime(), 12.0f);
  clock.frameStarted(t0 + 15ms);
  clock.frameEnded(t0 + 32ms);
  EXPECT_FLOAT_EQ(clock.frameTime(), 20.0f);
  EXPECT_DOUBLE_EQ(clock.gameClock(), 32.0);
}

TEST(FrameClock, aStallCountsAsALongFrameOnly) {
  FrameClock clock;
  const FrameClock::Clock::time_point t0{};
  clock.frameStarted(t0);
  clock.frameEnded(t0 + 5s);
  EXPECT_FLOAT_EQ(clock.frameTime(), FrameClock::kLongestFrameMs);
}

// Ten seconds paused between two frames, or in the middle of one, is no
// frame's time: the frames around the pause last what they ran.
TEST(FrameClock, pausedTimeBelongsToNoFrame) {
  FrameClock clock;
  const FrameClock::Clock::time_point t0{};
  clock.frameStarted(t0);
  clock.frameEnded(t0 + 16ms);
  clock.paused(t0 + 20ms);
  clock.paused(t0 + 25ms);  // a second pause changes nothing
  clock.resumed(t0 + 10s);
  clock.resumed(t0 + 11s);  // nor a second resume
  clock.frameStarted(t0 + 10s + 1ms);
  clock.frameEnded(t0 + 10s + 10ms);
  EXPECT_FLOAT_EQ(clock.frameTime(), 14.0f);  // 4 ms before the pause, 10 after
  EXPECT_DOUBLE_EQ(clock.gameClock(), 30.0);
}

TEST(FrameClock, fixedFrameTimeWinsOverTheClock) {
  FrameClock clock;
  const FrameClock::Clock::time_point t0{};
  clock.setFixed(16.0f);
  clock.frameStarted(t0);
  clock.frameEnded(t0 + 100ms);
  EXPECT_FLOAT_EQ(clock.frameTime(), 16.0f);
  clock.setFixed(-5.0f);  // nonsense becomes zero
  clock.frameEnded(t0 + 200ms);
  EXPECT_FLOAT_EQ(clock.frameTime(), 0.0f);
  clock.setFixed(std::nullopt);
  clock.frameEnded(t0 + 230ms);
  EXPECT_FLOAT_EQ(clock.frameTime(), 30.0f);
  EXPECT_DOUBLE_EQ(clock.gameClock(), 46.0);
}

TEST(Engine, headlessWithoutASurface) {
  TTVEngine engine;
  engine.InitWindowed(nullptr, true);
  EXPECT_TRUE(engine.IsHeadless());
  EXPECT_EQ(engine.renderer(), nullptr);
  engine.SetFixedFrameTime(25.0f);
  for (int i = 0; i < 4; ++i) {
    engine.ClearFrame(false);
    engine.PresentFrame();
  }
  EXPECT_FLOAT_EQ(engine.FrameTime(), 25.0f);
  EXPECT_DOUBLE_EQ(engine.GameClock(), 100.0);
  EXPECT_EQ(engine.DrawCallsLastFrame(), 0);
}

TEST(Engine, realFramesAreNeverNegativeNorTooLong) {
  TTVEngine engine;
  for (int i = 0; i < 3; ++i) {
    engine.ClearFrame(false);
    engine.PresentFrame();
    EXPECT_GE(engine.FrameTime(), 0.0f);
    EXPECT_LE(engine.FrameTime(), FrameClock::kLongestFrameMs);
  }
}

}  // namespace
}  // namespace vex::tv
