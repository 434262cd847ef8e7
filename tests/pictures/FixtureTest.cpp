// The sample pictures under tests/data/pictures were written by another
// program (ImageMagick), together with its own decoding as raw RGBA
// (<name>.rgba); lossless pictures must read to exactly those bytes.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kFolder = std::filesystem::path(VEXHOLD_TEST_DATA) / "pictures";

TEST(PictureFixtures, losslessPicturesMatchTheOtherDecoder) {
  struct Row {
    const char* name;
    int width, height;
    int tolerance;  // 16-bit samples with alpha may round either way
  };
  const Row rows[] = {
      {"small4.bmp", 12, 10, 0},  {"small8.bmp", 16, 12, 0},  {"small8rle.bmp", 16, 12, 0},
      {"small24.bmp", 12, 10, 0}, {"small32.bmp", 12, 10, 0}, {"small8.pcx", 16, 12, 0},
      {"small24.pcx", 12, 10, 0}, {"small.png", 12, 10, 0},   {"small-palette.png", 12, 10, 0},
      {"small16.png", 12, 10, 1},
  };
  for (const Row& r : rows) {
    const PictureResult result = readPicture(fileBytes(kFolder / r.name), r.name);
    ASSERT_TRUE(result.image) << r.name << ": " << result.error;
    EXPECT_EQ(result.image->width, r.width) << r.name;
    EXPECT_EQ(result.image->height, r.height) << r.name;
    const std::vector<std::uint8_t> expected = fileBytes(kFolder / (std::string(r.name) + ".rgba"));
    ASSERT_EQ(result.image->rgba.size(), expected.size()) << r.name;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      differing += std::abs(int{result.image->rgba[i]} - int{expected[i]}) > r.tolerance ? 1 : 0;
    }
    EXPECT_EQ(differing, 0u) << r.name;
  }
}

TEST(PictureFixtures, baselineAndProgressiveJpegRead) {
  for (const char* name : {"small.jpg", "small-progressive.jpg"}) {
    const PictureResult result = readPicture(fileBytes(kFolder / name), name);
    ASSERT_TRUE(result.image) << name << ": " << result.error;
    EXPECT_EQ(result.image->width, 24) << name;
    EXPECT_EQ(result.image->height, 16) << name;
    // Both start red at the top left.
    EXPECT_GT(result.image->rgba[0], 200) << name;
    EXPECT_LT(result.image->rgba[2], 60) << name;
  }
}

}  // namespace
}  // namespace vex::pictures
