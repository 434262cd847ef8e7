#pragma once
// Grid pixels as the view pixels that show them at a zoom, as a Qt rectangle.

#include <QRect>

#include "editor/GridGeometry.h"

namespace vex {

inline QRect viewRect(PixelRect grid, int zoomPercent) {
  const PixelRect r = viewRectOf(grid, zoomPercent);
  return {r.left, r.top, r.width, r.height};
}

}  // namespace vex
