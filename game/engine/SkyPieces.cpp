/*
 * Works out once the corners of every square of every size on the six sky faces, lays them out as
 * triangle vertices, and picks per face which squares to draw. square() numbers squares size by
 * size, then face by face, row by row. corners_, the vertex order, the `cuts` handed to choose and
 * the drawn squares all follow that numbering; only `sights` is numbered by face and 8 x 8 place.
 */
#include "game/engine/SkyPieces.h"

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// Per face its corners as in SkyCorners, in the order of the faces.
constexpr float kCubeCorners[6][4][3] = {
    {{-1, 1, 1}, {1, 1, 1}, {1, -1, 1}, {-1, -1, 1}},
    {{1, 1, -1}, {-1, 1, -1}, {-1, -1, -1}, {1, -1, -1}},
    {{-1, 1, -1}, {-1, 1, 1}, {-1, -1, 1}, {-1, -1, -1}},
    {{1, 1, 1}, {1, 1, -1}, {1, -1, -1}, {1, -1, 1}},
    {{-1, 1, -1}, {1, 1, -1}, {1, 1, 1}, {-1, 1, 1}},
    {{-1, -1, 1}, {1, -1, 1}, {1, -1, -1}, {-1, -1, -1}},
};

}  // namespace

std::size_t SkyPieces::square(int size, int face, int row, int column) {
  std::size_t first = 0;
  for (int s = 0; s < size; ++s)
    first += static_cast<std::size_t>(kFaces * squaresAcross(s) * squaresAcross(s));
  const int n = squaresAcross(size);
  return first + static_cast<std::size_t>((face * n + row) * n + column);
}

SkyPieces::SkyPieces() {
  for (int face = 0; face < kFaces; ++face) {
    const auto& c = kCubeCorners[face];
    const Vec3 corner[4] = {{c[0][0], c[0][1], c[0][2]},
                            {c[1][0], c[1][1], c[1][2]},
                            {c[2][0], c[2][1], c[2][2]},
                            {c[3][0], c[3][1], c[3][2]}};
    for (int size = 0; size < kSizes; ++size) {
      const int n = squaresAcross(size);
      // The point at (s, t) across the face, with s along its top edge.
      const auto at = [&](int column, int row) {
        // s and t run from 0 to 1 across the face, so at(n, n) is corner 2.
        const float s = float(column) / float(n), t = float(row) / float(n);
        return pointAcross(corner, s, t);
      };
      for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
          corners_[square(size, face, row, column)] = {at(column, row), at(column + 1, row),
                                                       at(column + 1, row + 1), at(column, row + 1)};
    }
  }
}

std::vector<float> SkyPieces::vertices(int copies) const {
  std::vector<float> out;
  // Six vertices of five floats for each square.
  out.reserve(static_cast<std::size_t>(copies) * kSquares * 6 * 5);
  for (int copy = 0; copy < copies; ++copy)
    for (int size = 0; size < kSizes; ++size) {
      const int n = squaresAcross(size);
      for (int face = 0; face < kFaces; ++face)
        for (int row = 0; row < n; ++row)
          for (int column = 0; column < n; ++column) {
            const SkyCorners& p = corners_[square(size, face, row, column)];
            // Texture corners in squares, divided by n below so each face spans 0 to 1 at every
            // size.
            const float u[4] = {float(column), float(column + 1), float(column + 1), float(column)};
            const float v[4] = {float(row), float(row), float(row + 1), float(row + 1)};
            // Two triangles, 0-1-2 and 0-2-3, sharing the 0-2 diagonal.
            for (std::size_t k : {0u, 1u, 2u, 0u, 2u, 3u})
              out.insert(out.end(), {p[k].x, p[k].y, p[k].z, u[k] / float(n), v[k] / float(n)});
          }
    }
  return out;
}

void SkyPieces::choose(int face, const std::vector<SkyPieceCut>& cuts, const std::vector<Sight>& sights,
                       bool merge, std::vector<Drawn>& out) {
  // Without `merge`, whole() always refuses, so only the smallest squares that may show are drawn.
  chooseSquares(
      kSizes,
      [&](int row, int column) {
        // The same face, row and column order that smallest() numbers.
        return sights[static_cast<std::size_t>((face * kFinest + row) * kFinest + column)];
      },
      [&](int size, int row, int column) { return cuts[square(size, face, row, column)].hidden; },
      [&](int size, int row, int column) { return merge && cuts[square(size, face, row, column)].exact; },
      [&](int size, int row, int column) {
        const std::size_t index = square(size, face, row, column);
        out.push_back({index, cuts[index]});
      });
}

}  // namespace vex::tv
