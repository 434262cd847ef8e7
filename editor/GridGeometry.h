#pragma once
// From a cell of the editor grid to canvas pixels and world positions. The
// canvas does not move when the window scrolls, so neither do the world
// positions computed from it.

#include "editor/EditorView.h"

namespace vex {

inline constexpr bool isCellNumber(int cellNumber) {
  return cellNumber >= 1 && cellNumber <= kCellCount;
}

struct CanvasPos {
  int x = 0;
  int y = 0;
  friend bool operator==(const CanvasPos&, const CanvasPos&) = default;
};

// Top-left canvas pixel of cell 1..400: (50 * column, 50 * row).
CanvasPos cellCanvasPos(int cellNumber);

struct WorldXZ {
  float x = 0;
  float z = 0;
  friend bool operator==(const WorldXZ&, const WorldXZ&) = default;
};

// Centre of the cell, where start, finish and spawns are stored.
WorldXZ cellCentreAt(int cellNumber, float halfExtent);
// North-west corner of the cell, where stairs, boxes, doors and triggers are stored.
WorldXZ cellCornerAt(int cellNumber, float halfExtent);

}  // namespace vex
