/*
 * Converts between cell numbers, canvas pixels, world positions and zoomed view pixels. Cell
 * numbers run 1..400 row by row, and cellCanvasPos is the base every other conversion builds on.
 * Clicks go from view to grid pixels through gridPixelAt and gridPointAt, which floor; drawing
 * goes from grid to view pixels through viewPixelOf and viewRectOf, which take the ceiling; this
 * pairing puts a drawn pixel exactly where a click changes it. The zoom helpers clamp to 25..200
 * %, step through kZoomSteps, fit an area to the viewport, and keep the point under the pointer in
 * place while zooming.
 */
#include "editor/GridGeometry.h"

#include <algorithm>
#include <cmath>

namespace vex {

CanvasPos cellCanvasPos(int cellNumber) {
  const int index = cellNumber - 1;
  // Example: cell 23 is index 22, so column 2 and row 1, giving (100, 50).
  return {kCellPixels * (index % kGridSide), kCellPixels * (index / kGridSide)};
}

// One canvas pixel is two world units. The sums are taken wider than the
// stored float and rounded once, as the level has always been written.
WorldXZ cellCentreAt(int cellNumber, float halfExtent) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  const double h = halfExtent;
  // Example: cell 23 with halfExtent 500 gives x = 200 - 500 + 50 = -250 and z = 500 - 100 - 50 =
  // 350.
  return {static_cast<float>(2 * p.x - h + 50), static_cast<float>(h - 2 * p.y - 50)};
}

WorldXZ cellCornerAt(int cellNumber, float halfExtent) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  const double h = halfExtent;
  return {static_cast<float>(2 * p.x - h), static_cast<float>(h - 2 * p.y)};
}

// Positions far off the canvas are held to a range where the sums stay exact.
constexpr double kFarOff = 1e6;

int gridPixelAt(double viewPixel, int zoomPercent) {
  const double v = std::clamp(viewPixel, -kFarOff, kFarOff);
  // floor, not truncation, so a view position of -0.5 gives grid pixel -1, which gridPointAt
  // rejects instead of folding it into column 0.
  return static_cast<int>(std::floor(v * 100.0 / clampZoom(zoomPercent)));
}

int viewPixelOf(int gridPixel, int zoomPercent) {
  // Widened to long long so the product cannot overflow int.
  const long long n = static_cast<long long>(gridPixel) * clampZoom(zoomPercent);
  // Integer ceiling of n / 100 for either sign.
  return static_cast<int>(n >= 0 ? (n + 99) / 100 : -((-n) / 100));
}

PixelRect viewRectOf(PixelRect grid, int zoomPercent) {
  const int left = viewPixelOf(grid.left, zoomPercent);
  const int top = viewPixelOf(grid.top, zoomPercent);
  // Width and height come from the scaled far edges, not from the scaled sizes, so two rectangles
  // that touch in grid pixels touch in view pixels, with no gap or overlap.
  return {left, top, viewPixelOf(grid.left + grid.width, zoomPercent) - left,
          viewPixelOf(grid.top + grid.height, zoomPercent) - top};
}

PixelRect cellGridRect(int cellNumber) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  return {p.x, p.y, kCellPixels, kCellPixels};
}

GridPoint gridPointAt(double viewX, double viewY, int zoomPercent) {
  const int x = gridPixelAt(viewX, zoomPercent);
  const int y = gridPixelAt(viewY, zoomPercent);
  constexpr int kGridPixels = kGridSide * kCellPixels;
  if (x < 0 || y < 0 || x >= kGridPixels || y >= kGridPixels) return {};
  const int column = x / kCellPixels;
  const int row = y / kCellPixels;
  // Example: grid pixel (120, 60) is column 2, row 1, so cell 23 at (20, 10) inside it.
  return {row * kGridSide + column + 1, x - column * kCellPixels, y - row * kCellPixels};
}

GridPoint gridPointInViewport(double x, double y, ScrollOffset scroll, int zoomPercent) {
  // The scroll is in view pixels, so it is added before converting.
  return gridPointAt(x + scroll.x, y + scroll.y, zoomPercent);
}

int clampZoom(int percent) {
  return std::clamp(percent, kMinZoomPercent, kMaxZoomPercent);
}

int zoomedIn(int percent) {
  // A zoom between steps after a fit moves to the neighbouring step: 80 goes to 90 here and to 75
  // in zoomedOut.
  for (const int step : kZoomSteps)
    if (step > percent) return step;
  return kMaxZoomPercent;
}

int zoomedOut(int percent) {
  for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
    if (*step < percent) return *step;
  return kMinZoomPercent;
}

int fitZoom(int areaPixels, int viewportWidth, int viewportHeight) {
  const int room = std::min(viewportWidth, viewportHeight) - 2 * kFitMargin;
  // Example: area 1000 in a 600 x 800 viewport leaves room 584, giving 58 %. An area that fits at
  // 100 % is never enlarged.
  if (areaPixels <= 0 || room >= areaPixels) return 100;
  if (room <= 0) return kMinZoomPercent;
  return clampZoom(static_cast<int>(static_cast<long long>(room) * 100 / areaPixels));
}

ScrollOffset scrollKeeping(double x, double y, ScrollOffset scroll, int fromPercent, int toPercent) {
  const double scale = static_cast<double>(clampZoom(toPercent)) / clampZoom(fromPercent);
  const auto keep = [scale](double at, int offset) {
    // The point sits (at + offset) view pixels into the canvas; after the zoom it sits that times
    // scale, and the new scroll subtracts at. Example: at 100, scroll 0, 100 to 200 % gives 100.
    const double scrolled = std::clamp((at + offset) * scale - at, 0.0, kFarOff);
    return static_cast<int>(std::lround(scrolled));
  };
  return {keep(x, scroll.x), keep(y, scroll.y)};
}

}  // namespace vex
