#pragma once
// From a cell of the editor grid to canvas pixels and world positions. The
// canvas does not move when the window scrolls, so neither do the world
// positions computed from it.

#include <array>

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

// --- the grid at a zoom ----------------------------------------------------
// The grid window draws the canvas at a zoom, in percent. Grid pixels are
// canvas pixels at 100 % (a cell is 50 of them); view pixels are the ones
// drawn at the zoom. Every click and hover goes from view pixels to grid
// pixels here, and every cell, marker, mark and highlight from grid pixels
// to view pixels, so what is drawn under the pointer is what a click there
// changes.

inline constexpr int kMinZoomPercent = 25;
inline constexpr int kMaxZoomPercent = 200;
// The steps of Ctrl++ and Ctrl+-, and of the wheel.
inline constexpr std::array<int, 10> kZoomSteps{25, 33, 50, 67, 75, 90, 100, 125, 150, 200};

// The grid pixel under a view position, floor(view / zoom): a position on a
// view pixel's top-left corner lands on the grid pixel that pixel starts
// with, so a position scaled with the zoom lands on the same grid pixel.
int gridPixelAt(double viewPixel, int zoomPercent);
// The first view pixel whose grid pixel is `gridPixel` or beyond,
// ceil(grid * zoom). gridPixelAt(v) >= g exactly when v >= viewPixelOf(g).
int viewPixelOf(int gridPixel, int zoomPercent);

struct PixelRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The view pixels that show the grid pixels of `grid`: exactly those whose
// grid pixel lies inside it. Neighbouring rectangles stay neighbours.
PixelRect viewRectOf(PixelRect grid, int zoomPercent);
// A cell's 50 x 50 grid pixels.
PixelRect cellGridRect(int cellNumber);

// The cell under a point and the point inside it in the cell's own grid
// pixels (0..49); cellNumber 0 off the 20 x 20 grid.
struct GridPoint {
  int cellNumber = 0;
  int x = 0;
  int y = 0;
  friend bool operator==(const GridPoint&, const GridPoint&) = default;
};

// A view position on the canvas (its top-left corner is 0, 0).
GridPoint gridPointAt(double viewX, double viewY, int zoomPercent);

// How far the canvas is scrolled: the view pixel at the viewport's top-left.
struct ScrollOffset {
  int x = 0;
  int y = 0;
  friend bool operator==(const ScrollOffset&, const ScrollOffset&) = default;
};

// A position in the viewport, the visible part of the scrolled canvas.
GridPoint gridPointInViewport(double x, double y, ScrollOffset scroll, int zoomPercent);

// The zoom of the next step up or down from `percent` (which may lie
// between steps, after a fit); the same at the ends.
int zoomedIn(int percent);
int zoomedOut(int percent);
int clampZoom(int percent);

// Empty view pixels left around a fitted area, so its frame is in view.
inline constexpr int kFitMargin = 8;
// The largest zoom that shows a square area of `areaPixels` grid pixels,
// with the margin on each side, in a viewport; 100 when it fits at 100 %,
// never more, and never below kMinZoomPercent.
int fitZoom(int areaPixels, int viewportWidth, int viewportHeight);

// The scroll after a zoom change that keeps the grid pixel under the
// viewport position (x, y) under it; never negative (the scroll bars clamp
// the far end).
ScrollOffset scrollKeeping(double x, double y, ScrollOffset scroll, int fromPercent, int toPercent);

}  // namespace vex
