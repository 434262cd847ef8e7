#include "game/engine/CoarseDepth.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// A world quad that is not flat has no single depth plane; it is not used.
bool flat(const Vec3 (&corner)[4]) {
  const Vec3 n = cross(corner[1] - corner[0], corner[2] - corner[0]);
  const float size = length(n);
  if (!(size > 0)) return false;
  const float extent = length(corner[2] - corner[0]) + length(corner[3] - corner[1]);
  return std::fabs(dot(n, corner[3] - corner[0])) / size <= 1e-4f * extent;
}

}  // namespace

void CoarseDepth::clear(const Mat4& viewProjection) {
  viewProjection_ = viewProjection;
  depth_.fill(std::numeric_limits<float>::infinity());
}

bool CoarseDepth::project(Vec3 world, ScreenPoint& out) const {
  const auto clip = transform(viewProjection_, world);
  // Points at or behind the near plane have no place on the screen.
  if (!(clip[3] > 1e-3f) || !(clip[2] >= -clip[3])) return false;
  out.x = (clip[0] / clip[3] * 0.5f + 0.5f) * kWidth;
  out.y = (clip[1] / clip[3] * 0.5f + 0.5f) * kHeight;
  out.z = clip[2] / clip[3];
  return std::isfinite(out.x) && std::isfinite(out.y) && std::isfinite(out.z);
}

float CoarseDepth::convexTurn(const ScreenPoint* p, int n) {
  // The turn from the signed area; a convex outline turns that way at every corner.
  float area = 0;
  for (int i = 0; i < n; ++i) area += p[i].x * p[(i + 1) % n].y - p[(i + 1) % n].x * p[i].y;
  if (!(std::fabs(area) > 1e-6f)) return 0;  // seen edge-on
  const float sign = area > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < n; ++i) {
    const ScreenPoint &a = p[i], &b = p[(i + 1) % n], &c = p[(i + 2) % n];
    if (sign * ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x)) < 0) return 0;
  }
  return sign;
}

void CoarseDepth::addFaces(const std::vector<Face>& faces, Vec3 position) {
  for (const Face& face : faces) {
    Vec3 corner[4];
    for (int i = 0; i < 4; ++i) corner[i] = face.corner[i] + position;
    addQuad(corner);
  }
}

void CoarseDepth::addQuad(const Vec3 (&corner)[4]) {
  if (!flat(corner)) return;
  // Only the part before the eye's near plane is kept: a face reaching behind
  // the eye, like the ground under it or a wall beside it, still hides what
  // lies beyond the part of it that is seen.
  constexpr int kMaxCorners = 5;  // a quad cut by one plane
  const int corners = corner[3] == corner[2] ? 3 : 4;
  std::array<float, 4> clip[4];
  for (int i = 0; i < corners; ++i) clip[i] = transform(viewProjection_, corner[i]);
  const auto before = [](const std::array<float, 4>& v) { return v[2] + v[3] - 2e-3f; };
  std::array<float, 4> kept[kMaxCorners];
  int n = 0;
  for (int i = 0; i < corners; ++i) {
    const auto &a = clip[i], &b = clip[(i + 1) % corners];
    const float da = before(a), db = before(b);
    if (!std::isfinite(da) || !std::isfinite(db)) return;
    if (da >= 0) kept[n++] = a;
    if ((da >= 0) != (db >= 0)) {
      const float t = da / (da - db);
      for (std::size_t c = 0; c < 4; ++c) kept[n][c] = a[c] + (b[c] - a[c]) * t;
      ++n;
    }
  }
  if (n < 3) return;
  ScreenPoint p[kMaxCorners];
  for (int i = 0; i < n; ++i) {
    const auto& v = kept[i];
    p[i] = {(v[0] / v[3] * 0.5f + 0.5f) * kWidth, (v[1] / v[3] * 0.5f + 0.5f) * kHeight, v[2] / v[3]};
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y) || !std::isfinite(p[i].z)) return;
  }

  const float sign = convexTurn(p, n);
  if (sign == 0) return;

  // Depth is affine across the screen for a flat face: z = ax x + ay y + c.
  const float ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
  const float vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
  const float det = ux * vy - vx * uy;
  if (!(std::fabs(det) > 1e-6f)) return;
  const float ax = (uz * vy - vz * uy) / det, ay = (ux * vz - vx * uz) / det;
  const float c0 = p[0].z - ax * p[0].x - ay * p[0].y;

  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  // Only cells wholly inside the outline's bounds can be covered.
  const int x0 = static_cast<int>(std::max(std::ceil(minX), 0.0f));
  const int y0 = static_cast<int>(std::max(std::ceil(minY), 0.0f));
  const int x1 = static_cast<int>(std::min(std::floor(maxX), float(kWidth)));
  const int y1 = static_cast<int>(std::min(std::floor(maxY), float(kHeight)));
  if (x1 - x0 < 1 || y1 - y0 < 1) return;

  // A point counts as inside only a little way in from every edge, so that a
  // face merely touching a cell's corner never claims the cell. Each edge is
  // kept as e(x, y) = ex x + ey y + e0, positive inside.
  struct Edge {
    float ex, ey, e0;
    bool keeps(int x, int y) const { return ex * float(x) + ey * float(y) + e0 > 0; }
  };
  Edge edges[kMaxCorners];
  for (int i = 0; i < n; ++i) {
    const ScreenPoint &a = p[i], &b = p[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y;
    edges[i] = {-sign * dy, sign * dx, sign * (dy * a.x - dx * a.y) - 0.01f * std::hypot(dx, dy)};
  }
  const auto inside = [&](int x, int y) {
    for (int i = 0; i < n; ++i)
      if (!edges[i].keeps(x, y)) return false;
    return true;
  };
  // The outline is convex, so the grid points inside it on one line of the
  // grid run unbroken from `from` to `to`. Each edge bounds that run on one
  // side; the bound is worked out, then checked against the edges themselves,
  // so that rounding can only make the run shorter.
  struct Run {
    int from, to;  // empty when from > to
  };
  const auto runOnLine = [&](int y) {
    float lo = float(x0), hi = float(x1);
    for (int i = 0; i < n; ++i) {
      const Edge& e = edges[i];
      const float rest = e.ey * float(y) + e.e0;
      if (e.ex > 0) {
        lo = std::max(lo, -rest / e.ex);
      } else if (e.ex < 0) {
        hi = std::min(hi, -rest / e.ex);
      } else if (!(rest > 0)) {
        return Run{1, 0};
      }
    }
    if (!(lo <= hi)) return Run{1, 0};
    Run run{static_cast<int>(std::ceil(lo)), static_cast<int>(std::floor(hi))};
    while (run.from <= run.to && !inside(run.from, y)) ++run.from;
    while (run.to >= run.from && !inside(run.to, y)) --run.to;
    return run;
  };
  Run above = runOnLine(y0);
  for (int y = y0; y < y1; ++y) {
    const Run below = runOnLine(y + 1);
    // A cell is covered when all four of its corners are inside.
    const int from = std::max(above.from, below.from), to = std::min(above.to, below.to);
    above = below;
    for (int x = from; x < to; ++x) {
      // The farthest depth over the cell lies at one of its corners.
      const float base = c0 + ax * float(x) + ay * float(y);
      const float farthest = base + std::max(ax, 0.0f) + std::max(ay, 0.0f);
      float& cell = depth_[static_cast<std::size_t>(y * kWidth + x)];
      cell = std::min(cell, farthest);
    }
  }
}

