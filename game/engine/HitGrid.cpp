#include "game/engine/HitGrid.h"

#include <algorithm>
#include <cmath>

#include "common/VecMath.h"
#include "game/engine/SegmentTests.h"

namespace vex::tv {

namespace {

// Faces standing on a cell line go into the cells on both sides, so a segment
// whose walk rounds onto either side still meets them.
constexpr float kSlack = 0.5f;
constexpr float kHalfExtent = HitGrid::kMaxCellsPerAxis * HitGrid::kCellSize / 2;

bool finiteFace(const Vec3 (&corner)[4]) {
  for (const Vec3& c : corner)
    if (!isFinite(c)) return false;
  return true;
}

void faceBounds(const Vec3 (&corner)[4], float& minX, float& maxX, float& minZ, float& maxZ) {
  minX = maxX = corner[0].x;
  minZ = maxZ = corner[0].z;
  for (const Vec3& c : corner) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minZ = std::min(minZ, c.z);
    maxZ = std::max(maxZ, c.z);
  }
}

// Only a flat face gets a plane; a twisted quad is always tested exactly.
void setPlaneOf(Vec3 (&corner)[4], Vec3& normal, float& offset, bool& planar) {
  normal = normalisedOrZero(cross(corner[1] - corner[0], corner[2] - corner[0]));
  if (normal == Vec3{}) normal = normalisedOrZero(cross(corner[2] - corner[0], corner[3] - corner[0]));
  offset = dot(normal, corner[0]);
  planar = normal != Vec3{} && std::isfinite(offset);
  if (!planar) return;
  const float extent = length(corner[2] - corner[0]) + length(corner[3] - corner[1]);
  for (const Vec3& c : corner)
    if (std::fabs(dot(normal, c) - offset) > 1e-5f * extent) planar = false;
}

// Clamped first, the value is at least 0, where truncation is the floor.
int clampCell(double value, int count) {
  return static_cast<int>(std::clamp(value, 0.0, static_cast<double>(count - 1)));
}

}  // namespace

void HitGrid::setPlane(WorldFace& face) {
  setPlaneOf(face.corner, face.normal, face.offset, face.planar);
}

void HitGrid::build(const std::vector<MeshData*>& meshes) {
  faces_.clear();
  loose_.clear();
  cellStart_.clear();
  cellFaces_.clear();
  nx_ = nz_ = 0;

  float minX = kHalfExtent, maxX = -kHalfExtent, minZ = kHalfExtent, maxZ = -kHalfExtent;
  for (const MeshData* mesh : meshes) {
    if (mesh->moving) continue;
    for (const Face& face : mesh->faces) {
      WorldFace world;
      for (int i = 0; i < 4; ++i) world.corner[i] = face.corner[i] + mesh->position;
      if (!finiteFace(world.corner)) continue;  // such a face can never be met
      float x0, x1, z0, z1;
      faceBounds(world.corner, x0, x1, z0, z1);
      world.lo = world.hi = world.corner[0];
      for (const Vec3& c : world.corner) {
        world.lo = {std::min(world.lo.x, c.x), std::min(world.lo.y, c.y), std::min(world.lo.z, c.z)};
        world.hi = {std::max(world.hi.x, c.x), std::max(world.hi.y, c.y), std::max(world.hi.z, c.z)};
      }
      setPlane(world);
      minX = std::min(minX, x0);
      maxX = std::max(maxX, x1);
      minZ = std::min(minZ, z0);
      maxZ = std::max(maxZ, z1);
      faces_.push_back(world);
    }
  }
  stamp_.assign(faces_.size(), 0);
  query_ = 0;

  // The grid covers the faces, but never more than its fixed number of cells
  // around the origin: far-flung faces go to the loose list instead.
  minX = std::max(minX, -kHalfExtent) - kSlack;
  minZ = std::max(minZ, -kHalfExtent) - kSlack;
  maxX = std::min(maxX, kHalfExtent) + kSlack;
  maxZ = std::min(maxZ, kHalfExtent) + kSlack;
  if (minX < maxX && minZ < maxZ) {
    originX_ = minX;
    originZ_ = minZ;
    nx_ = std::clamp(static_cast<int>(std::ceil((maxX - minX) / kCellSize)), 1, kMaxCellsPerAxis + 1);
    nz_ = std::clamp(static_cast<int>(std::ceil((maxZ - minZ) / kCellSize)), 1, kMaxCellsPerAxis + 1);
  }

  std::vector<CellRange> ranges(faces_.size());
  std::vector<std::uint32_t> counts(static_cast<std::size_t>(nx_) * nz_ + 1, 0);
  for (std::uint32_t f = 0; f < faces_.size(); ++f) {
    const auto range = cellsOf(faces_[f]);
    if (!range) {
      loose_.push_back(f);
      ranges[f] = {0, 0, -1, -1};
      continue;
    }
    ranges[f] = *range;
    for (int z = range->z0; z <= range->z1; ++z)
      for (int x = range->x0; x <= range->x1; ++x) ++counts[static_cast<std::size_t>(z) * nx_ + x];
  }
  cellStart_.assign(counts.size(), 0);
  std::uint32_t total = 0;
  for (std::size_t c = 0; c + 1 < counts.size(); ++c) {
    cellStart_[c] = total;
    total += counts[c];
  }
  cellStart_.back() = total;
  cellFaces_.assign(total, 0);
  std::vector<std::uint32_t> fill(cellStart_.begin(), cellStart_.end());
  for (std::uint32_t f = 0; f < faces_.size(); ++f) {
    const CellRange& r = ranges[f];
    for (int z = r.z0; z <= r.z1; ++z)
      for (int x = r.x0; x <= r.x1; ++x) cellFaces_[fill[static_cast<std::size_t>(z) * nx_ + x]++] = f;
  }
}

