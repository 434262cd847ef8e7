#pragma once
// Per face of the level, a plane through the eye below which the face lies
// behind nearer walls. Seen from above a maze, each wall shows a strip along
// its top and hides the rest behind the wall in front of it; whole meshes
// cannot be left out, and the rasteriser would test every hidden pixel against
// the depth buffer only to turn it away. Clipped at this plane, the hidden part
// never reaches the rasteriser. Plain C++, tested without GL.
//
// Walls are the faces that stand upright as rectangles, every level face is
// opaque, and a plane is only ever drawn lower than the walls in front allow:
// it errs towards drawing.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/engine/ClipPlane.h"
#include "game/engine/WorldGeometry.h"

namespace vex::tv {

class FaceClipping {
 public:
  // One plane per face of `faces` in `planes` (world space), which the caller
  // keeps from frame to frame. The walls in front are the upright faces of the
  // meshes set in `standing`, at `positions` (by mesh index). Planes are
  // worked out for the faces of the meshes set in `drawn`; what the others
  // hold is of no use this frame. Faces that do not stand upright keep everything.
  // The walls are indexed where they stand when `version` (naming the faces)
  // changes; a mesh that has moved since hides nothing and keeps all of its
  // own faces. A face's plane is worked out again only when the eye has moved
  // (turning the view does not move it) or the walls around changed.
  // True when any plane changed.
  bool compute(const std::vector<WorldFace>& faces, std::uint64_t version, const std::vector<Vec3>& positions,
               const std::vector<std::uint8_t>& standing, const std::vector<std::uint8_t>& drawn, Vec3 eye,
               std::vector<ClipPlane>& planes);

  // A face standing upright in world space: the line from a to b seen from
  // above, from height lo up to hi.
  struct Upright {
    double ax, az, bx, bz, lo, hi;
  };

 private:
  void collectUprights(const std::vector<WorldFace>& faces, const std::vector<Vec3>& positions);
  void mergeIntoRuns(const std::vector<WorldFace>& faces);
  void fileRunsInBuckets();
  void listRunsNearFaces();
  ClipPlane planeFor(std::size_t face, Vec3 eye);

  // What the index below was built from.
  std::uint64_t version_ = 0;
  std::vector<Vec3> indexedAt_;                     // by mesh
  std::vector<std::optional<Vec3>> workedOutFrom_;  // per face: the eye its plane was worked out for

  std::vector<Upright> uprights_;  // by face; lo > hi where a face does not stand upright
  std::vector<Upright> runs_;      // upright faces joined along the lines they share
  std::vector<int> runMeshStart_;  // per run: the meshes of its faces, as offsets into runMeshes_
  std::vector<int> runMeshes_;
  std::vector<std::uint8_t> runOff_;  // per run: one of its meshes moved or is not drawn
  std::vector<std::uint8_t> moved_;   // per mesh: not where it was indexed
  std::vector<int> bucketStart_;      // runs by square of the ground, as offsets into bucketRuns_
  std::vector<int> bucketRuns_;
  double bucketX0_ = 0, bucketZ0_ = 0, bucketSide_ = 0;
  int bucketsX_ = 0, bucketsZ_ = 0;
  // A part of a wall on one side of a face's line, off the line by qc and qd at its ends.
  struct Piece {
    double cx, cz, dx, dz, qc, qd, lo, hi;
    int run;
  };
  // Per face and side of its line (2 face + side): the parts of walls near
  // enough to hide some of it, as offsets into near_.
  std::vector<int> nearStart_;
  std::vector<Piece> near_;

  // A stretch [s0, s1] of a face's width (0..1 from a to b) behind one wall,
  // hidden from the face's foot up to a height going linearly from h0 to h1.
  struct Cover {
    double s0, h0, s1, h1;
    double at(double s) const { return s1 > s0 ? h0 + (h1 - h0) * (s - s0) / (s1 - s0) : std::max(h0, h1); }
  };
  struct Point2 {
    double x, y;
  };
  static void sortByX(std::vector<Point2>& points);
  static std::pair<double, double> highestLineBelow(const std::vector<Point2>& points,
                                                    std::vector<Point2>& hull);
  std::vector<Cover> covers_;  // scratch of planeFor, kept to spare allocations
  std::vector<double> cuts_;
  std::vector<Point2> points_, hull_;
};

}  // namespace vex::tv
