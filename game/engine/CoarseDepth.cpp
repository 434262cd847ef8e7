#include "game/engine/CoarseDepth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <utility>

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

// The two ends of an edge in either order, as one number; equal ends give
// equal numbers, and numbers that happen to be equal are checked.
std::uint64_t edgeKey(float ax, float ay, float bx, float by) {
  const auto bits = [](float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, sizeof u);
    return std::uint64_t{u};
  };
  if (std::pair{bx, by} < std::pair{ax, ay}) std::swap(ax, bx), std::swap(ay, by);
  std::uint64_t h = 0x9e3779b97f4a7c15ull;
  for (const float f : {ax, ay, bx, by}) {
    h ^= bits(f) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    h *= 0xbf58476d1ce4e5b9ull;
  }
  return h;
}

}  // namespace

void CoarseDepth::clear(const Mat4& viewProjection) {
  viewProjection_ = viewProjection;
  depth_.fill(std::numeric_limits<float>::infinity());
  outlines_.clear();
  edgesHeld_ = 0;
  if (++stamp_ == 0) {  // after four billion frames every slot would look filled
    for (EdgeSlot& slot : edgeSlots_) slot.stamp = 0;
    stamp_ = 1;
  }
}

bool CoarseDepth::Outline::holds(float x, float y, int except) const {
  for (int i = 0; i < n; ++i)
    if (i != except && !edges[i].keeps(x, y)) return false;
  return true;
}

// The plane is affine, so its farthest point over a cell is a corner.
float CoarseDepth::Outline::farthest(int x, int y) const {
  return c0 + ax * float(x) + ay * float(y) + std::max(ax, 0.0f) + std::max(ay, 0.0f);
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
  for (const Face& face : faces) addFace(face, position);
}

void CoarseDepth::addFace(const Face& face, Vec3 position, bool joinSeams) {
  Vec3 corner[4];
  for (int i = 0; i < 4; ++i) corner[i] = face.corner[i] + position;
  addQuad(corner, joinSeams);
}

void CoarseDepth::addQuad(const Vec3 (&corner)[4], bool joinSeams) {
  if (!flat(corner)) return;
  // Only the part before the eye's near plane is kept: a face reaching behind
  // the eye, like the ground under it or a wall beside it, still hides what
  // lies beyond the part of it that is seen.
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
  Outline face;
  face.n = n;
  ScreenPoint* p = face.p;
  for (int i = 0; i < n; ++i) {
    const auto& v = kept[i];
    p[i] = {(v[0] / v[3] * 0.5f + 0.5f) * kWidth, (v[1] / v[3] * 0.5f + 0.5f) * kHeight, v[2] / v[3]};
    if (!std::isfinite(p[i].x) || !std::isfinite(p[i].y) || !std::isfinite(p[i].z)) return;
  }

  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < n; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  // Only cells wholly inside the outline's bounds can be covered by it alone.
  const int x0 = static_cast<int>(std::max(std::ceil(minX), 0.0f));
  const int y0 = static_cast<int>(std::max(std::ceil(minY), 0.0f));
  const int x1 = static_cast<int>(std::min(std::floor(maxX), float(kWidth)));
  const int y1 = static_cast<int>(std::min(std::floor(maxY), float(kHeight)));
  const bool holdsACell = x1 - x0 >= 1 && y1 - y0 >= 1;
  // Seen from above a maze most faces are too small on the screen to hold a
  // cell: with no seams to join, nothing more is worked out for them.
  if (!holdsACell && !joinSeams) return;

  const float sign = convexTurn(p, n);
  if (sign == 0) return;

  // Depth is affine across the screen for a flat face: z = ax x + ay y + c.
  const float ux = p[1].x - p[0].x, uy = p[1].y - p[0].y, uz = p[1].z - p[0].z;
  const float vx = p[2].x - p[0].x, vy = p[2].y - p[0].y, vz = p[2].z - p[0].z;
  const float det = ux * vy - vx * uy;
  if (!(std::fabs(det) > 1e-6f)) return;
  face.ax = (uz * vy - vz * uy) / det, face.ay = (ux * vz - vx * uz) / det;
  face.c0 = p[0].z - face.ax * p[0].x - face.ay * p[0].y;

  // A point counts as inside only a little way in from every edge, so that a
  // face merely touching a cell's corner never claims the cell.
  for (int i = 0; i < n; ++i) {
    const ScreenPoint &a = p[i], &b = p[(i + 1) % n];
    const float dx = b.x - a.x, dy = b.y - a.y;
    face.edges[i] = {-sign * dy, sign * dx,
                     sign * (dy * a.x - dx * a.y) - 0.01f * std::sqrt(dx * dx + dy * dy)};
  }

  if (holdsACell) cover(face, x0, y0, x1, y1);
  if (!joinSeams) return;
  outlines_.push_back(face);
  closeSeams(outlines_.size() - 1);
}

