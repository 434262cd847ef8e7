#pragma once
// A small picture of the view's depth, filled on the processor by the faces of
// the nearest meshes, so that a mesh lying wholly behind them can be left out
// before the rasteriser spends time on pixels that the depth test would turn
// away anyway. It only ever errs towards drawing: a cell counts as covered
// only when a face covers all of it, or two faces sharing an edge that runs
// through it do, and with the farthest depth those faces have there.

#include <array>
#include <cstdint>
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
  // With `joinSeams` a face also covers, with each face added before it that
  // shares an edge, the cells along that edge; that costs more than the face
  // alone and pays where faces are large on the screen.
  void addFaces(const std::vector<Face>& faces, Vec3 position);
  void addFace(const Face& face, Vec3 position, bool joinSeams = true);
  void addQuad(const Vec3 (&corner)[4], bool joinSeams = true);

  // False only when every point of the box [lo, hi] lies behind the occluders.
  bool mayBeVisible(Vec3 lo, Vec3 hi) const;
  // How the occluders stand to the box [lo, hi]: hiding every point of it,
  // perhaps some of it, or none of it (nothing comes nearer than its farthest
  // point anywhere it may show).
  // `cells`, when given, is set to how many cells the box's outline spans
  // (0 when it reaches the eye's plane).
  enum class Hiding { All, Some, None };
  Hiding hiding(Vec3 lo, Vec3 hi, int* cells = nullptr) const;
  // For what lies beyond every face, like the sky: false only when each cell
  // the flat quad's outline touches is covered by an occluder, or when the
  // quad lies wholly off the screen. Its depth does not matter.
  bool mayShowBeyondAll(const Vec3 (&corner)[4]) const;

 private:
  static constexpr int kMaxCorners = 5;  // a quad cut by the near plane
  struct ScreenPoint {
    float x, y, z;  // x, y in cells (0..kWidth, 0..kHeight), z in -1..1
  };
  // e(x, y) = ex x + ey y + e0, positive a little way inside the edge.
  struct Edge {
    float ex, ey, e0;
    bool keeps(float x, float y) const { return ex * x + ey * y + e0 > 0; }
  };
  // A face as added: its corners on the screen, its edges and its depth
  // plane z = ax x + ay y + c0.
  struct Outline {
    int n = 0;
    ScreenPoint p[kMaxCorners];
    Edge edges[kMaxCorners];
    float ax = 0, ay = 0, c0 = 0;
    // Inside every edge but edge `except` (-1: every edge).
    bool holds(float x, float y, int except = -1) const;
    // The farthest depth of the plane over cell (x, y).
    float farthest(int x, int y) const;
  };
  void cover(const Outline& face, int x0, int y0, int x1, int y1);
  // Cells crossed by the edge shared by `a` (its edge `ea`) and `b` (its edge
  // `eb`), covered by the two together.
  void coverSeam(const Outline& a, int ea, const Outline& b, int eb);
  void closeSeams(std::size_t added);
  bool project(Vec3 world, ScreenPoint& out) const;
  // The cells under a box's outline on the screen and its depths.
  struct CellSpan {
    int x0, y0, x1, y1;
    float nearest, farthest;
    bool offScreen;
  };
  // False when the box reaches the eye's plane, so it has no outline.
  bool screenBounds(Vec3 lo, Vec3 hi, CellSpan& span) const;
  // +1 or -1, the way a convex outline of `n` points turns; 0 when it does
  // not turn one way at every corner or is seen edge-on.
  static float convexTurn(const ScreenPoint* p, int n);

  Mat4 viewProjection_;
  std::array<float, kWidth * kHeight> depth_{};  // per cell: beyond this, hidden
  std::vector<Outline> outlines_;                // the faces added since clearing
  // Per edge of an added face, by its two ends in either order: the last
  // face with that edge, and which of its edges it is. A table open to
  // probing, emptied for a frame by a new stamp rather than by clearing.
  struct EdgeSlot {
    std::uint64_t key = 0;
    std::uint32_t stamp = 0;
    int face = 0, edge = 0;
  };
  std::vector<EdgeSlot> edgeSlots_;
  std::uint32_t stamp_ = 1;
  std::size_t edgesHeld_ = 0;
  // The slot of `key`: its owner's when `found`, else the free one for it.
  EdgeSlot& edgeSlot(std::uint64_t key, bool& found);
};

}  // namespace vex::tv
