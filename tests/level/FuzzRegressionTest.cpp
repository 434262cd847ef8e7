// Every input the fuzzer ever crashed the reader with, read again. Only the
// absence of a crash (and, under the sanitizers, of memory faults) counts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "level/LevelText.h"

namespace vex {
namespace {

TEST(LevelFuzzRegressions, storedCrashersReadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / "fuzz_level_reader";
  int files = 0;
  if (std::filesystem::is_directory(folder)) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      LevelData level;
      const std::optional<std::string> error = readLevelText(text, level);
      // A failed read leaves the level untouched.
      if (error) {
        EXPECT_EQ(level, LevelData{}) << entry.path();
      }
      ++files;
    }
  }
  RecordProperty("files", files);
}

}  // namespace
}  // namespace vex
