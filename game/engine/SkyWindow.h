#pragma once
// Where the sky can show when the level is walled in. The ground and the walls
// round it close a box on every side but the top, so from inside the box the
// sky shows only through the opening above the walls, and from above the
// opening only where a look passes beside it. The sky is drawn last and behind
// everything: without this, the rasteriser would test every pixel of the sky
// under the ground and on the walls only to turn it away. Plain C++, tested
// without GL; it errs towards drawing.

#include <array>

#include "common/Vec3.h"
#include "game/engine/ClipPlane.h"

namespace vex::tv {

// The box the level's ground (at lo.y) and walls (up to hi.y) close.
struct WalledIn {
  Vec3 lo, hi;
  friend bool operator==(const WalledIn&, const WalledIn&) = default;
};

// What a piece of the sky needs: nothing when it is `hidden`; otherwise it is
// drawn cut by both `planes` (in directions from the eye; unused ones keep
// all), and when what shows of it is two parts, drawn `again` cut by the
// `againPlanes`. The two parts overlap a little along their common edge, so
// that rounding can leave no crack between them.
struct SkyPieceCut {
  bool hidden = false;
  std::array<ClipPlane, 2> planes{};
  bool again = false;
  std::array<ClipPlane, 2> againPlanes{};
  // False when more edges of the opening cross the piece than its planes can
  // follow: it is drawn larger than what of it can show.
  bool exact = true;
  friend bool operator==(const SkyPieceCut&, const SkyPieceCut&) = default;
};

class SkyWindow {
 public:
  // Seen from `eye`; an eye inside the walls but near their tops, or beside
  // the box, gets no cuts at all.
  SkyWindow(const WalledIn& box, Vec3 eye);

  // A piece of the sky spanned by four directions from the eye, in order
  // round it (any length; the piece is the flat quad they reach at one distance).
  SkyPieceCut cut(const std::array<Vec3, 4>& directions) const;

 private:
  enum class Seen { Nothing, FromInside, FromAbove };
  Seen seen_ = Seen::Nothing;
  // Through the eye and each edge of the opening, turned so that the
  // directions through the opening lie on the positive side of all four.
  std::array<Vec3, 4> normals_{};
};

}  // namespace vex::tv
