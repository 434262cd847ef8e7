// The painting tables: click zones, placing and removing walls, raising and
// lowering, and the picture of every cell code.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "editor/PaintingRules.h"
#include "level/CellPictures.h"

namespace vex {
namespace {

// One point on a cell and the zone clickZoneOf must give for it.
struct ZoneCase {
  int x, y;
  ClickZone zone;
};

// Read from the cases: TopBand is x 16 to 49 with y 0 to 14, and LeftBand is the same with x and y
// swapped. Interior needs both x and y to be at least 18. Points such as (15, 40), (17, 30) or
// (16, 16) give None.
TEST(ClickZone, bandsStopAt15AndTheInteriorStartsAfter17) {
  const std::vector<ZoneCase> cases{
      {16, 0, ClickZone::TopBand},   {49, 14, ClickZone::TopBand},  {16, 14, ClickZone::TopBand},
      {15, 0, ClickZone::None},      {16, 15, ClickZone::None},     {0, 16, ClickZone::LeftBand},
      {14, 49, ClickZone::LeftBand}, {14, 16, ClickZone::LeftBand}, {0, 15, ClickZone::None},
      {15, 16, ClickZone::None},     {18, 18, ClickZone::Interior}, {49, 49, ClickZone::Interior},
      {17, 30, ClickZone::None},     {30, 17, ClickZone::None},     {0, 0, ClickZone::None},
      {15, 15, ClickZone::None},     {16, 16, ClickZone::None},     {17, 17, ClickZone::None},
      {15, 40, ClickZone::None},     {40, 15, ClickZone::None},
  };
  for (const ZoneCase& c : cases) EXPECT_EQ(clickZoneOf(c.x, c.y), c.zone) << "at " << c.x << "," << c.y;
}

using CodeMap = std::map<int, int>;

// Every listed row, and every other code from 0 to 79 left alone.
void expectTable(int (*rule)(int, ClickZone), ClickZone zone, const CodeMap& rows) {
  for (int code = 0; code < 80; ++code) {
    const auto row = rows.find(code);
    const int expected = row != rows.end() ? row->second : code;
    EXPECT_EQ(rule(code, zone), expected) << "code " << code;
  }
}

TEST(PlaceWall, topBandAddsTheNorthWall) {
  // Example: 0, a plain cell, becomes 2; 1, which has the west wall, becomes 8 with both walls.
  expectTable(placeWall, ClickZone::TopBand, {{0, 2}, {1, 8}, {3, 11}, {4, 6}, {5, 10}, {7, 9}});
}

TEST(PlaceWall, leftBandAddsTheWestWall) {
  expectTable(placeWall, ClickZone::LeftBand, {{0, 1}, {2, 8}, {3, 5}, {4, 7}, {6, 9}, {11, 10}});
}

// The codes pair up: 3 and 4 swap, as do 5 and 7, 6 and 11, and 9 and 10. A second interior click
// therefore turns the diagonal instead of adding another.
TEST(PlaceWall, interiorAddsADiagonalOrTurnsIt) {
  expectTable(
      placeWall, ClickZone::Interior,
      {{0, 3}, {1, 7}, {2, 11}, {8, 9}, {3, 4}, {4, 3}, {5, 7}, {7, 5}, {6, 11}, {11, 6}, {9, 10}, {10, 9}});
}

TEST(PlaceWall, outsideEveryZoneNothingChanges) {
  expectTable(placeWall, ClickZone::None, {});
}

TEST(RemoveWall, topBandRemovesTheNorthWall) {
  expectTable(removeWall, ClickZone::TopBand, {{2, 0}, {8, 1}, {11, 3}, {6, 4}, {10, 5}, {9, 7}});
}

TEST(RemoveWall, leftBandRemovesTheWestWall) {
  expectTable(removeWall, ClickZone::LeftBand, {{1, 0}, {8, 2}, {5, 3}, {7, 4}, {9, 6}, {10, 11}});
}

// An interior click removes the diagonal in either of its two turns; for example, both 9 and 10
// give 8.
TEST(RemoveWall, interiorRemovesTheDiagonal) {
  expectTable(removeWall, ClickZone::Interior,
              {{11, 2}, {10, 8}, {9, 8}, {7, 1}, {6, 2}, {5, 1}, {4, 0}, {3, 0}});
}

TEST(RemoveWall, outsideEveryZoneNothingChanges) {
  expectTable(removeWall, ClickZone::None, {});
}

// Traced: 0 gains the north wall and becomes 2, the west wall gives 8, a diagonal gives 9, turning
// it gives 10, and turning again gives 9.
TEST(PlaceWall, topLeftInteriorThenTurningTheDiagonal) {
  int code = 0;
  code = placeWall(code, ClickZone::TopBand);
  EXPECT_EQ(code, 2);
  code = placeWall(code, ClickZone::LeftBand);
  EXPECT_EQ(code, 8);
  code = placeWall(code, ClickZone::Interior);
  EXPECT_EQ(code, 9);
  code = placeWall(code, ClickZone::Interior);
  EXPECT_EQ(code, 10);
  EXPECT_EQ(placeWall(code, ClickZone::Interior), 9);
}

// Code 10 holds three segments, and each zone removes only its own, leaving 5, 11 or 8.
TEST(RemoveWall, fromTenEachZoneTakesItsOwnSegment) {
  EXPECT_EQ(removeWall(10, ClickZone::TopBand), 5);
  EXPECT_EQ(removeWall(10, ClickZone::LeftBand), 11);
  EXPECT_EQ(removeWall(10, ClickZone::Interior), 8);
}

// A code is 20 × floor + piece, with floors 0 to 3 running from white to red and pieces 0 to 11.
// Raising adds 20, so 27 becomes 47, and red codes 60 to 71 stay as they are.
TEST(RaiseFloor, everyFloorBelowRedGoesUpOneAndKeepsItsWalls) {
  for (int floor = 0; floor < 4; ++floor)
    for (int piece = 0; piece <= 11; ++piece) {
      const int code = 20 * floor + piece;
      EXPECT_EQ(raiseFloor(code), floor < 3 ? code + 20 : code) << "code " << code;
    }
}

// The mirror of raising: 47 becomes 27, and white codes 0 to 11 stay.
TEST(LowerFloor, everyFloorAboveWhiteGoesDownOneAndKeepsItsWalls) {
  for (int floor = 0; floor < 4; ++floor)
    for (int piece = 0; piece <= 11; ++piece) {
      const int code = 20 * floor + piece;
      EXPECT_EQ(lowerFloor(code), floor > 0 ? code - 20 : code) << "code " << code;
    }
}

TEST(CellPictures, everyCodeHasItsPicture) {
  // The white pictures; other floors replace the letter w by g, o or r.
  const std::vector<std::string> white{"menu/0.bmp",          "menu/1 muur/1wa.bmp", "menu/1 muur/1wb.bmp",
                                       "menu/1 muur/1we.bmp", "menu/1 muur/1wf.bmp", "menu/2 muur/2wa.bmp",
                                       "menu/2 muur/2wb.bmp", "menu/2 muur/2wc.bmp", "menu/2 muur/2wg.bmp",
                                       "menu/3 muur/3wa.bmp", "menu/3 muur/3wb.bmp", "menu/2 muur/2wd.bmp"};
  // Piece 0 has no floor letter in its name, so each floor gets its own plain picture.
  const std::string plain[4]{"menu/0.bmp", "menu/0g.bmp", "menu/0o.bmp", "menu/0r.bmp"};
  const char letters[4]{'w', 'g', 'o', 'r'};
  for (int floor = 0; floor < 4; ++floor)
    for (int piece = 0; piece <= 11; ++piece) {
      std::string expected = white[piece];
      // Index 13 is the w in "menu/1 muur/1wa.bmp". For example, code 48 (floor 2, piece 8)
      // becomes "menu/2 muur/2og.bmp".
      if (piece == 0)
        expected = plain[floor];
      else
        expected[13] = letters[floor];
      EXPECT_EQ(cellPicturePath(20 * floor + piece), expected);
    }
}

TEST(CellPictures, examplesOfTheLevelModel) {
  EXPECT_EQ(cellPicturePath(21), "menu/1 muur/1ga.bmp");
  EXPECT_EQ(cellPicturePath(71), "menu/2 muur/2rd.bmp");
  EXPECT_EQ(cellPicturePath(48), "menu/2 muur/2og.bmp");
  EXPECT_EQ(cellPicturePath(63), "menu/1 muur/1re.bmp");
  EXPECT_EQ(cellPicturePath(40), "menu/0o.bmp");
}

}  // namespace
}  // namespace vex
