// Every input the fuzzer ever crashed the music decoder with, decoded again:
// a decoder or a message, whole frames, and an end. And the fuzzer's seeds,
// which must decode whole or the fuzzer starts outside the formats.

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/AudioDecoder.h"

namespace vex::audio {
namespace {

TEST(MusicFuzzRegressions, storedCrashersDecodeWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / "fuzz_music";
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() == ".gitkeep") continue;
    const DecodedMusic music = decodeWholeFile(entry.path(), DecodeLimits{.maxSeconds = 60.0});
    EXPECT_EQ(music.samples.size() % kChannels, 0u) << entry.path();
    EXPECT_LE(music.frames(), static_cast<std::size_t>(kSampleRate) * 61) << entry.path();
    if (music.frames() == 0) {
      EXPECT_NE(music.error, "") << entry.path();
    }
  }
}

struct MusicSeed {
  const char* file;
  double seconds;
};

TEST(MusicFuzzSeeds, decodeWhole) {
  const std::filesystem::path folder = std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-seeds" / "fuzz_music";
  // Encoders pad MP3 and WMA by some thousands of samples, and a WMA file may
  // drop part of its last block.
  for (const MusicSeed& seed : {MusicSeed{"sine.mp3", 0.3}, MusicSeed{"stereo.mp3", 0.2},
                                MusicSeed{"sine.wma", 0.3}, MusicSeed{"sine.wav", 0.1},
                                // announces 1881 s in its Info header
                                MusicSeed{"claims-long.mp3", 0.3}}) {
    const DecodedMusic music = decodeWholeFile(folder / seed.file);
    EXPECT_EQ(music.error, "") << seed.file;
    const double seconds = static_cast<double>(music.frames()) / kSampleRate;
    EXPECT_GE(seconds, seed.seconds - 0.05) << seed.file;
    EXPECT_LE(seconds, seed.seconds + 0.15) << seed.file;
  }
}

}  // namespace
}  // namespace vex::audio