std::optional<HitGrid::CellRange> HitGrid::cellsOf(const WorldFace& face) const {
  if (nx_ == 0) return std::nullopt;
  float x0, x1, z0, z1;
  faceBounds(face.corner, x0, x1, z0, z1);
  x0 -= kSlack;
  z0 -= kSlack;
  x1 += kSlack;
  z1 += kSlack;
  const float endX = originX_ + static_cast<float>(nx_) * kCellSize;
  const float endZ = originZ_ + static_cast<float>(nz_) * kCellSize;
  if (x0 < originX_ || z0 < originZ_ || x1 > endX || z1 > endZ) return std::nullopt;
  CellRange r{clampCell((x0 - originX_) / kCellSize, nx_), clampCell((z0 - originZ_) / kCellSize, nz_),
              clampCell((x1 - originX_) / kCellSize, nx_), clampCell((z1 - originZ_) / kCellSize, nz_)};
  if ((r.x1 - r.x0 + 1) * (r.z1 - r.z0 + 1) > kMaxCellsPerFace) return std::nullopt;
  return r;
}

void HitGrid::testFace(std::uint32_t face, Query& q) {
  if (stamp_[face] == query_) return;
  stamp_[face] = query_;
  const WorldFace& f = faces_[face];
  if (f.hi.x < q.lo.x || f.lo.x > q.hi.x || f.hi.y < q.lo.y || f.lo.y > q.hi.y || f.hi.z < q.lo.z ||
      f.lo.z > q.hi.z)
    return;
  if (f.planar) {
    // Both ends clearly on one side: no crossing. The margin keeps touching segments exact.
    const float a = dot(f.normal, q.from) - f.offset, b = dot(f.normal, q.to) - f.offset;
    constexpr float margin = 0.01f;
    if ((a > margin && b > margin) || (a < -margin && b < -margin)) return;
  }
  const auto t = segmentQuad(q.from, q.to, f.corner);
  if (t && (!q.best || *t < *q.best)) q.best = t;
}

void HitGrid::testCell(std::size_t cell, Query& q) {
  const std::uint32_t end = cellStart_[cell + 1];
  for (std::uint32_t i = cellStart_[cell]; i < end && !q.done(); ++i) testFace(cellFaces_[i], q);
}

std::optional<float> HitGrid::nearestHit(Vec3 from, Vec3 to) {
  return search(from, to, false);
}

std::optional<float> HitGrid::anyHit(Vec3 from, Vec3 to) {
  return search(from, to, true);
}

void HitGrid::nextQuery() {
  if (++query_ == 0) {  // the counter wrapped: forget every old stamp
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
}

// The segment's bounds, a little wider so that faces it only touches are still tested.
HitGrid::Query HitGrid::queryOf(Vec3 from, Vec3 to, bool firstIsEnough) const {
  constexpr float slack = 0.01f;
  return Query{
      from,
      to,
      {std::min(from.x, to.x) - slack, std::min(from.y, to.y) - slack, std::min(from.z, to.z) - slack},
      {std::max(from.x, to.x) + slack, std::max(from.y, to.y) + slack, std::max(from.z, to.z) + slack},
      firstIsEnough,
      std::nullopt};
}

std::optional<float> HitGrid::search(Vec3 from, Vec3 to, bool firstIsEnough) {
  if (!isFinite(from) || !isFinite(to)) return std::nullopt;
  nextQuery();
  Query q = queryOf(from, to, firstIsEnough);
  // The cells first: the walls near a probe are what it meets most often.
  walkCells(q);
  for (std::size_t i = 0; i < loose_.size() && !q.done(); ++i) testFace(loose_[i], q);
  return q.best;
}

bool HitGrid::facesNear(Vec3 lo, Vec3 hi, std::vector<std::uint32_t>& faces) {
  faces.clear();
  if (!isFinite(lo) || !isFinite(hi)) return false;
  // A query of the box's corners has the bounds of every segment within it, widened alike.
  const Query box = queryOf(lo, hi, false);
  nextQuery();
  const auto near = [&](std::uint32_t face) {
    if (stamp_[face] == query_) return;
    stamp_[face] = query_;
    const WorldFace& f = faces_[face];
    if (f.hi.x < box.lo.x || f.lo.x > box.hi.x || f.hi.y < box.lo.y || f.lo.y > box.hi.y ||
        f.hi.z < box.lo.z || f.lo.z > box.hi.z)
      return;
    faces.push_back(face);
  };
  if (nx_ != 0) {
    // The cells as walkCells finds them for each segment's bounds, which lie within the box's.
    const double ox = originX_, oz = originZ_;
    const int x0 = clampCell((box.lo.x - ox) / kCellSize, nx_),
              x1 = clampCell((box.hi.x - ox) / kCellSize, nx_);
    const int z0 = clampCell((box.lo.z - oz) / kCellSize, nz_),
              z1 = clampCell((box.hi.z - oz) / kCellSize, nz_);
    if ((x1 - x0 + 1) * (z1 - z0 + 1) > 4) return false;
    for (int z = z0; z <= z1; ++z) {
      for (int x = x0; x <= x1; ++x) {
        const std::size_t cell = static_cast<std::size_t>(z) * nx_ + x;
        for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i) near(cellFaces_[i]);
      }
    }
  }
  for (const std::uint32_t face : loose_) near(face);
  return true;
}