void CoarseDepth::cover(const Outline& face, int x0, int y0, int x1, int y1) {
  // The outline is convex, so the grid points inside it on one line of the
  // grid run unbroken from `from` to `to`. Each edge bounds that run on one
  // side; the bound is worked out, then checked against the edges themselves,
  // so that rounding can only make the run shorter.
  struct Run {
    int from, to;  // empty when from > to
  };
  const auto runOnLine = [&](int y) {
    float lo = float(x0), hi = float(x1);
    for (int i = 0; i < face.n; ++i) {
      const Edge& e = face.edges[i];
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
    while (run.from <= run.to && !face.holds(float(run.from), float(y))) ++run.from;
    while (run.to >= run.from && !face.holds(float(run.to), float(y))) --run.to;
    return run;
  };
  Run above = runOnLine(y0);
  for (int y = y0; y < y1; ++y) {
    const Run below = runOnLine(y + 1);
    // A cell is covered when all four of its corners are inside.
    const int from = std::max(above.from, below.from), to = std::min(above.to, below.to);
    above = below;
    for (int x = from; x < to; ++x) {
      float& cell = depth_[static_cast<std::size_t>(y * kWidth + x)];
      cell = std::min(cell, face.farthest(x, y));
    }
  }
}

// Walls side by side in a row meet along an edge that runs through a column
// of cells, covering each of them only together. Without joining them every
// cell along the seam stays open, and all that lies behind it may show.
void CoarseDepth::closeSeams(std::size_t added) {
  const Outline& face = outlines_[added];
  for (int i = 0; i < face.n; ++i) {
    const ScreenPoint &a = face.p[i], &b = face.p[(i + 1) % face.n];
    // A cell reaches at least one cell along any line through it, so an edge
    // shorter than that holds no cell within its length: nothing to join.
    if ((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) < 1) continue;
    bool found = false;
    EdgeSlot& slot = edgeSlot(edgeKey(a.x, a.y, b.x, b.y), found);
    const int other = slot.face, edge = slot.edge;
    slot.face = static_cast<int>(added), slot.edge = i;
    if (!found) continue;
    const Outline& met = outlines_[static_cast<std::size_t>(other)];
    const ScreenPoint &c = met.p[edge], &d = met.p[(edge + 1) % met.n];
    const auto same = [](const ScreenPoint& u, const ScreenPoint& v) { return u.x == v.x && u.y == v.y; };
    if ((same(a, c) && same(b, d)) || (same(a, d) && same(b, c))) coverSeam(met, edge, face, i);
  }
}

CoarseDepth::EdgeSlot& CoarseDepth::edgeSlot(std::uint64_t key, bool& found) {
  // Kept at most half full, so that a probe soon meets a free slot.
  if ((edgesHeld_ + 1) * 2 > edgeSlots_.size()) {
    std::vector<EdgeSlot> held;
    for (const EdgeSlot& slot : edgeSlots_)
      if (slot.stamp == stamp_) held.push_back(slot);
    edgeSlots_.assign(std::max<std::size_t>(1024, edgeSlots_.size() * 2), EdgeSlot{});
    for (const EdgeSlot& slot : held) {
      std::size_t at = slot.key & (edgeSlots_.size() - 1);
      while (edgeSlots_[at].stamp == stamp_) at = (at + 1) & (edgeSlots_.size() - 1);
      edgeSlots_[at] = slot;
    }
  }
  std::size_t at = key & (edgeSlots_.size() - 1);
  while (edgeSlots_[at].stamp == stamp_ && edgeSlots_[at].key != key) at = (at + 1) & (edgeSlots_.size() - 1);
  EdgeSlot& slot = edgeSlots_[at];
  found = slot.stamp == stamp_;
  if (!found) {
    slot = {key, stamp_, 0, 0};
    ++edgesHeld_;
  }
  return slot;
}

// A cell crossed by the shared edge is covered when its part on each side of
// the edge's line lies in the face on that side. That part is convex: its
// corners are the cell's corners on that side, each checked against the
// face's other edges, and the points where the line leaves the cell, which
// lie on the shared edge itself when the whole cell falls within its length.
void CoarseDepth::coverSeam(const Outline& a, int ea, const Outline& b, int eb) {
  const ScreenPoint &from = a.p[ea], &to = a.p[(ea + 1) % a.n];
  const float dx = to.x - from.x, dy = to.y - from.y, length2 = dx * dx + dy * dy;
  if (!(length2 > 1e-6f)) return;
  const auto side = [&](float x, float y) { return dx * (y - from.y) - dy * (x - from.x); };
  const ScreenPoint &inA = a.p[(ea + 2) % a.n], &inB = b.p[(eb + 2) % b.n];
  const float sideA = side(inA.x, inA.y), sideB = side(inB.x, inB.y);
  if (!(sideA * sideB < 0)) return;                 // folded onto one side: no seam to close
  const float margin = 0.01f / std::sqrt(length2);  // along the edge, as a share of it
  // Only the cells the edge runs through: any other lies wholly on one side,
  // where one face alone covers it or not.
  const float top = std::min(from.y, to.y), bottom = std::max(from.y, to.y);
  const int y0 = std::clamp(static_cast<int>(std::floor(top)), 0, kHeight - 1);
  const int y1 = std::clamp(static_cast<int>(std::floor(bottom)), 0, kHeight - 1);
  for (int y = y0; y <= y1; ++y) {
    const float upper = std::max(float(y), top), lower = std::min(float(y + 1), bottom);
    float left = std::min(from.x, to.x), right = std::max(from.x, to.x);
    if (std::fabs(dy) > 1e-6f) {
      const float xa = from.x + (upper - from.y) * dx / dy, xb = from.x + (lower - from.y) * dx / dy;
      left = std::max(left, std::min(xa, xb)), right = std::min(right, std::max(xa, xb));
    }
    // A cell that rounding leaves out here merely stays open.
    const int x0 = std::clamp(static_cast<int>(std::floor(left)), 0, kWidth - 1);
    const int x1 = std::clamp(static_cast<int>(std::floor(right)), 0, kWidth - 1);
    for (int x = x0; x <= x1; ++x) {
      float& cell = depth_[static_cast<std::size_t>(y * kWidth + x)];
      const float farthest = std::max(a.farthest(x, y), b.farthest(x, y));
      if (!(farthest < cell)) continue;  // covered as near already
      bool held = true;
      float least = 1, most = 0;  // of the corners' places along the edge
      for (int k = 0; k < 4 && held; ++k) {
        const float cx = float(x + (k & 1)), cy = float(y + (k >> 1));
        const float along = ((cx - from.x) * dx + (cy - from.y) * dy) / length2;
        least = std::min(least, along), most = std::max(most, along);
        held = side(cx, cy) * sideA >= 0 ? a.holds(cx, cy, ea) : b.holds(cx, cy, eb);
      }
      if (held && least >= margin && most <= 1 - margin) cell = farthest;
    }
  }
}

bool CoarseDepth::screenBounds(Vec3 lo, Vec3 hi, CellSpan& span) const {
  float minX = std::numeric_limits<float>::max(), maxX = -minX, minY = minX, maxY = -minX;
  span.nearest = minX, span.farthest = -minX;
  // A flat box, like a square of the ground, has only four corners.
  const int flatAxis = lo.y == hi.y ? 2 : lo.x == hi.x ? 1 : lo.z == hi.z ? 4 : 0;
  for (int i = 0; i < 8; ++i) {
    if (i & flatAxis) continue;
    const Vec3 corner{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z};
    ScreenPoint s;
    if (!project(corner, s)) return false;
    minX = std::min(minX, s.x), maxX = std::max(maxX, s.x);
    minY = std::min(minY, s.y), maxY = std::max(maxY, s.y);
    span.nearest = std::min(span.nearest, s.z), span.farthest = std::max(span.farthest, s.z);
  }
  span.offScreen = maxX < 0 || maxY < 0 || minX > float(kWidth) || minY > float(kHeight);
  span.x0 = std::clamp(static_cast<int>(std::floor(minX)), 0, kWidth - 1);
  span.x1 = std::clamp(static_cast<int>(std::floor(maxX)), 0, kWidth - 1);
  span.y0 = std::clamp(static_cast<int>(std::floor(minY)), 0, kHeight - 1);
  span.y1 = std::clamp(static_cast<int>(std::floor(maxY)), 0, kHeight - 1);
  return true;
}

bool CoarseDepth::mayBeVisible(Vec3 lo, Vec3 hi) const {
  CellSpan span;
  if (!screenBounds(lo, hi, span)) return true;  // reaches the eye's plane: no safe answer
  if (span.offScreen) return true;               // not ours to judge
  for (int y = span.y0; y <= span.y1; ++y)
    for (int x = span.x0; x <= span.x1; ++x)
      if (!(depth_[static_cast<std::size_t>(y * kWidth + x)] < span.nearest)) return true;
  return false;
}

CoarseDepth::Hiding CoarseDepth::hiding(Vec3 lo, Vec3 hi, int* cells) const {
  CellSpan span;
  if (cells) *cells = 0;
  if (!screenBounds(lo, hi, span)) return Hiding::Some;  // reaches the eye's plane: no safe answer
  if (cells) *cells = (span.x1 - span.x0 + 1) * (span.y1 - span.y0 + 1);
  if (span.offScreen) return Hiding::None;
  bool all = true, any = false;
  for (int y = span.y0; y <= span.y1; ++y)
    for (int x = span.x0; x <= span.x1; ++x) {
      const float cell = depth_[static_cast<std::size_t>(y * kWidth + x)];
      all = all && cell < span.nearest;
      any = any || cell < span.farthest;
      if (!all && any) return Hiding::Some;
    }
  return all ? Hiding::All : any ? Hiding::Some : Hiding::None;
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
