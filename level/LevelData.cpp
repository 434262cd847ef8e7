/*
 * Holds the out-of-line helpers for a level: its start values, the world geometry of grid cells,
 * floor altitudes, code checks and the wall segments of each piece. Columns run east from
 * -levelSize and rows run south from +levelSize, each cell kCellSize wide.
 */
#include "level/LevelData.h"

namespace vex {

// Only the enemy flags, the box positions and the start position are set; every other field keeps
// its value.
void resetToStartValues(LevelData& level) {
  level.hasZombie = false;
  level.hasSnake = false;
  level.hasChicken = false;
  for (Vec3& box : level.boxPos) {
    box.x = 1500;
    box.z = 1500;
  }
  level.startPos.x = 150;
  level.startPos.z = 150;
}

// With levelSize 250, row 1 and column 2 give west -50, east 50, north 150 and south 50;
// cellCentre of the same cell is (0, 0, 100).
CellRect cellRect(int row, int column, float levelSize) {
  const float west = -levelSize + kCellSize * static_cast<float>(column);
  const float north = levelSize - kCellSize * static_cast<float>(row);
  return {west, west + kCellSize, north - kCellSize, north};
}

Vec3 cellNorthWest(int row, int column, float levelSize) {
  const CellRect r = cellRect(row, column, levelSize);
  return {r.west, 0, r.north};
}

Vec3 cellCentre(int row, int column, float levelSize) {
  const CellRect r = cellRect(row, column, levelSize);
  return {r.west + 50, 0, r.north - 50};
}

float floorAltitude(int floorLevel) {
  switch (floorLevel) {
    case 1:
      return 30;
    case 2:
      return 60;
    case 3:
      return 80;
    default:
      return 0;
  }
}

bool isValidCellCode(int code) {
  // Codes 0..79 whose piece is 0..11 pass; 12, 32 and 80 fail.
  return code >= 0 && code < 80 && wallPieceOf(code) <= 11;
}

WallSegments wallSegmentsOf(int wallPiece) {
  switch (wallPiece) {
    case 1:
      return {.west = true};
    case 2:
      return {.north = true};
    case 3:
      return {.diagNwSe = true};
    case 4:
      return {.diagNeSw = true};
    case 5:
      return {.west = true, .diagNwSe = true};
    case 6:
      return {.north = true, .diagNeSw = true};
    case 7:
      return {.west = true, .diagNeSw = true};
    case 8:
      return {.west = true, .north = true};
    case 9:
      return {.west = true, .north = true, .diagNeSw = true};
    case 10:
      return {.west = true, .north = true, .diagNwSe = true};
    case 11:
      return {.north = true, .diagNwSe = true};
    default:
      return {};
  }
}

bool isValidStairCode(int code) {
  const int kind = stairKindOf(code);
  // Direction is code / 10, so code <= 36 keeps it at 0..3. Code 36 (East, kind 6) passes, while
  // 10 (kind 0) and 37 fail.
  return code > 0 && code <= 36 && kind >= 1 && kind <= 6;
}

}  // namespace vex
