// The editor pictures show what the level holds: walls where they stand, the
// floor colour, the stair's colours and climbing direction, the door's line.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "tests/art/ArtRunDirectory.h"

namespace vex::arttest {
namespace {

// Expected floor colours for levels 0 to 3, matched by index to the letters w, g, o, r of
// kLetters.
const std::array<QRgb, 4> kFloor = {qRgb(236, 234, 226), qRgb(240, 208, 64), qRgb(238, 140, 40),
                                    qRgb(206, 48, 36)};
const std::string kLetters = "wgor";

// A pixel counts as wall ink only when all three channels are below 70; the red floor (206, 48,
// 36) escapes by its red channel alone.
bool isWallInk(QRgb p) {
  return qRed(p) < 70 && qGreen(p) < 70 && qBlue(p) < 70;
}

// One wall piece and the segments it must draw: the west edge, the north edge, the NW-SE diagonal
// (fall) and the SW-NE diagonal (rise).
struct CellCase {
  int piece;
  const char* name;  // with ? for the colour letter
  bool west, north, fall, rise;
};

// One row per wall piece of the table of cell codes.
constexpr std::array<CellCase, 12> kCells = {{
    {0, "0?", false, false, false, false},
    {1, "1 muur/1?a", true, false, false, false},
    {2, "1 muur/1?b", false, true, false, false},
    {3, "1 muur/1?e", false, false, true, false},
    {4, "1 muur/1?f", false, false, false, true},
    {5, "2 muur/2?a", true, false, true, false},
    {6, "2 muur/2?b", false, true, false, true},
    {7, "2 muur/2?c", true, false, false, true},
    {8, "2 muur/2?g", true, true, false, false},
    {9, "3 muur/3?a", true, true, false, true},
    {10, "3 muur/3?b", true, true, true, false},
    {11, "2 muur/2?d", false, true, true, false},
}};

// The empty piece on level 0 has no letter and is menu/0.bmp; every other case replaces ? with the
// level's letter, so piece 5 on level 2 gives "menu/2 muur/2oa.bmp".
std::string cellPath(const CellCase& c, int level) {
  std::string name = c.name;
  if (c.piece == 0 && level == 0) return "menu/0.bmp";
  name[name.find('?')] = kLetters[static_cast<std::size_t>(level)];
  return "menu/" + name + ".bmp";
}

TEST(EditorPictures, eachCellShowsItsWallSegmentsOnItsFloorColour) {
  for (int level = 0; level < 4; ++level) {
    for (const CellCase& c : kCells) {
      const std::string path = cellPath(c, level);
      const QImage image = loadRunPicture(path);
      ASSERT_FALSE(image.isNull()) << path;
      // Sample points chosen on one segment each, clear of the others.
      EXPECT_EQ(isWallInk(image.pixel(3, 60)), c.west) << path << " west edge";
      EXPECT_EQ(isWallInk(image.pixel(60, 3)), c.north) << path << " north edge";
      // (70, 70) lies on the line y = x and (70, 30) on y = 100 - x, so each diagonal is tested at
      // a point of its own, away from both edges.
      EXPECT_EQ(isWallInk(image.pixel(70, 70)), c.fall) << path << " NW-SE diagonal";
      EXPECT_EQ(isWallInk(image.pixel(70, 30)), c.rise) << path << " SW-NE diagonal";
      // Nothing on the east or south edge: those belong to the neighbours.
      EXPECT_FALSE(isWallInk(image.pixel(97, 40))) << path << " east edge";
      EXPECT_FALSE(isWallInk(image.pixel(40, 97))) << path << " south edge";
      // (80, 55) lies off every segment, so it must show the level's floor colour to within a
      // distance of 20.
      EXPECT_LT(colourDistance(image.pixel(80, 55), kFloor[static_cast<std::size_t>(level)]), 20.0)
          << path << " floor colour";
    }
  }
}

// One set of stair pictures joining two floor levels; low and high index kFloor.
struct StairCase {
  const char* prefix;
  int low, high;  // floor levels joined
};

constexpr std::array<StairCase, 6> kStairs = {{{"trap1w", 0, 1},
                                               {"trap1g", 1, 2},
                                               {"trap1o", 2, 3},
                                               {"trap2w", 0, 2},
                                               {"trap2g", 1, 3},
                                               {"trap4r", 0, 3}}};

struct DirectionCase {
  const char* word;
  // Fractions of the picture where the foot and the top of the stair are sampled.
  double footX, footY, topX, topY;
};

// For "boven" the foot is sampled near the bottom-left and the top near the top-left, so the stair
// climbs toward the top of the picture; "Links" puts its foot at the right (0.9) and its top at
// the left (0.1).
constexpr std::array<DirectionCase, 4> kDirections = {{{"boven", 0.08, 0.92, 0.08, 0.08},
                                                       {"Onder", 0.08, 0.08, 0.08, 0.92},
                                                       {"Links", 0.9, 0.08, 0.1, 0.08},
                                                       {"Rechts", 0.1, 0.08, 0.9, 0.08}}};

TEST(EditorPictures, stairsShowTheLowerColourAtTheFootAndTheHigherWhereTheyClimbTo) {
  for (const StairCase& s : kStairs) {
    for (const DirectionCase& d : kDirections) {
      const std::string path = std::string("menu/trap/") + s.prefix + d.word + ".bmp";
      const QImage image = loadRunPicture(path);
      ASSERT_FALSE(image.isNull()) << path;
      // The fractions scale with the picture, so the same case works at any size: 0.92 of a height
      // of 40 gives row 36.
      auto at = [&](double fx, double fy) {
        return image.pixel(static_cast<int>(fx * image.width()), static_cast<int>(fy * image.height()));
      };
      EXPECT_LT(colourDistance(at(d.footX, d.footY), kFloor[static_cast<std::size_t>(s.low)]), 24.0)
          << path << " foot";
      EXPECT_LT(colourDistance(at(d.topX, d.topY), kFloor[static_cast<std::size_t>(s.high)]), 24.0)
          << path << " top";
    }
  }
}

// The arrow's head is wider than its shaft: along the climbing axis, the dark
// width near the far end is larger than near the foot.
int darkRun(const QImage& image, int fixed, bool alongRows) {
  // Counts every ink pixel along one row (alongRows) or one column, whether or not they touch;
  // fixed picks which row or column.
  int run = 0;
  const int n = alongRows ? image.width() : image.height();
  for (int k = 0; k < n; ++k) {
    const QRgb p = alongRows ? image.pixel(k, fixed) : image.pixel(fixed, k);
    if (isWallInk(p)) ++run;
  }
  return run;
}

TEST(EditorPictures, stairArrowsPointTheClimbingWay) {
  for (const StairCase& s : kStairs) {
    const std::string base = std::string("menu/trap/") + s.prefix;
    const QImage up = loadRunPicture(base + "boven.bmp");
    const QImage down = loadRunPicture(base + "Onder.bmp");
    const QImage left = loadRunPicture(base + "Links.bmp");
    const QImage right = loadRunPicture(base + "Rechts.bmp");
    ASSERT_FALSE(up.isNull() || down.isNull() || left.isNull() || right.isNull()) << base;
    const int h = up.height(), w = up.width();
    // An up arrow has its head at the top, so the row at 30% of the height must hold more ink than
    // the row at 70% through the shaft; the other three mirror this. h and w come from the up
    // picture and are used for all four.
    EXPECT_GT(darkRun(up, h * 30 / 100, true), darkRun(up, h * 70 / 100, true)) << base << "boven";
    EXPECT_GT(darkRun(down, h * 70 / 100, true), darkRun(down, h * 30 / 100, true)) << base << "Onder";
    EXPECT_GT(darkRun(left, w * 35 / 100, false), darkRun(left, w * 70 / 100, false)) << base << "Links";
    EXPECT_GT(darkRun(right, w * 65 / 100, false), darkRun(right, w * 30 / 100, false)) << base << "Rechts";
  }
}

TEST(EditorPictures, doorPicturesShowTheDoorsLine) {
  const QImage horizontal = loadRunPicture("menu/deurhori.bmp");
  const QImage vertical = loadRunPicture("menu/deurvert.bmp");
  ASSERT_FALSE(horizontal.isNull() || vertical.isNull());
  // The background is taken at (50, 20), away from the horizontal door's line, and serves for both
  // pictures.
  const QRgb background = horizontal.pixel(50, 20);
  // Across the middle east-west for the horizontal door, north-south for the vertical.
  for (int k : {25, 35, 65, 75}) {
    // Row 44 and column 44 lie on the doors' lines and must differ from the background by more
    // than 60; rows and columns 15 and 85 lie off them and must stay within 10.
    EXPECT_GT(colourDistance(horizontal.pixel(k, 44), background), 60.0) << "horizontal at x " << k;
    EXPECT_LT(colourDistance(horizontal.pixel(k, 15), background), 10.0) << "horizontal off the line";
    EXPECT_LT(colourDistance(horizontal.pixel(k, 85), background), 10.0) << "horizontal off the line";
    EXPECT_GT(colourDistance(vertical.pixel(44, k), background), 60.0) << "vertical at y " << k;
    EXPECT_LT(colourDistance(vertical.pixel(15, k), background), 10.0) << "vertical off the line";
    EXPECT_LT(colourDistance(vertical.pixel(85, k), background), 10.0) << "vertical off the line";
  }
}

}  // namespace
}  // namespace vex::arttest
