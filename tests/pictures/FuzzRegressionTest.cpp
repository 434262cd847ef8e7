// Every input the fuzzers ever crashed a picture reader with, read again.
// A reader must either give a well-formed picture or a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

using Reader = PictureResult (*)(std::span<const std::uint8_t>);

TEST(PictureFuzzRegressions, storedCrashersReadWithoutFault) {
  const std::pair<const char*, Reader> targets[] = {
      {"fuzz_bmp", readBmp}, {"fuzz_pcx", readPcx}, {"fuzz_png", readPng}, {"fuzz_jpeg", readJpeg}};
  for (const auto& [target, reader] : targets) {
    const std::filesystem::path folder =
        std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / target;
    if (!std::filesystem::is_directory(folder)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
      const PictureResult result = reader(bytes);
      if (result.image) {
        EXPECT_EQ(result.image->rgba.size(), static_cast<std::size_t>(result.image->width) *
                                                 static_cast<std::size_t>(result.image->height) * 4)
            << entry.path();
      } else {
        EXPECT_FALSE(result.error.empty()) << entry.path();
      }
    }
  }
}

// The fuzz targets' seeds beyond tests/data/pictures are valid pictures of
// the variants the readers once refused or misread (written by the reader
// tests, see TestEncoders.h): each must read whole.
TEST(PictureSeeds, readWhole) {
  const std::pair<const char*, Reader> targets[] = {
      {"fuzz_bmp", readBmp}, {"fuzz_pcx", readPcx}, {"fuzz_png", readPng}, {"fuzz_jpeg", readJpeg}};
  for (const auto& [target, reader] : targets) {
    const std::filesystem::path folder = std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-seeds" / target;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                            std::istreambuf_iterator<char>()};
      const PictureResult result = reader(bytes);
      ASSERT_TRUE(result.image) << entry.path() << ": " << result.error;
      EXPECT_GT(result.image->width, 0) << entry.path();
      ++files;
    }
    EXPECT_GE(files, 3) << target;
  }
}

}  // namespace
}  // namespace vex::pictures
