#pragma once
// A square cut for drawing as a tree: the whole square, then its 2 x 2
// quarters, their quarters and so on. What may be hidden is judged on the
// smallest squares; where none of a larger square is hidden, the larger one is
// drawn instead of its parts. The rasteriser shades the blocks along a
// triangle's edges once per triangle, so fewer, larger triangles cost less,
// while a square left out costs nothing. Plain C++, tested without GL.

#include <cstddef>
#include <cstdint>

namespace vex::tv {

// What becomes of a smallest square: it may show; nearer faces hide it; or
// nothing of it is seen (off the screen, say), so that it costs nothing as
// part of a larger square.
enum class SquareSight : std::uint8_t { MayShow, Hidden, Unseen };

// The point at (s, t) across a four-cornered square, s along the edge from
// corner 0 to corner 1 and t from there towards corner 3; for places, texture
// coordinates or anything else that adds and scales.
template <class T>
T pointAcross(const T (&corner)[4], float s, float t) {
  const T top = corner[0] + (corner[1] - corner[0]) * s;
  const T bottom = corner[3] + (corner[2] - corner[3]) * s;
  return top + (bottom - top) * t;
}

// Squares of `size` lie 2^size across the whole one.
constexpr int squaresAcross(int size) {
  return 1 << size;
}

// The number of a square of one tree: size by size, then row by row.
constexpr std::size_t squareOfTree(int size, int row, int column) {
  std::size_t first = 0;
  for (int s = 0; s < size; ++s) first += static_cast<std::size_t>(squaresAcross(s) * squaresAcross(s));
  return first + static_cast<std::size_t>(row * squaresAcross(size) + column);
}

// Walks a tree `sizes` deep and calls `draw(size, row, column)` for each square
// to draw. `sight(row, column)` tells what becomes of a smallest square. A
// square is drawn when some smallest square of it may show: whole when none of
// it is hidden and `whole(size, row, column)` allows it, otherwise by its
// quarters. `skip(size, row, column)` leaves a square out with all below it.
template <class Sight, class Skip, class Whole, class Draw>
void chooseSquares(int sizes, const Sight& sight, const Skip& skip, const Whole& whole, const Draw& draw) {
  const int finest = squaresAcross(sizes - 1);
  const auto visit = [&](const auto& self, int size, int row, int column) -> void {
    if (skip(size, row, column)) return;
    const int span = finest / squaresAcross(size);  // smallest squares across it
    bool anyShows = false, anyHidden = false;
    for (int r = 0; r < span; ++r)
      for (int c = 0; c < span; ++c) {
        const SquareSight s = sight(row * span + r, column * span + c);
        anyShows = anyShows || s == SquareSight::MayShow;
        anyHidden = anyHidden || s == SquareSight::Hidden;
      }
    if (!anyShows) return;
    if (span == 1 || (!anyHidden && whole(size, row, column))) {
      draw(size, row, column);
      return;
    }
    for (int r = 0; r < 2; ++r)
      for (int c = 0; c < 2; ++c) self(self, size + 1, 2 * row + r, 2 * column + c);
  };
  visit(visit, 0, 0, 0);
}

}  // namespace vex::tv
