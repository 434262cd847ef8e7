/*
 * Builds the grid of stand points over the square play area and converts between point numbers,
 * columns, rows and world positions. The constructor fixes the west and north edges and the side
 * count. columnsBetween and rowsBetween turn a world interval into an index range through the
 * shared wholeBetween. pointsNear scans a box of columns and rows around a position and sorts the
 * hits by distance. Rows count southward from the north edge, so z falls as j grows.
 */
#include "game/check/Lattice.h"

#include <algorithm>
#include <utility>

namespace vex::check {

Lattice::Lattice(float levelSize) {
  // A zero, negative, NaN or infinite size leaves side_ at 0, so the lattice holds no points.
  if (!(levelSize > 0) || !std::isfinite(levelSize)) return;
  const double size = std::min(levelSize, kLargestSize);
  west_ = -size;
  north_ = size;
  // Points strictly inside the square: offset + spacing * (side - 1) < 2 * size.
  side_ = static_cast<int>(std::ceil((2 * size - kOffsetX) / kSpacing));
  if (side_ < 0) side_ = 0;
}

namespace {

// The whole numbers k with low <= k <= high, cut to 0..side-1.
std::pair<int, int> wholeBetween(double low, double high, int side) {
  // NaN bounds fail this comparison and give the empty range {0, -1}.
  if (!(low <= high)) return {0, -1};
  const double first = std::max(std::ceil(low), 0.0);
  const double last = std::min(std::floor(high), static_cast<double>(side) - 1);
  if (first > last) return {0, -1};
  return {static_cast<int>(first), static_cast<int>(last)};
}

}  // namespace

std::pair<int, int> Lattice::columnsBetween(double west, double east) const {
  return wholeBetween((west - west_ - kOffsetX) / kSpacing, (east - west_ - kOffsetX) / kSpacing, side_);
}

std::pair<int, int> Lattice::rowsBetween(double south, double north) const {
  // The north bound gives the lower row, because j grows southward.
  return wholeBetween((north_ - kOffsetZ - north) / kSpacing, (north_ - kOffsetZ - south) / kSpacing, side_);
}

std::vector<int> Lattice::pointsNear(float x, float z, float reach) const {
  std::vector<std::pair<double, int>> near;
  if (side_ == 0 || !std::isfinite(x) || !std::isfinite(z)) return {};
  const double fi = (x - west_ - kOffsetX) / kSpacing;
  const double fj = (north_ - kOffsetZ - z) / kSpacing;
  // The extra ring covers the rounding down of fi and fj. Example: reach 7 gives ceil(1.4) + 1 =
  // 3, a 7 by 7 box.
  const int span = static_cast<int>(std::ceil(reach / kSpacing)) + 1;
  // The clamp before the cast keeps a far-off position from overflowing int; such a box then lies
  // outside and yields nothing.
  const int ci = static_cast<int>(std::clamp(std::floor(fi), -1.0e6, 1.0e6));
  const int cj = static_cast<int>(std::clamp(std::floor(fj), -1.0e6, 1.0e6));
  for (int j = cj - span; j <= cj + span; ++j) {
    for (int i = ci - span; i <= ci + span; ++i) {
      if (!inside(i, j)) continue;
      const double d = std::hypot(double{xOf(i)} - x, double{zOf(j)} - z);
      if (d <= reach) near.emplace_back(d, index(i, j));
    }
  }
  // Pairs sort by distance, then by point index, so equal distances come lowest index first.
  std::sort(near.begin(), near.end());
  std::vector<int> points;
  for (const auto& [distance, point] : near) points.push_back(point);
  return points;
}

}  // namespace vex::check
