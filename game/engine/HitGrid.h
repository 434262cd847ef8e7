#pragma once
// A uniform grid of 100-unit cells over x and z holding the faces of the
// meshes that stay put, so that a short segment meets only the few faces
// near it, however large the level. Faces that do not fit the grid (outside
// its clamped extent, or spanning many cells like the ground) are kept in a
// short list tested every time.

#include <cstdint>
#include <optional>
#include <vector>

#include "game/engine/MeshData.h"

namespace vex::tv {

class HitGrid {
 public:
  static constexpr float kCellSize = 100;
  static constexpr int kMaxCellsPerAxis = 256;
  static constexpr int kMaxCellsPerFace = 64;

  // Indexes every face of the meshes that are not moving, at their current position.
  void build(const std::vector<MeshData*>& meshes);

  // Smallest parameter along from->to at which the segment meets an indexed
  // face, or nothing. Inputs that are not finite never hit.
  std::optional<float> nearestHit(Vec3 from, Vec3 to);

  // The parameter of some indexed face the segment meets, not necessarily the
  // nearest, or nothing: the search stops at the first face met, so a yes/no
  // question costs less. Hits and misses agree with nearestHit.
  std::optional<float> anyHit(Vec3 from, Vec3 to);

  // For many segments within one box: the indexed faces whose bounds come
  // within the query slack of the box, gathered once (false when the box
  // spans more than four cells, where the walk of each segment does better).
  // anyHitAmong then gives each segment within the box the same yes/no as
  // anyHit: a face that anyHit would test and not reject by its bounds is
  // one of them.
  bool facesNear(Vec3 lo, Vec3 hi, std::vector<std::uint32_t>& faces);
  bool anyHitAmong(const std::vector<std::uint32_t>& faces, Vec3 from, Vec3 to);

  int cellsX() const { return nx_; }
  int cellsZ() const { return nz_; }
  std::size_t looseFaces() const { return loose_.size(); }
  std::size_t indexedEntries() const { return cellFaces_.size(); }

 private:
  struct WorldFace {
    Vec3 corner[4];
    Vec3 lo, hi;  // bounds, for a cheap rejection before the exact test
    Vec3 normal;  // with `offset`, the face's plane: a segment that does not cross it misses
    float offset = 0;
    bool planar = false;
  };
  struct CellRange {
    int x0, z0, x1, z1;
  };
  // One segment query: its ends, its widened bounds, what it found so far,
  // and whether the first face met is enough.
  struct Query {
    Vec3 from, to, lo, hi;
    bool firstIsEnough = false;
    std::optional<float> best;
    bool done() const { return firstIsEnough && best.has_value(); }
  };
  static void setPlane(WorldFace& face);
  std::optional<CellRange> cellsOf(const WorldFace& face) const;
  std::optional<float> search(Vec3 from, Vec3 to, bool firstIsEnough);
  void testFace(std::uint32_t face, Query& q);
  void testCell(std::size_t cell, Query& q);
  void walkCells(Query& q);
  Query queryOf(Vec3 from, Vec3 to, bool firstIsEnough) const;
  void nextQuery();

  float originX_ = 0, originZ_ = 0;
  int nx_ = 0, nz_ = 0;
  std::vector<WorldFace> faces_;
  std::vector<std::uint32_t> cellStart_;  // nx*nz + 1 offsets into cellFaces_
  std::vector<std::uint32_t> cellFaces_;
  std::vector<std::uint32_t> loose_;
  std::vector<std::uint32_t> stamp_;  // per face: the query that last tested it
  std::uint32_t query_ = 0;
};

}  // namespace vex::tv
