// Every input the fuzzer ever crashed the music decoder with, decoded again:
// a decoder or a message, whole frames, and an end.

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

}  // namespace
}  // namespace vex::audio
