#pragma once
// A small picture of the view's depth, filled on the processor by the faces of
// the nearest meshes, so that a mesh lying wholly behind them can be left out
// before the rasteriser spends time on pixels that the depth test would turn
// away anyway. It only ever errs towards drawing: a cell counts as covered
// only when a face covers all of it, and with the farthest depth the face has there.

#include <array>
#include <vector>

#include "game/engine/MeshData.h"
#include "game/engine/ViewMath.h"

namespace vex::tv {

class CoarseDepth {
 public:
  static constexpr int kWidth = 64;
  static constexpr int kHeight = 48;

  // Forgets every occluder; `viewProjection` maps the world to clip space (depth -1..1).
  void clear(const Mat4& viewProjection);

  // Adds the faces of a mesh placed at `position` as occluders. Faces crossing
  // the near plane, seen edge-on or not convex on screen are skipped.
  void addFaces(const std::vector<Face>& faces, Vec3 position);
  void addQuad(const Vec3 (&corner)[4]);

  // False only when every point of the box [lo, hi] lies behind the occluders.
  bool mayBeVisible(Vec3 lo, Vec3 hi) const;
  // For what lies beyond every face, like the sky: false only when each cell
  // the flat quad's outline touches is covered by an occluder, or when the
  // quad lies wholly off the screen. Its depth does not matter.
  bool mayShowBeyondAll(const Vec3 (&corner)[4]) const;

 private:
  struct ScreenPoint {
    float x, y, z;  // x, y in cells (0..kWidth, 0..kHeight), z in -1..1
  };
  bool project(Vec3 world, ScreenPoint& out) const;
  // +1 or -1, the way a convex outline of `n` points turns; 0 when it does
  // not turn one way at every corner or is seen edge-on.
  static float convexTurn(const ScreenPoint* p, int n);

  Mat4 viewProjection_;
  std::array<float, kWidth * kHeight> depth_{};  // per cell: beyond this, hidden
};

}  // namespace vex::tv
