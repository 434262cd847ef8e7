#pragma once
// The sky cube cut for drawing. Each face is a tree of squares (SquareTree.h):
// the whole face, then 2 x 2, 4 x 4 and 8 x 8 squares, each cut by the walls
// round the level as seen from the eye. Plain C++, tested without GL.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/Vec3.h"
#include "game/engine/SkyWindow.h"
#include "game/engine/SquareTree.h"

namespace vex::tv {

// A square's corners as directions from the eye: top-left, top-right,
// bottom-right, bottom-left as they appear to a viewer facing it upright.
using SkyCorners = std::array<Vec3, 4>;

class SkyPieces {
 public:
  static constexpr int kFaces = 6;  // front (+z), back (-z), left (-x), right (+x), top (+y), bottom (-y)
  static constexpr int kSizes = 4;  // 1, 2, 4 and 8 squares across a face
  static constexpr int kFinest = 8;
  static constexpr std::size_t kSmallest = kFaces * kFinest * kFinest;
  static constexpr std::size_t kSquares = kFaces * (1 + 4 + 16 + 64);

  SkyPieces();

  // Where square `index` lies, by the numbering of `square`.
  static std::size_t square(int size, int face, int row, int column);
  // The smallest square `piece` of all (face by face, row by row) is square(kSizes - 1, ...).
  static std::size_t smallest(std::size_t piece) { return square(kSizes - 1, 0, 0, 0) + piece; }
  const SkyCorners& corners(std::size_t square) const { return corners_[square]; }

  // Every square's six vertices (place, then texture coordinates across the
  // face), square after square by their numbers; all of it `copies` times.
  std::vector<float> vertices(int copies) const;

  struct Drawn {
    std::size_t square;
    SkyPieceCut cut;
  };
  using Sight = SquareSight;

  // The squares to draw of `face`, each with its cut: `cuts` holds every
  // square's cut by the walls round the level (by the numbering of `square`),
  // `sights` what becomes of each smallest square (numbered as by `smallest`).
  // A square is drawn when some smallest square of it may show. With `merge`
  // it is drawn whole when its cut follows the walls exactly and the faces
  // hide none of it; otherwise by its quarters, down to the smallest squares.
  static void choose(int face, const std::vector<SkyPieceCut>& cuts, const std::vector<Sight>& sights,
                     bool merge, std::vector<Drawn>& out);

 private:
  std::array<SkyCorners, kSquares> corners_{};
};

}  // namespace vex::tv
