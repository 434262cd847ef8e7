#include "game/engine/FlatMerging.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// A flat face lying as a rectangle along the x and z axes, in world space,
// with texture coordinates u = du.x x + du.z z + u0 (and v likewise).
struct FlatRectangle {
  float x0, z0, x1, z1, y;
  float dux, duz, u0, dvx, dvz, v0;
};

bool near(float a, float b, float tolerance) {
  return std::fabs(a - b) <= tolerance;
}

// The rectangle a face makes, when it makes one.
bool flatRectangle(const Face& f, Vec3 place, FlatRectangle& out) {
  Vec3 c[4];
  for (int i = 0; i < 4; ++i) c[i] = f.corner[i] + place;
  if (c[3] == c[2]) return false;  // a triangle
  for (const Vec3& p : c)
    if (!near(p.y, c[0].y, 1e-3f)) return false;
  out.x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), out.x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  out.z0 = std::min({c[0].z, c[1].z, c[2].z, c[3].z}), out.z1 = std::max({c[0].z, c[1].z, c[2].z, c[3].z});
  out.y = c[0].y;
  if (!(out.x1 - out.x0 > 1e-2f && out.z1 - out.z0 > 1e-2f)) return false;
  // Every corner on a corner of the bounds, each edge along an axis.
  for (int i = 0; i < 4; ++i) {
    const Vec3 &a = c[i], &b = c[(i + 1) % 4];
    const bool onX = near(a.x, out.x0, 1e-3f) || near(a.x, out.x1, 1e-3f);
    const bool onZ = near(a.z, out.z0, 1e-3f) || near(a.z, out.z1, 1e-3f);
    if (!onX || !onZ || (!near(a.x, b.x, 1e-3f) && !near(a.z, b.z, 1e-3f))) return false;
  }
  // Texture coordinates affine in x and z, read off corners 0, 1 and 3 and
  // checked at corner 2.
  const float ax = c[1].x - c[0].x, az = c[1].z - c[0].z, bx = c[3].x - c[0].x, bz = c[3].z - c[0].z;
  const float det = ax * bz - az * bx;
  if (!(std::fabs(det) > 1e-3f)) return false;
  const auto gradient = [&](const float(&t)[4], float& dx, float& dz, float& t0) {
    const float ta = t[1] - t[0], tb = t[3] - t[0];
    dx = (ta * bz - tb * az) / det;
    dz = (ax * tb - bx * ta) / det;
    t0 = t[0] - dx * c[0].x - dz * c[0].z;
    return near(dx * c[2].x + dz * c[2].z + t0, t[2], 1e-4f);
  };
  return gradient(f.u, out.dux, out.duz, out.u0) && gradient(f.v, out.dvx, out.dvz, out.v0) &&
         std::isfinite(out.u0) && std::isfinite(out.v0);
}

// Rectangles that may join: alike in everything but where they lie, texture
// offsets alike up to whole repeats. Rounded so that the key of a float
// carries no noise.
using Kind = std::tuple<int, long, long, long, long, long, long, long, long, long>;

long rounded(float value, float step) {
  return std::lround(static_cast<double>(value) / step);
}

long repeatRemainder(float offset) {
  constexpr long kSteps = 10000;
  return ((rounded(offset, 1.0f / kSteps) % kSteps) + kSteps) % kSteps;
}

Kind kindOf(int texture, const FlatRectangle& r) {
  return {texture,
          rounded(r.y, 1e-3f),
          rounded(r.x1 - r.x0, 1e-3f),
          rounded(r.z1 - r.z0, 1e-3f),
          rounded(r.dux, 1e-7f),
          rounded(r.duz, 1e-7f),
          rounded(r.dvx, 1e-7f),
          rounded(r.dvz, 1e-7f),
          repeatRemainder(r.u0),
          repeatRemainder(r.v0)};
}

struct Member {
  std::size_t candidate;
  FlatRectangle rect;
  long column, row;  // in rectangles from the first of its kind
  bool taken = false;
};

