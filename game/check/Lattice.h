#pragma once
// The places the check lets the player stand: points 5 units apart over the
// play area, set off from the cell corners by (2.5, 1.25).
//
// Every wall, door, box, floor edge, stair band and probe end of the level
// lies on multiples of 5 from the cell corners, and the probes run along the
// axes and the diagonals. So no point of the lattice lies on the edge of the
// space a probe can enter, and every open strip of the level at least 5 units
// wide holds a row of points; a step of 5 (7.07 across) is shorter than the
// probes' reach, so the game probes it only where it lands, as the check does.

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "common/Vec3.h"

namespace vex::check {

class Lattice {
 public:
  static constexpr float kSpacing = 5.0f;
  static constexpr float kOffsetX = 2.5f;   // east of the west edge
  static constexpr float kOffsetZ = 1.25f;  // south of the north edge

  // The lattice over the play square -size..size; none for a size that is not a
  // positive finite number. Sizes past kLargestSize are cut to it.
  explicit Lattice(float levelSize);
  static constexpr float kLargestSize = 5000.0f;

  int side() const { return side_; }
  std::size_t size() const { return static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_); }
  int index(int i, int j) const { return j * side_ + i; }
  int column(int point) const { return point % side_; }
  int row(int point) const { return point / side_; }
  bool inside(int i, int j) const { return i >= 0 && j >= 0 && i < side_ && j < side_; }
  float x(int point) const { return xOf(column(point)); }
  float z(int point) const { return zOf(row(point)); }
  float xOf(int i) const { return static_cast<float>(west_ + kOffsetX + double{kSpacing} * i); }
  float zOf(int j) const { return static_cast<float>(north_ - kOffsetZ - double{kSpacing} * j); }

  // The columns whose x lies in [west, east], the rows whose z lies in
  // [south, north]: first and last, first > last when there are none.
  std::pair<int, int> columnsBetween(double west, double east) const;
  std::pair<int, int> rowsBetween(double south, double north) const;

  // Points within `reach` of (x, z), nearest first.
  std::vector<int> pointsNear(float x, float z, float reach) const;

 private:
  double west_ = 0;
  double north_ = 0;
  int side_ = 0;
};

}  // namespace vex::check
