// The player's options: each at its default and its extremes, values out of
// range, and a demo recorded with a non-default sensitivity replaying exactly.

#include "game/PlayerOptions.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "GameplayFixture.h"

namespace vex {
namespace {

using Motion = MouseScaler::Motion;

struct ScaleCase {
  int sensitivity;
  bool invert;
  std::vector<Motion> in;
  std::vector<Motion> out;
};

TEST(PlayerOptions, sensitivityAndInversionScaleMouseMotion) {
  const ScaleCase cases[] = {
      // The default passes every motion through as it is.
      {100, false, {{1, -1}, {-7, 3}, {0, 0}, {250, -90}}, {{1, -1}, {-7, 3}, {0, 0}, {250, -90}}},
      // The least: a tenth, the rest carried until it makes a whole count.
      {kLeastSensitivity, false, {{5, 0}, {5, 0}, {20, -20}}, {{0, 0}, {1, 0}, {2, -2}}},
      // The most: four times.
      {kMostSensitivity, false, {{3, -2}, {0, 1}}, {{12, -8}, {0, 4}}},
      // Half, both ways: a motion and its opposite cancel.
      {50, false, {{1, 1}, {-1, -1}, {1, 0}, {1, 0}}, {{0, 0}, {0, 0}, {0, 0}, {1, 0}}},
      // Inverted: only the vertical turns round.
      {100, true, {{4, 5}, {-2, -3}}, {{4, -5}, {-2, 3}}},
      {kMostSensitivity, true, {{1, 1}}, {{4, -4}}},
      // Out of range: the nearest end of the range.
      {0, false, {{10, 10}}, {{1, 1}}},
      {100000, false, {{1, 1}}, {{4, 4}}},
  };
  for (const ScaleCase& c : cases) {
    PlayerOptions options;
    options.mouseSensitivity = c.sensitivity;
    options.invertMouseY = c.invert;
    MouseScaler scaler;
    std::vector<Motion> out;
    for (const Motion& m : c.in) out.push_back(scaler.scale(options, m.dx, m.dy));
    EXPECT_EQ(out, c.out) << "sensitivity " << c.sensitivity << (c.invert ? " inverted" : "");
  }
}

TEST(PlayerOptions, hugeMotionDoesNotOverflow) {
  PlayerOptions options;
  options.mouseSensitivity = kMostSensitivity;
  MouseScaler scaler;
  const Motion m = scaler.scale(options, 2'000'000'000, -2'000'000'000);
  EXPECT_GT(m.dx, 0);
  EXPECT_LT(m.dy, 0);
}

TEST(PlayerOptions, musicGainFollowsVolumeAndMute) {
  struct Case {
    int volume;
    bool muted;
    float gain;
  };
  const Case cases[] = {{100, false, 1.0f}, {0, false, 0.0f},   {50, false, 0.5f},
                        {100, true, 0.0f},  {-20, false, 0.0f}, {300, false, 1.0f}};
  for (const Case& c : cases) {
    PlayerOptions options;
    options.musicVolume = c.volume;
    options.musicMuted = c.muted;
    EXPECT_FLOAT_EQ(musicGain(options), c.gain) << c.volume << (c.muted ? " muted" : "");
  }
}

TEST(PlayerOptions, windowScaleSteps) {
  struct Case {
    int scale;
    int width, height;
  };
  const Case cases[] = {{100, 1029, 587}, {125, 1286, 733}, {200, 2058, 1174},
                        {130, 1286, 733}, {50, 1029, 587},  {900, 2058, 1174}};
  for (const Case& c : cases) {
    PlayerOptions options;
    options.windowScale = c.scale;
    const WindowSize size = gameWindowSize(options);
    EXPECT_EQ(size.width, c.width) << c.scale;
    EXPECT_EQ(size.height, c.height) << c.scale;
  }
}

// The strip as the launcher lays it out above the game window, with and
// without a window manager's frames, and moved away.
TEST(PlayerOptions, theHeadsUpDisplayGoesOverTheGameInFullScreenOrWithoutTheStripBeside) {
  struct Case {
    ScreenRect strip, game;
    bool beside;
  };
  const Case cases[] = {
      {{3, 2, 1009, 158}, {0, 152, 1029, 587}, true},     // no window manager
      {{0, 0, 1017, 192}, {0, 152, 1029, 587}, true},     // framed
      {{3, 2, 1009, 158}, {0, 152, 2058, 1174}, true},    // at 200 %
      {{0, 0, 1009, 158}, {0, 222, 1029, 587}, true},     // 64 pixels apart
      {{0, 0, 1009, 158}, {0, 223, 1029, 587}, false},    // 65
      {{3, 2, 1009, 158}, {600, 152, 1029, 587}, false},  // less than half across
      {{3, 2, 1009, 158}, {500, 152, 1029, 587}, true},   // half
      {{3, 400, 1009, 158}, {0, 152, 1029, 587}, false},  // below it
      {{3, 2, 1009, 710}, {0, 152, 1029, 587}, false},    // the story screen
      {{0, 0, 0, 0}, {0, 0, 1029, 587}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(stripBesideGame(c.strip, c.game), c.beside)
        << c.strip.left << "," << c.strip.top << " " << c.strip.width << "x" << c.strip.height << " over "
        << c.game.left << "," << c.game.top;
  }
  PlayerOptions options;
  EXPECT_FALSE(hudOverGame(options, true));
  EXPECT_TRUE(hudOverGame(options, false));
  options.fullScreen = true;
  EXPECT_TRUE(hudOverGame(options, true));
}

TEST(PlayerOptions, clampedKeepsValuesInRangeAndDefaultsAsTheyAre) {
  EXPECT_EQ(clamped(PlayerOptions{}), PlayerOptions{});
  PlayerOptions wild;
  wild.mouseSensitivity = -5;
  wild.musicVolume = 101;
  wild.windowScale = 199;
  const PlayerOptions c = clamped(wild);
  EXPECT_EQ(c.mouseSensitivity, kLeastSensitivity);
  EXPECT_EQ(c.musicVolume, kMostVolume);
  EXPECT_EQ(c.windowScale, 175);
}

// Plays frames with mouse motion as the window feeds it, with the options in
// force, and records the demo; returns every frame's state line.
std::string recordWithOptions(const PlayerOptions& options, const std::vector<DemoFrame>& frames,
                              std::ostream& demoOut) {
  HeadlessGame game(testing::openLevel());
  DemoRecorder recorder(demoOut);
  GameSession& s = game.session;
  s.frameDriver = &recorder;
  s.options = options;
  std::string states;
  for (const DemoFrame& f : frames) {
    s.engine->SetFixedFrameTime(f.frameTime);
    s.inputEngine->OnMouseMotion(f.mouseDX, f.mouseDY);
    bool done = true;
    s.RunIdle(done);
    states += frameStateJson(s, recorder.frames()) + '\n';
  }
  return states;
}

TEST(PlayerOptions, aDemoRecordedWithOtherSensitivityReplaysExactly) {
  std::vector<DemoFrame> frames;
  for (int i = 0; i < 200; ++i) frames.push_back(testing::input({}, 10, (i * 7) % 5 - 2, (i * 3) % 7 - 3));
  PlayerOptions options;
  options.mouseSensitivity = 37;
  options.invertMouseY = true;
  std::ostringstream demoText;
  const std::string recorded = recordWithOptions(options, frames, demoText);
  std::ostringstream ignored;
  const std::string unscaled = recordWithOptions(PlayerOptions{}, frames, ignored);
  ASSERT_NE(recorded, unscaled);  // the options changed the game

  const Demo demo = readDemo(demoText.str());
  ASSERT_FALSE(demo.error);
  HeadlessGame replay(testing::openLevel());
  replay.session.options.mouseSensitivity = 250;  // the replayer's own options play no part
  std::ostringstream states;
  replay.play(demo, &states);
  EXPECT_EQ(states.str(), recorded);
}

}  // namespace
}  // namespace vex