// Joins the members of one kind greedily, row by row: each rectangle grows
// along its row as far as it can, then down by whole rows.
void joinKind(std::vector<Member>& members, const std::vector<FlatCandidate>& candidates,
              WorldGeometry& out) {
  std::sort(members.begin(), members.end(), [](const Member& a, const Member& b) {
    return std::tie(a.row, a.column) < std::tie(b.row, b.column);
  });
  std::map<std::pair<long, long>, std::size_t> at;
  for (std::size_t i = 0; i < members.size(); ++i)
    at.emplace(std::make_pair(members[i].row, members[i].column), i);
  const auto free = [&](long row, long column) -> Member* {
    const auto it = at.find({row, column});
    return it == at.end() || members[it->second].taken ? nullptr : &members[it->second];
  };
  for (Member& first : members) {
    if (first.taken) continue;
    long columns = 1;
    while (free(first.row, first.column + columns)) ++columns;
    long rows = 1;
    for (;; ++rows) {
      bool whole = true;
      for (long c = 0; c < columns && whole; ++c) whole = free(first.row + rows, first.column + c) != nullptr;
      if (!whole) break;
    }
    if (columns * rows < 2) continue;
    MergedFace merged;
    merged.firstVertex = static_cast<int>(out.vertices.size());
    const FlatRectangle& a = first.rect;
    float x1 = a.x1, z1 = a.z1;
    for (long r = 0; r < rows; ++r)
      for (long c = 0; c < columns; ++c) {
        Member& m = *free(first.row + r, first.column + c);
        m.taken = true;
        x1 = std::max(x1, m.rect.x1), z1 = std::max(z1, m.rect.z1);
        const FlatCandidate& candidate = candidates[m.candidate];
        MeshRange& range = out.ranges[static_cast<std::size_t>(candidate.range)];
        range.merged = static_cast<int>(out.merged.size());
        merged.meshes.push_back(range.mesh);
        merged.placedAt.push_back(candidate.place);
      }
    // Drawn as a face of the first mesh, in its space, with its shade and its
    // face's plane (a flat face keeps all of itself).
    const FlatCandidate& owner = candidates[first.candidate];
    const WorldVertex like =
        out.vertices[static_cast<std::size_t>(out.ranges[static_cast<std::size_t>(owner.range)].first)];
    const float xs[4] = {a.x0, x1, x1, a.x0}, zs[4] = {a.z0, a.z0, z1, z1};
    for (int k : {0, 1, 2, 0, 2, 3}) {
      const float x = xs[k], z = zs[k];
      out.vertices.push_back({x - owner.place.x, a.y - owner.place.y, z - owner.place.z,
                              a.dux * x + a.duz * z + a.u0, a.dvx * x + a.dvz * z + a.v0, like.shade,
                              like.mesh, like.face});
    }
    out.merged.push_back(std::move(merged));
  }
}

}  // namespace

void mergeFlatRectangles(const std::vector<FlatCandidate>& candidates,
                         const std::function<bool(int)>& repeats, WorldGeometry& out) {
  std::map<Kind, std::vector<Member>> kinds;
  for (std::size_t i = 0; i < candidates.size(); ++i) {
    const FlatCandidate& c = candidates[i];
    const int texture = out.ranges[static_cast<std::size_t>(c.range)].texture;
    FlatRectangle rect;
    if (!c.face || !repeats(texture) || !flatRectangle(*c.face, c.place, rect)) continue;
    kinds[kindOf(texture, rect)].push_back({i, rect, 0, 0});
  }
  for (auto& [kind, members] : kinds) {
    if (members.size() < 2) continue;
    // Where each lies, in whole rectangles from the first; one lying off that
    // grid joins no other.
    const FlatRectangle& origin = members.front().rect;
    const float w = origin.x1 - origin.x0, d = origin.z1 - origin.z0;
    std::vector<Member> onGrid;
    for (Member m : members) {
      const float column = (m.rect.x0 - origin.x0) / w, row = (m.rect.z0 - origin.z0) / d;
      if (!near(column, std::round(column), 1e-4f) || !near(row, std::round(row), 1e-4f)) continue;
      m.column = std::lround(column), m.row = std::lround(row);
      onGrid.push_back(m);
    }
    joinKind(onGrid, candidates, out);
  }
}

}  // namespace vex::tv