bool CoarseDepth::mayBeVisible(Vec3 lo, Vec3 hi) const {
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX, minZ = minX;
  for (int i = 0; i < 8; ++i) {
    const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    ScreenPoint s;
    if (!project(corner, s)) return true;  // reaches the eye's plane: no safe answer
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    minZ = std::min(minZ, s.z);
  }
  if (maxX < 0 || maxY < 0 || minX > float(kWidth) || minY > float(kHeight))
    return true;  // not ours to judge
  const int x0 = std::clamp(static_cast<int>(std::floor(minX)), 0, kWidth - 1);
  const int x1 = std::clamp(static_cast<int>(std::floor(maxX)), 0, kWidth - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(minY)), 0, kHeight - 1);
  const int y1 = std::clamp(static_cast<int>(std::floor(maxY)), 0, kHeight - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (!(depth_[static_cast<std::size_t>(y * kWidth + x)] < minZ)) return true;
  return false;
}

bool CoarseDepth::mayShowBeyondAll(const Vec3 (&corner)[4]) const {
  const int n = corner[3] == corner[2] ? 3 : 4;
  ScreenPoint p[4];
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
  for (int i = 0; i < n; ++i) {
    if (!project(corner[i], p[i])) return true;  // reaches the eye's plane: no safe answer
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  if (maxX <= 0 || maxY <= 0 || minX >= float(kWidth) || minY >= float(kHeight)) return false;

  // A convex outline is tested cell by cell against its edges, any other
  // shape by its bounds alone.
  const float sign = convexTurn(p, n);
  const bool convex = sign != 0;
  // Whether the cell at (x, y) lies wholly outside one of the outline's edges.
  const auto apart = [&](int x, int y) {
    for (int i = 0; i < n; ++i) {
      const ScreenPoint &a = p[i], &b = p[(i + 1) % n];
      const auto outside = [&](float px, float py) {
        return sign * ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) < 0;
      };
      const float fx = float(x), fy = float(y);
      if (outside(fx, fy) && outside(fx + 1, fy) && outside(fx, fy + 1) && outside(fx + 1, fy + 1))
        return true;
    }
    return false;
  };
  const int x0 = std::clamp(static_cast<int>(std::floor(minX)), 0, kWidth - 1);
  const int x1 = std::clamp(static_cast<int>(std::floor(maxX)), 0, kWidth - 1);
  const int y0 = std::clamp(static_cast<int>(std::floor(minY)), 0, kHeight - 1);
  const int y1 = std::clamp(static_cast<int>(std::floor(maxY)), 0, kHeight - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (depth_[static_cast<std::size_t>(y * kWidth + x)] < std::numeric_limits<float>::infinity()) continue;
      if (!convex || !apart(x, y)) return true;
    }
  return false;
}

}  // namespace vex::tv
