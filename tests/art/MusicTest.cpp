// The three pieces of music decode, in the formats the players expect, at their
// intended lengths, audible and without clipping.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/art/ArtRunDirectory.h"
#include "tests/art/MusicProbe.h"

namespace vex::arttest {
namespace {

struct MusicCase {
  const char* path;
  const char* container;
  const char* codec;
  double shortest, longest;  // seconds
};

class Music : public ::testing::TestWithParam<MusicCase> {};

TEST_P(Music, decodesAtItsLengthAudibleAndUnclipped) {
  const MusicCase& c = GetParam();
  const MusicMeasure m = measureMusic(runDirectory() / c.path);
  ASSERT_TRUE(m.error.empty()) << c.path << ": " << m.error;
  std::printf("%s: %s/%s %d Hz x %d, %.2f s, peak %.3f, rms %.3f\n", c.path, m.container.c_str(),
              m.codec.c_str(), m.sampleRate, m.channels, m.seconds, m.peak, m.rms);
  EXPECT_EQ(m.container, c.container) << c.path;
  EXPECT_EQ(m.codec, c.codec) << c.path;
  EXPECT_GE(m.seconds, c.shortest) << c.path;
  EXPECT_LE(m.seconds, c.longest) << c.path;
  EXPECT_GT(m.rms, 0.05) << c.path << " is too quiet";
  EXPECT_LT(m.peak, 0.98) << c.path << " clips";
}

INSTANTIATE_TEST_SUITE_P(GameMusic, Music,
                         ::testing::Values(MusicCase{"geluid/kyrie.wma", "asf", "wmav2", 40.0, 90.0},
                                           MusicCase{"geluid/tennis.mp3", "mp3", "mp3float", 60.0, 120.0},
                                           MusicCase{"geluid/win.mp3", "mp3", "mp3float", 4.0, 10.0}));

TEST(MusicProbe, aFileThatIsNotMusicIsReported) {
  const MusicMeasure m = measureMusic(runDirectory() / "menu/0.bmp");
  EXPECT_FALSE(m.error.empty());
}

}  // namespace
}  // namespace vex::arttest
