// Tiling textures repeat without a visible seam: stepping across the picture's
// edge (last column to first, last row to first) changes the colour no more than
// a step between neighbouring columns or rows inside the picture does.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/art/ArtRunDirectory.h"

namespace vex::arttest {
namespace {

struct Steps {
  double wrap = 0.0;
  double largestInside = 0.0;
};

Steps columnSteps(const QImage& image) {
  Steps s;
  const int w = image.width();
  s.wrap = columnDifference(image, w - 1, image, 0);
  for (int x = 0; x + 1 < w; ++x)
    s.largestInside = std::max(s.largestInside, columnDifference(image, x, image, x + 1));
  return s;
}

Steps rowSteps(const QImage& image) {
  Steps s;
  const int h = image.height();
  s.wrap = rowDifference(image, h - 1, image, 0);
  for (int y = 0; y + 1 < h; ++y)
    s.largestInside = std::max(s.largestInside, rowDifference(image, y, image, y + 1));
  return s;
}

class TilingTexture : public ::testing::TestWithParam<std::string> {};

TEST_P(TilingTexture, acrossTheEdgeLooksLikeInside) {
  const QImage image = loadRunPicture(GetParam());
  ASSERT_FALSE(image.isNull()) << GetParam();
  const Steps columns = columnSteps(image);
  const Steps rows = rowSteps(image);
  // A little room for JPEG, whose blocks do not straddle the edge.
  EXPECT_LE(columns.wrap, columns.largestInside + 2.0) << GetParam() << " left/right";
  EXPECT_LE(rows.wrap, rows.largestInside + 2.0) << GetParam() << " top/bottom";
}

INSTANTIATE_TEST_SUITE_P(Textures, TilingTexture,
                         ::testing::Values("textures/muur.jpg", "textures/deur.jpg", "textures/2.jpg",
                                           "textures/floor.jpg"));

TEST(TextureTiling, aPictureThatDoesNotTileIsCaught) {
  // The story picture has sky at the top and sea at the bottom: its wrap step
  // must stand out, or the check above proves nothing.
  QImage image(QStringLiteral(":/window/story.jpg"));
  if (image.isNull()) image = loadRunPicture("textures/win.jpg");
  ASSERT_FALSE(image.isNull());
  image = image.convertToFormat(QImage::Format_RGB32);
  const Steps rows = rowSteps(image);
  EXPECT_GT(rows.wrap, rows.largestInside + 2.0);
}

}  // namespace
}  // namespace vex::arttest
