#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "TestEncoders.h"
#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

using testing::Bytes;
using testing::pixelAt;
using Rgba = std::array<std::uint8_t, 4>;

struct PcxSpec {
  int width = 1;
  int height = 1;
  int planes = 1;
  int bytesPerLine = 2;
  int encoding = 1;
  Bytes data;               // already coded
  bool withPalette = true;  // 256 colours: index i is (i, 255 - i, 7)
};

Bytes makePcx(const PcxSpec& s) {
  Bytes b(128 + s.data.size(), 0);
  std::copy(s.data.begin(), s.data.end(), b.begin() + 128);
  b[0] = 0x0A;
  b[1] = 5;
  b[2] = static_cast<std::uint8_t>(s.encoding);
  b[3] = 8;
  const auto put16 = [&](std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  put16(4, 10);  // the picture's corner need not be at 0, 0
  put16(6, 20);
  put16(8, 10 + s.width - 1);
  put16(10, 20 + s.height - 1);
  b[65] = static_cast<std::uint8_t>(s.planes);
  put16(66, s.bytesPerLine);
  if (s.withPalette) {
    Bytes palette{0x0C};
    for (int i = 0; i < 256; ++i) {
      palette.push_back(static_cast<std::uint8_t>(i));
      palette.push_back(static_cast<std::uint8_t>(255 - i));
      palette.push_back(7);
    }
    b.insert(b.end(), palette.begin(), palette.end());
  }
  return b;
}

Rgba paletteColour(int index) {
  return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index), 7, 255};
}

TEST(PcxReader, palettisedWithRunsAcrossLines) {
  PcxSpec s;
  s.width = 3;
  s.height = 2;
  s.bytesPerLine = 4;
  // Line 0 is 5, 200, 200 and a padding byte; the run of three 9s fills that
  // padding and goes on into line 1; an empty run follows; a value of 0xC0 or
  // more must be coded as a run of one.
  s.data = {5, 0xC2, 200, 0xC3, 9, 0xC0, 1, 0xC1, 0xC5, 0};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  const Image& image = *result.image;
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(pixelAt(image, 0, 0), paletteColour(5));
  EXPECT_EQ(pixelAt(image, 1, 0), paletteColour(200));
  EXPECT_EQ(pixelAt(image, 2, 0), paletteColour(200));
  EXPECT_EQ(pixelAt(image, 0, 1), paletteColour(9));
  EXPECT_EQ(pixelAt(image, 1, 1), paletteColour(9));
  EXPECT_EQ(pixelAt(image, 2, 1), paletteColour(0xC5));
}

TEST(PcxReader, threePlanesGiveRgb) {
  PcxSpec s;
  s.width = 2;
  s.height = 1;
  s.planes = 3;
  s.bytesPerLine = 2;
  s.withPalette = false;
  s.data = {0xC2, 255, 10, 20, 0xC2, 128};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), (Rgba{255, 10, 128, 255}));
  EXPECT_EQ(pixelAt(*result.image, 1, 0), (Rgba{255, 20, 128, 255}));
}

TEST(PcxReader, plainStoredData) {
  PcxSpec s;
  s.width = 2;
  s.height = 1;
  s.encoding = 0;
  s.data = {0xC3, 4};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), paletteColour(0xC3));
  EXPECT_EQ(pixelAt(*result.image, 1, 0), paletteColour(4));
}

TEST(PcxReader, brokenFilesGiveMessages) {
  PcxSpec good;
  good.width = 2;
  good.height = 2;
  good.data = {0xC4, 1};
  ASSERT_TRUE(readPcx(makePcx(good)).image);

  struct Row {
    const char* name;
    Bytes bytes;
    std::string error;
  };
  std::vector<Row> rows;
  const Bytes goodBytes = makePcx(good);
  rows.push_back(
      {"header cut", Bytes(goodBytes.begin(), goodBytes.begin() + 100), "PCX file is cut off in its header"});
  PcxSpec s = good;
  s.withPalette = false;
  rows.push_back({"no palette", makePcx(s), "PCX palette is missing"});
  s = good;
  s.data = {0xC3, 1};
  rows.push_back({"data cut", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  s.data = {0xC4};
  rows.push_back({"run without value", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  s.width = 0;
  rows.push_back({"zero width", makePcx(s), "PCX picture has no pixels (0 x 2)"});
  s = good;
  s.height = -5;
  rows.push_back({"ends before it starts", makePcx(s), "PCX picture has no pixels (2 x -5)"});
  s = good;
  s.width = 9000;
  s.bytesPerLine = 9000;
  rows.push_back({"wide", makePcx(s), "PCX picture is too large (9000 x 2)"});
  s = good;
  s.width = 4000;
  s.height = 4000;
  s.bytesPerLine = 4000;
  rows.push_back({"sides claimed, no data", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  s.bytesPerLine = 1;
  rows.push_back({"short lines", makePcx(s), "PCX lines are shorter than the picture"});
  s = good;
  s.planes = 2;
  rows.push_back({"two planes", makePcx(s), "PCX with 8 bits in 2 planes is not supported"});
  s = good;
  s.encoding = 2;
  rows.push_back({"unknown coding", makePcx(s), "PCX encoding 2 is not supported"});
  Bytes notPcx = goodBytes;
  notPcx[0] = 0x0B;
  rows.push_back({"maker byte", notPcx, "Not a PCX file"});

  for (const Row& r : rows) {
    const PictureResult result = readPcx(r.bytes);
    EXPECT_FALSE(result.image) << r.name;
    EXPECT_EQ(result.error, r.error) << r.name;
  }
}

}  // namespace
}  // namespace vex::pictures
