/*
 * Builds the benchmark levels from the start values: an empty level with start and finish on the
 * first cell, and a full level. The full level gives every cell of its square grid a wall piece
 * and a floor height. It then spreads the stair, door, trigger and box slots over the grid by
 * modular arithmetic, so a given level size always gives the same layout.
 */
#include "BenchLevels.h"

#include <algorithm>

namespace vex::bench {

namespace {

// Cells along one side: twice levelSize over kCellSize, kept between 1 and kGridSide so that any
// size still indexes inside the grid.
int cellsPerSide(float levelSize) {
  return std::clamp(static_cast<int>(2 * levelSize / kCellSize), 1, kGridSide);
}

}  // namespace

LevelData emptyLevelOfSize(float levelSize) {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = levelSize;
  level.startPos = cellCentre(0, 0, levelSize);
  level.finishPos = cellCentre(0, 0, levelSize);
  return level;
}

LevelData wallsEverywhereLevel(float levelSize) {
  LevelData level = emptyLevelOfSize(levelSize);
  const int side = cellsPerSide(levelSize);
  for (int row = 0; row < side; ++row) {
    for (int column = 0; column < side; ++column) {
      // Floor heights change every two rows and every three columns; row 5, column 7 gives (2 + 2)
      // % 4 = 0.
      const int floorLevel = (row / 2 + column / 3) % 4;
      const int wallPiece = 1 + (row * 7 + column * 3) % 11;  // 1..11: always a wall
      level.grid[static_cast<std::size_t>(cellIndex(row, column))] = cellCode(floorLevel, wallPiece);
    }
  }
  // Stairs of every direction and kind spread over the grid, doors beside
  // them with their triggers one cell further.
  const int stairCodes[kStairSlots] = {1, 12, 23, 34, 5, 16, 26, 36};
  for (int i = 0; i < kStairSlots; ++i) {
    // Slot 3 on a 20-cell side lands at row 16, column 11, with its door at column 12 and its
    // trigger at row 17; the modulo wraps on small sides, where slots can share cells.
    const int row = (i * 5 + 1) % side;
    const int column = (i * 3 + 2) % side;
    const Vec3 corner = cellNorthWest(row, column, levelSize);
    const auto slot = static_cast<std::size_t>(i);
    level.stairX[slot] = corner.x;
    level.stairZ[slot] = corner.z;
    level.stairCode[slot] = stairCodes[i];
    level.doorPos[slot] = cellNorthWest(row, (column + 1) % side, levelSize);
    level.doorDir[slot] = 1 + i % 2;
    level.triggerPos[slot] = cellNorthWest((row + 1) % side, column, levelSize);
  }
  for (int i = 0; i < kBoxSlots; ++i)
    level.boxPos[static_cast<std::size_t>(i)] =
        cellNorthWest((i * 7 + 3) % side, (i * 5 + 4) % side, levelSize);
  // Start in the middle, finish in the far corner, so the way between them crosses the level.
  level.startPos = cellCentre(side / 2, side / 2, levelSize);
  level.finishPos = cellCentre(side - 1, side - 1, levelSize);
  return level;
}

}  // namespace vex::bench
