#include "editor/GridGeometry.h"

namespace vex {

CanvasPos cellCanvasPos(int cellNumber) {
  const int index = cellNumber - 1;
  return {kCellPixels * (index % kGridSide), kCellPixels * (index / kGridSide)};
}

// One canvas pixel is two world units. The sums are taken wider than the
// stored float and rounded once, as the level has always been written.
WorldXZ cellCentreAt(int cellNumber, float halfExtent) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  const double h = halfExtent;
  return {static_cast<float>(2 * p.x - h + 50), static_cast<float>(h - 2 * p.y - 50)};
}

WorldXZ cellCornerAt(int cellNumber, float halfExtent) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  const double h = halfExtent;
  return {static_cast<float>(2 * p.x - h), static_cast<float>(h - 2 * p.y)};
}

}  // namespace vex
