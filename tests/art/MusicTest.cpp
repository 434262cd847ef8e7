// The three pieces of music decode through the game's decoder, in the formats
// the game plays, at their intended lengths, audible and without clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/audio/AudioDecoder.h"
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

struct Levels {
  double peak = 0.0, rms = 0.0;  // of full scale
};

// Peak and RMS are taken over every sample of both channels, divided by 32768 so full scale is
// 1.0: a constant 16384 gives a peak of 0.5 and an rms of 0.5. Empty music leaves both at zero.
Levels levelsOf(const audio::DecodedMusic& music) {
  Levels l;
  double sum = 0.0;
  for (std::int16_t s : music.samples) {
    const double v = s / 32768.0;
    l.peak = std::max(l.peak, std::fabs(v));
    sum += v * v;
  }
  if (!music.samples.empty()) l.rms = std::sqrt(sum / static_cast<double>(music.samples.size()));
  return l;
}

class Music : public ::testing::TestWithParam<MusicCase> {};

TEST_P(Music, isInTheNamedFormat) {
  const MusicCase& c = GetParam();
  const MusicFormat f = probeMusicFormat(runDirectory() / c.path);
  ASSERT_TRUE(f.error.empty()) << c.path << ": " << f.error;
  EXPECT_EQ(f.container, c.container) << c.path;
  EXPECT_EQ(f.codec, c.codec) << c.path;
}

TEST_P(Music, decodesAtItsLengthAudibleAndUnclipped) {
  const MusicCase& c = GetParam();
  const audio::DecodedMusic music = audio::decodeWholeFile(runDirectory() / c.path);
  ASSERT_TRUE(music.error.empty()) << c.path << ": " << music.error;
  // The length in seconds is the frame count divided by the decoder's fixed sample rate.
  const double seconds = static_cast<double>(music.frames()) / audio::kSampleRate;
  const Levels l = levelsOf(music);
  std::printf("%s: %.2f s, peak %.3f, rms %.3f\n", c.path, seconds, l.peak, l.rms);
  EXPECT_GE(seconds, c.shortest) << c.path;
  EXPECT_LE(seconds, c.longest) << c.path;
  // An rms above 0.05 of full scale counts as audible; a peak below 0.98 leaves headroom short of
  // clipping.
  EXPECT_GT(l.rms, 0.05) << c.path << " is too quiet";
  EXPECT_LT(l.peak, 0.98) << c.path << " clips";
}

// Each case gives the file, FFmpeg's container and codec names, and the allowed length in seconds;
// both parameterised tests run on every case.
INSTANTIATE_TEST_SUITE_P(GameMusic, Music,
                         ::testing::Values(MusicCase{"geluid/kyrie.wma", "asf", "wmav2", 40.0, 90.0},
                                           MusicCase{"geluid/tennis.mp3", "mp3", "mp3", 60.0, 120.0},
                                           MusicCase{"geluid/win.mp3", "mp3", "mp3", 4.0, 10.0}));

TEST(MusicProbe, aFileThatIsNotMusicIsReported) {
  // A picture and a missing file must both come back with a non-empty error.
  EXPECT_FALSE(probeMusicFormat(runDirectory() / "menu/0.bmp").error.empty());
  EXPECT_FALSE(probeMusicFormat(runDirectory() / "geluid/no-such-file.mp3").error.empty());
}

}  // namespace
}  // namespace vex::arttest
