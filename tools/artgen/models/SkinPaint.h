#pragma once
// Painting helpers shared by the skins. All randomness comes from a seeded
// generator, so every build paints the same pixels.

#include <cstdint>

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace vex::artgen {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : state_(seed) {}
  // Uniform in [0, 1).
  float unit() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<float>(state_ >> 8) / 16777216.0f;
  }
  float range(float lo, float hi) { return lo + (hi - lo) * unit(); }

 private:
  std::uint32_t state_;
};

// Cell (col, row) of a box's 3 x 2 skin layout (see MeshBuilder::box).
QRectF boxCell(QRectF skin, int col, int row);

// The base colour with `specks` small dots a little lighter or darker.
void mottle(QPainter& p, QRectF area, QColor base, int specks, int spread, Dice& dice);

// Blots and drips of a dark liquid.
void splatter(QPainter& p, QRectF area, QColor colour, int blots, Dice& dice);

// A vertical light-to-dark shading over the area, for metal and round things.
void shade(QPainter& p, QRectF area, QColor light, QColor dark);

}  // namespace vex::artgen
