/*
 * Checks the plain helpers of LevelData, which need neither a game nor a file. It covers the start
 * values, the corner and centre of a cell, which cell codes are valid, and how cell codes split
 * into wall pieces and floor levels. It also covers how stair codes split into a direction and a
 * kind.
 */
#include "level/LevelData.h"

#include <gtest/gtest.h>

namespace vex {
namespace {

TEST(LevelData, startValuesParkBoxesOutsideAndStartAt150) {
  LevelData level;
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  // The enemy flags are set first so that resetToStartValues can be seen to clear them.
  resetToStartValues(level);
  EXPECT_FALSE(level.hasZombie || level.hasSnake || level.hasChicken);
  for (const Vec3& box : level.boxPos) EXPECT_EQ(box, (Vec3{1500, 0, 1500}));
  EXPECT_EQ(level.startPos, (Vec3{150, 0, 150}));
  EXPECT_EQ(level.levelSize, 0.0f);
}

struct CellCase {
  int row, column;
  float size;
  Vec3 northWest, centre;
};

TEST(LevelData, cellCornersAndCentres) {
  // For cell (4, 4) at size 250, the north-west corner is x = -250 + 4·100 = 150, z = 250 - 4·100
  // = -150. The centre adds (50, 0, -50) to that corner.
  const CellCase cases[] = {
      {0, 0, 1000, {-1000, 0, 1000}, {-950, 0, 950}},
      {19, 19, 1000, {900, 0, -900}, {950, 0, -950}},
      {4, 4, 250, {150, 0, -150}, {200, 0, -200}},
      {7, 0, 250, {-250, 0, -450}, {-200, 0, -500}},
  };
  for (const CellCase& c : cases) {
    EXPECT_EQ(cellNorthWest(c.row, c.column, c.size), c.northWest) << c.row << "," << c.column;
    EXPECT_EQ(cellCentre(c.row, c.column, c.size), c.centre) << c.row << "," << c.column;
  }
}

TEST(LevelData, exactlyFortyEightCellCodesAreValid) {
  int valid = 0;
  // 48 codes out of the 105 from -5 to 99 are valid. Negative codes are counted too.
  for (int code = -5; code < 100; ++code) valid += isValidCellCode(code) ? 1 : 0;
  EXPECT_EQ(valid, 48);
  EXPECT_TRUE(isValidCellCode(71));
  EXPECT_FALSE(isValidCellCode(12));
  EXPECT_FALSE(isValidCellCode(80));
}

TEST(LevelData, wallPiecesNameTheirSegments) {
  struct Row {
    int piece;
    WallSegments segments;
  };
  const Row rows[] = {
      {0, {}},
      {1, {.west = true}},
      {2, {.north = true}},
      {3, {.diagNwSe = true}},
      {4, {.diagNeSw = true}},
      {5, {.west = true, .diagNwSe = true}},
      {6, {.north = true, .diagNeSw = true}},
      {7, {.west = true, .diagNeSw = true}},
      {8, {.west = true, .north = true}},
      {9, {.west = true, .north = true, .diagNeSw = true}},
      {10, {.west = true, .north = true, .diagNwSe = true}},
      {11, {.north = true, .diagNwSe = true}},
      {12, {}},
  };
  // Pieces 0 and 12 name no segment. Code 48 holds piece 8, which is the west and north walls, at
  // floor level 2.
  for (const Row& r : rows) EXPECT_EQ(wallSegmentsOf(r.piece), r.segments) << r.piece;
  EXPECT_EQ(wallPieceOf(48), 8);
  EXPECT_EQ(floorLevelOf(48), 2);
}

TEST(LevelData, stairCodesSplitIntoDirectionAndKind) {
  EXPECT_EQ(stairDirectionOf(26), 2);
  EXPECT_EQ(stairKindOf(26), 6);
  EXPECT_TRUE(isValidStairCode(36));
  EXPECT_FALSE(isValidStairCode(0));
  // 7 has kind 7 in direction 0, and 37 has kind 7 in direction 3. Only kinds 1 to 6 with
  // directions 0 to 3 appear in the world stair table.
  EXPECT_FALSE(isValidStairCode(7));
  EXPECT_FALSE(isValidStairCode(37));
}

}  // namespace
}  // namespace vex
