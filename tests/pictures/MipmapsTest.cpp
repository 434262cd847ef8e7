/*
 * Tests `halved`, which shrinks a picture to half its width and height. Each side is rounded down
 * but never drops below one. Each channel of an output pixel is the rounded mean of the 2 x 2
 * block it covers. A side of one counts its single row or column twice, and an odd last row or
 * column is dropped. The `picture` helper fills only red and `reds` reads red back in the same
 * row-by-row order. A pixel taken from the wrong place therefore shows in the list of reds, and
 * the other channels must stay 0, 0, 255. An empty picture, or one whose sides disagree with its
 * bytes, must give an empty 0-wide result.
 */
#include "pictures/Mipmaps.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "TestEncoders.h"

namespace vex::pictures {
namespace {

// Red given per pixel; green and blue black, alpha opaque, so a pixel read
// from the wrong place or a channel read from another shows in the reds.
Image picture(int width, int height, const std::vector<int>& red) {
  // Pixel (x, y) takes red[y * width + x], so `red` lists rows top to bottom and must hold width *
  // height values.
  return testing::makeImage(width, height, [&](int x, int y) {
    const auto r = static_cast<std::uint8_t>(red[static_cast<std::size_t>(y * width + x)]);
    return std::array<std::uint8_t, 4>{r, 0, 0, 255};
  });
}

std::vector<int> reds(const Image& image) {
  std::vector<int> out;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) out.push_back(testing::pixelAt(image, x, y)[0]);
  return out;
}

struct HalvingCase {
  const char* what;
  int width, height;
  std::vector<int> red;
  int halfWidth, halfHeight;
  std::vector<int> halfRed;
};

TEST(Mipmaps, eachPixelIsTheRoundedMeanOfThePixelsItCovers) {
  // Worked means: {0,0,0,1} is 0.25, which rounds to 0, and {0,0,1,1} is 0.5, which rounds up to
  // 1. In the 4 x 4 case the blocks are 0,4,4,0 → 2; 8,8,8,8 → 8; 16 x4 → 16; and 40,40,40,44 →
  // 41. In the 1 x 4 case 10,30 → 20 and 200,100 → 150. In the 3 x 3 case only 8,8,8,12 → 9 is
  // used.
  const std::vector<HalvingCase> cases = {
      {"2 x 2, the mean rounded down", 2, 2, {0, 0, 0, 1}, 1, 1, {0}},
      {"2 x 2, a half rounded up", 2, 2, {0, 0, 1, 1}, 1, 1, {1}},
      {"2 x 2, white stays white", 2, 2, {255, 255, 255, 255}, 1, 1, {255}},
      {"4 x 2, each half its own", 4, 2, {10, 20, 100, 200, 30, 40, 100, 200}, 2, 1, {25, 150}},
      {"2 x 4, each half its own", 2, 4, {10, 20, 30, 40, 100, 100, 200, 200}, 1, 2, {25, 150}},
      {"4 x 4, four blocks apart",
       4,
       4,
       {0, 4, 8, 8, 4, 0, 8, 8, 16, 16, 40, 40, 16, 16, 40, 44},
       2,
       2,
       {2, 8, 16, 41}},
      {"1 x 4, the column counted twice", 1, 4, {10, 30, 200, 100}, 1, 2, {20, 150}},
      {"4 x 1, the row counted twice", 4, 1, {10, 30, 200, 100}, 2, 1, {20, 150}},
      {"3 x 3, the last row and column left out", 3, 3, {8, 8, 255, 8, 12, 255, 255, 255, 255}, 1, 1, {9}},
      {"1 x 1 stays", 1, 1, {77}, 1, 1, {77}},
  };
  for (const HalvingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const Image half = halved(picture(c.width, c.height, c.red));
    ASSERT_EQ(half.width, c.halfWidth);
    ASSERT_EQ(half.height, c.halfHeight);
    // The whole RGBA buffer is compared, not just red, so green, blue and alpha must come through
    // as 0, 0, 255.
    EXPECT_EQ(half.rgba, picture(c.halfWidth, c.halfHeight, c.halfRed).rgba);
    EXPECT_EQ(reds(half), c.halfRed);
  }
}

TEST(Mipmaps, eachChannelIsMeantOnItsOwn) {
  // Per channel over the four pixels: red 0,4,8,12 → 6; green 100,100,104,104 → 102; blue
  // 200,0,200,0 → 100; alpha 40,40,44,44 → 42.
  const Image image{2, 2, {0, 100, 200, 40, 4, 100, 0, 40, 8, 104, 200, 44, 12, 104, 0, 44}};
  EXPECT_EQ(halved(image).rgba, (std::vector<std::uint8_t>{6, 102, 100, 42}));
}

TEST(Mipmaps, halvingAgainEndsAtOnePixelWithTheMeanOfAll) {
  // Both rows are equal, so every step's mean is exact. The sides go 8 x 2 → 4 x 1 (8,40,72,104) →
  // 2 x 1 (24,88) → 1 x 1 (56), and 56 is the mean of all sixteen.
  Image image = picture(8, 2, {0, 16, 32, 48, 64, 80, 96, 112, 0, 16, 32, 48, 64, 80, 96, 112});
  std::vector<std::pair<int, int>> sides;
  while (image.width > 1 || image.height > 1) {
    image = halved(image);
    sides.emplace_back(image.width, image.height);
  }
  EXPECT_EQ(sides, (std::vector<std::pair<int, int>>{{4, 1}, {2, 1}, {1, 1}}));
  EXPECT_EQ(reds(image), std::vector<int>{56});
}

TEST(Mipmaps, anEmptyOrMalformedPictureGivesNone) {
  Image tooShort = picture(2, 1, {1, 2});
  // Eight bytes hold two pixels, but the sides now claim four.
  tooShort.height = 2;  // sides saying more pixels than there are
  // A negative width, even with bytes present.
  Image negative{-2, 2, std::vector<std::uint8_t>(16, 0)};
  for (const Image& image : {Image{}, tooShort, negative}) {
    const Image half = halved(image);
    EXPECT_TRUE(half.rgba.empty());
    EXPECT_EQ(half.width, 0);
  }
}

}  // namespace
}  // namespace vex::pictures
