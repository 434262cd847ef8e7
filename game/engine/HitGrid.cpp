#include "game/engine/HitGrid.h"

#include <algorithm>
#include <cmath>

#include "game/engine/SegmentTests.h"
#include "game/engine/VecMath.h"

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

int clampCell(double value, int count) {
  return static_cast<int>(std::clamp(std::floor(value), 0.0, static_cast<double>(count - 1)));
}

}  // namespace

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

void HitGrid::testFace(std::uint32_t face, Vec3 from, Vec3 to, std::optional<float>& best) {
  if (stamp_[face] == query_) return;
  stamp_[face] = query_;
  const auto t = segmentQuad(from, to, faces_[face].corner);
  if (t && (!best || *t < *best)) best = t;
}

std::optional<float> HitGrid::nearestHit(Vec3 from, Vec3 to) {
  if (!isFinite(from) || !isFinite(to)) return std::nullopt;
  if (++query_ == 0) {  // the counter wrapped: forget every old stamp
    std::fill(stamp_.begin(), stamp_.end(), 0);
    query_ = 1;
  }
  std::optional<float> best;
  for (std::uint32_t f : loose_) testFace(f, from, to, best);
  walkCells(from, to, best);
  return best;
}

// Visits, in order, every cell the segment's x/z shadow crosses inside the
// grid (a 2-D digital differential walk), after clipping the segment to the
// grid so that huge coordinates cost no more than the grid's width.
void HitGrid::walkCells(Vec3 from, Vec3 to, std::optional<float>& best) {
  if (nx_ == 0) return;
  const double ox = originX_, oz = originZ_;
  const double ex = ox + nx_ * double(kCellSize), ez = oz + nz_ * double(kCellSize);
  const double dx = double(to.x) - from.x, dz = double(to.z) - from.z;
  double t0 = 0, t1 = 1;
  const auto clip = [&](double start, double delta, double lo, double hi) {
    if (delta == 0) return start >= lo && start <= hi;
    double a = (lo - start) / delta, b = (hi - start) / delta;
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
    const std::size_t cell = static_cast<std::size_t>(cz) * nx_ + cx;
    for (std::uint32_t i = cellStart_[cell]; i < cellStart_[cell + 1]; ++i)
      testFace(cellFaces_[i], from, to, best);
    if (cx == lastX && cz == lastZ) break;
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
