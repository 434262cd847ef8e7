/*
 * Decides which of a level's slots hold an object, finds free slots, and maps world positions and
 * markers back to cells. Emptiness is read from the stored values: a stair or door slot that is
 * zero everywhere is free, and a box at kUnplacedBox is not placed. placeCentreMarker and
 * placeCornerMarker turn world positions into marker canvas positions through canvasPixel, and
 * markerCell reads a cell back from a marker's position.
 */
#include "editor/LevelObjects.h"

#include <algorithm>
#include <cmath>

namespace vex {

namespace {

bool atOrigin(float x, float z) {
  return x == 0 && z == 0;
}

// One canvas pixel is two world units; the canvas origin is the level's
// north-west corner.
int canvasPixel(double worldOffset, int low, int high) {
  // A non-finite offset goes to the low end, just off the canvas's left or top edge.
  if (!std::isfinite(worldOffset)) return low;
  return static_cast<int>(
      std::clamp(std::floor(worldOffset / 2), static_cast<double>(low), static_cast<double>(high)));
}

void placeMarker(MarkerView& marker, float x, float z, float halfExtent, int dx, int dy) {
  const double h = halfExtent;
  marker.left = canvasPixel(x + h, -kCellPixels, kCanvasWidth) + dx;
  // World z grows upward while canvas y grows downward, hence h - z.
  marker.top = canvasPixel(h - z, -kCellPixels, kCanvasHeight) + dy;
}

}  // namespace

bool stairSlotUsed(const LevelData& level, int slot) {
  // A stair with code 0 stored exactly at (0, 0) counts as free.
  return level.stairCode[slot] != 0 || !atOrigin(level.stairX[slot], level.stairZ[slot]);
}

bool doorSlotUsed(const LevelData& level, int slot) {
  return level.doorDir[slot] != 0 || !atOrigin(level.doorPos[slot].x, level.doorPos[slot].z) ||
         !atOrigin(level.triggerPos[slot].x, level.triggerPos[slot].z);
}

bool boxPlaced(const LevelData& level, int slot) {
  return level.boxPos[slot].x != kUnplacedBox || level.boxPos[slot].z != kUnplacedBox;
}

int firstFreeStair(const LevelData& level) {
  for (int slot = 0; slot < kStairSlots; ++slot)
    if (!stairSlotUsed(level, slot)) return slot;
  return -1;
}

int firstFreeDoor(const LevelData& level) {
  for (int slot = 0; slot < kDoorSlots; ++slot)
    if (!doorSlotUsed(level, slot)) return slot;
  return -1;
}

int firstUnplacedBox(const LevelData& level) {
  for (int slot = 0; slot < kBoxSlots; ++slot)
    if (!boxPlaced(level, slot)) return slot;
  return -1;
}

int markerCell(const MarkerView& marker) {
  // Negative positions are rejected first: integer division truncates toward zero, so -10 / 50
  // would give column 0.
  if (!marker.visible || marker.left < 0 || marker.top < 0) return 0;
  const int column = marker.left / kCellPixels;
  const int row = marker.top / kCellPixels;
  if (column >= kGridSide || row >= kGridSide) return 0;
  return cellNumber(cellIndex(row, column));
}

int cellAtWorld(float x, float z, float halfExtent) {
  const double column = std::floor((static_cast<double>(x) + halfExtent) / kCellSize);
  const double row = std::floor((static_cast<double>(halfExtent) - z) / kCellSize);
  // Written as a negated range test so that NaN also yields 0.
  if (!(column >= 0 && column < kGridSide && row >= 0 && row < kGridSide)) return 0;
  return cellNumber(cellIndex(static_cast<int>(row), static_cast<int>(column)));
}

void placeCentreMarker(MarkerView& marker, float x, float z, float halfExtent) {
  // The centre is 25 pixels into the cell; the marker starts 15, 7 into it.
  placeMarker(marker, x, z, halfExtent, 15 - 25, 7 - 25);
}

void placeCornerMarker(MarkerView& marker, float x, float z, float halfExtent) {
  placeMarker(marker, x, z, halfExtent, 5, 5);
}

}  // namespace vex