bool HitGrid::anyHitAmong(const std::vector<std::uint32_t>& faces, Vec3 from, Vec3 to) {
  if (faces.empty() || !isFinite(from) || !isFinite(to)) return false;
  nextQuery();
  Query q = queryOf(from, to, true);
  for (std::size_t i = 0; i < faces.size() && !q.done(); ++i) testFace(faces[i], q);
  return q.best.has_value();
}

// Visits, in order, every cell the segment's x/z shadow crosses inside the
// grid (a 2-D digital differential walk), after clipping the segment to the
// grid so that huge coordinates cost no more than the grid's width.
void HitGrid::walkCells(Query& q) {
  const Vec3 from = q.from, to = q.to, lo = q.lo, hi = q.hi;
  if (nx_ == 0) return;
  const double ox = originX_, oz = originZ_;
  const double ex = ox + nx_ * double(kCellSize), ez = oz + nz_ * double(kCellSize);
  // A short segment (the player's and enemies' probes) covers a cell or two:
  // test every cell under its bounds and skip the clipping and the walk. A
  // segment beside the grid meets only the edge cells, whose faces its bounds reject.
  const int boxX0 = clampCell((lo.x - ox) / kCellSize, nx_), boxX1 = clampCell((hi.x - ox) / kCellSize, nx_);
  const int boxZ0 = clampCell((lo.z - oz) / kCellSize, nz_), boxZ1 = clampCell((hi.z - oz) / kCellSize, nz_);
  if ((boxX1 - boxX0 + 1) * (boxZ1 - boxZ0 + 1) <= 4) {
    for (int z = boxZ0; z <= boxZ1; ++z)
      for (int x = boxX0; x <= boxX1; ++x) {
        testCell(static_cast<std::size_t>(z) * nx_ + x, q);
        if (q.done()) return;
      }
    return;
  }

  const double dx = double(to.x) - from.x, dz = double(to.z) - from.z;
  double t0 = 0, t1 = 1;
  const auto clip = [&](double start, double delta, double low, double high) {
    if (delta == 0) return start >= low && start <= high;
    double a = (low - start) / delta, b = (high - start) / delta;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
  };
  if (!clip(from.x, dx, ox, ex) || !clip(from.z, dz, oz, ez)) return;

  const double sx = (from.x + dx * t0 - ox) / kCellSize, sz = (from.z + dz * t0 - oz) / kCellSize;
  const double fx = (from.x + dx * t1 - ox) / kCellSize, fz = (from.z + dz * t1 - oz) / kCellSize;
  int cx = clampCell(sx, nx_), cz = clampCell(sz, nz_);
  const int lastX = clampCell(fx, nx_), lastZ = clampCell(fz, nz_);
  const int stepX = fx > sx ? 1 : -1, stepZ = fz > sz ? 1 : -1;
  const double spanX = std::fabs(fx - sx), spanZ = std::fabs(fz - sz);
  // Parameters (0..1 over the clipped part) of the next cell line crossed on each axis.
  double nextX = spanX > 0 ? (stepX > 0 ? cx + 1 - sx : sx - cx) / spanX : 2.0;
  double nextZ = spanZ > 0 ? (stepZ > 0 ? cz + 1 - sz : sz - cz) / spanZ : 2.0;
  const double deltaX = spanX > 0 ? 1 / spanX : 2.0, deltaZ = spanZ > 0 ? 1 / spanZ : 2.0;

  for (int guard = nx_ + nz_ + 2; guard > 0; --guard) {
    testCell(static_cast<std::size_t>(cz) * nx_ + cx, q);
    if (q.done() || (cx == lastX && cz == lastZ)) break;
    // Rounding may bring one axis to its last cell early; the other then finishes the walk.
    const bool canX = cx != lastX, canZ = cz != lastZ;
    if (canX && (nextX < nextZ || !canZ)) {
      cx += stepX;
      nextX += deltaX;
    } else {
      cz += stepZ;
      nextZ += deltaZ;
    }
  }
}

}  // namespace vex::tv
