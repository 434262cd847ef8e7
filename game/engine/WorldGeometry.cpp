#include "game/engine/WorldGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/VecMath.h"
#include "game/engine/FlatMerging.h"

namespace vex::tv {

Vec3 faceNormal(const Face& face) {
  const Vec3* c = face.corner;
  Vec3 n = cross(c[1] - c[0], c[2] - c[0]);
  if (length(n) == 0) n = cross(c[2] - c[0], c[3] - c[0]);
  return normalisedOrZero(n);
}

float faceShade(Vec3 normal) {
  const Vec3 light = normalisedOrZero({0.6f, 0.75f, 0.25f});
  return 0.55f + 0.45f * std::fabs(dot(normal, light));
}

namespace {

// Only a face wider than this both ways is cut: the ground. A cell's floor or
// a wall hides too little of itself to repay the edges of its pieces.
constexpr float kWideFace = 800;

// A parallelogram with texture coordinates that follow it evenly: cut into
// squares, its pieces show exactly the picture of the whole.
bool evenParallelogram(const Face& f) {
  const Vec3 gap = f.corner[0] + f.corner[2] - f.corner[1] - f.corner[3];
  return length(gap) <= 1e-3f && std::fabs(f.u[0] + f.u[2] - f.u[1] - f.u[3]) <= 1e-5f &&
         std::fabs(f.v[0] + f.v[2] - f.v[1] - f.v[3]) <= 1e-5f;
}

bool wideAndFlat(const Face& f) {
  if (f.corner[3] == f.corner[2] || !evenParallelogram(f)) return false;
  for (const Vec3& c : f.corner)
    if (std::fabs(c.y - f.corner[0].y) > 1e-3f) return false;
  return length(f.corner[1] - f.corner[0]) >= kWideFace && length(f.corner[3] - f.corner[0]) >= kWideFace;
}

// Where a larger square meets smaller ones, the corners of the smaller lie on
// the larger one's edge only up to the rasteriser's rounding, which leaves a
// pixel unfilled now and then. So each square reaches this far (in world
// units) into its neighbours: drawn twice there, the ground looks the same.
// Edges on the face's own border stay where they are.
constexpr float kOverlap = 4;

// Appends the squares of every size of a wide face, six vertices each.
void addPieces(const Face& f, float shade, float mesh, float faceIndex, std::vector<WorldVertex>& out) {
  struct Uv {
    float u, v;
    Uv operator+(Uv o) const { return {u + o.u, v + o.v}; }
    Uv operator-(Uv o) const { return {u - o.u, v - o.v}; }
    Uv operator*(float k) const { return {u * k, v * k}; }
  };
  const Uv uv[4] = {{f.u[0], f.v[0]}, {f.u[1], f.v[1]}, {f.u[2], f.v[2]}, {f.u[3], f.v[3]}};
  const float overlapS = kOverlap / length(f.corner[1] - f.corner[0]);
  const float overlapT = kOverlap / length(f.corner[3] - f.corner[0]);
  for (int size = 0; size < PiecedFace::kSizes; ++size) {
    const int n = squaresAcross(size);
    const auto from = [&](int k, float overlap) { return k == 0 ? 0.0f : float(k) / float(n) - overlap; };
    const auto to = [&](int k, float overlap) {
      return k + 1 == n ? 1.0f : float(k + 1) / float(n) + overlap;
    };
    for (int row = 0; row < n; ++row)
      for (int column = 0; column < n; ++column) {
        const float s0 = from(column, overlapS), s1 = to(column, overlapS);
        const float t0 = from(row, overlapT), t1 = to(row, overlapT);
        const float s[4] = {s0, s1, s1, s0}, t[4] = {t0, t0, t1, t1};
        for (int k : {0, 1, 2, 0, 2, 3}) {
          const Vec3 p = pointAcross(f.corner, s[k], t[k]);
          const Uv q = pointAcross(uv, s[k], t[k]);
          out.push_back({p.x, p.y, p.z, q.u, q.v, shade, mesh, faceIndex});
        }
      }
  }
}

// The first face of a mesh's range and how many it holds.
struct RangeStart {
  const Face* face;
  int meshFace;  // its place among the mesh's faces
  int faces;
};

// A range holding one wide flat face alone is drawn, when culled, by its
// pieces, which follow every batch.
void cutWideFaces(const std::vector<RangeStart>& starts, WorldGeometry& out) {
  for (std::size_t r = 0; r < out.ranges.size() && r < starts.size(); ++r) {
    const RangeStart& start = starts[r];
    if (start.faces != 1 || !wideAndFlat(*start.face)) continue;
    PiecedFace pieced;
    pieced.range = static_cast<int>(r);
    pieced.mesh = out.ranges[r].mesh;
    pieced.meshFace = start.meshFace;
    pieced.firstVertex = static_cast<int>(out.vertices.size());
    std::copy(std::begin(start.face->corner), std::end(start.face->corner), pieced.corner);
    const WorldVertex first = out.vertices[static_cast<std::size_t>(out.ranges[r].first)];
    addPieces(*start.face, first.shade, first.mesh, first.face, out.vertices);
    out.ranges[r].pieced = static_cast<int>(out.pieced.size());
    out.pieced.push_back(pieced);
  }
}

}  // namespace

void PiecedFace::bounds(int size, int row, int column, Vec3& lo, Vec3& hi) const {
  const float n = float(squaresAcross(size));
  const Vec3 c[4] = {pointAcross(corner, float(column) / n, float(row) / n),
                     pointAcross(corner, float(column + 1) / n, float(row) / n),
                     pointAcross(corner, float(column + 1) / n, float(row + 1) / n),
                     pointAcross(corner, float(column) / n, float(row + 1) / n)};
  lo = hi = c[0];
  for (const Vec3& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
}

WorldGeometry buildWorldGeometry(const std::vector<MeshData*>& meshes,
                                 const std::function<bool(int)>& repeats) {
  struct Ref {
    int texture, mesh;
    const Face* face;
    int meshFace;
  };
  std::vector<Ref> refs;
  for (const MeshData* mesh : meshes)
    for (std::size_t f = 0; f < mesh->faces.size(); ++f)
      refs.push_back({mesh->faces[f].texture, mesh->index, &mesh->faces[f], static_cast<int>(f)});
  std::stable_sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
    return a.texture != b.texture ? a.texture < b.texture : a.mesh < b.mesh;
  });

  WorldGeometry out;
  std::vector<Vec3> places;  // by mesh index
  for (const MeshData* mesh : meshes) {
    if (mesh->index < 0) continue;
    if (out.extents.size() <= static_cast<std::size_t>(mesh->index)) {
      out.extents.resize(static_cast<std::size_t>(mesh->index) + 1);
      places.resize(out.extents.size());
    }
    places[static_cast<std::size_t>(mesh->index)] = mesh->position;
    if (mesh->faces.empty()) continue;
    Vec3 lo = mesh->faces[0].corner[0], hi = lo;
    for (const Face& face : mesh->faces)
      for (const Vec3& c : face.corner) {
        lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
        hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
      }
    out.extents[static_cast<std::size_t>(mesh->index)] = {(lo + hi) * 0.5f, length(hi - lo) * 0.5f};
  }
  out.vertices.reserve(refs.size() * 6);
  std::vector<RangeStart> starts;  // by range
  for (const Ref& ref : refs) {
    const int first = static_cast<int>(out.vertices.size());
    const Face& f = *ref.face;
    const float shade = faceShade(faceNormal(f));
    const auto faceIndex = static_cast<float>(out.faces.size());
    out.faces.push_back({ref.mesh, {f.corner[0], f.corner[1], f.corner[2], f.corner[3]}});
    const auto put = [&](int i) {
      const Vec3& c = f.corner[i];
      out.vertices.push_back({c.x, c.y, c.z, f.u[i], f.v[i], shade, static_cast<float>(ref.mesh), faceIndex});
    };
    put(0), put(1), put(2);
    if (!(f.corner[3] == f.corner[2])) put(0), put(2), put(3);
    const int count = static_cast<int>(out.vertices.size()) - first;

    if (out.batches.empty() || out.batches.back().texture != ref.texture)
      out.batches.push_back({ref.texture, first, 0});
    out.batches.back().count += count;
    if (out.ranges.empty() || out.ranges.back().texture != ref.texture ||
        out.ranges.back().mesh != ref.mesh) {
      out.ranges.push_back({ref.mesh, ref.texture, first, 0});
      starts.push_back({ref.face, ref.meshFace, 0});
    }
    out.ranges.back().count += count;
    ++starts.back().faces;
  }

  cutWideFaces(starts, out);
  if (repeats) {
    std::vector<FlatCandidate> candidates;
    for (std::size_t r = 0; r < out.ranges.size() && r < starts.size(); ++r) {
      const MeshRange& range = out.ranges[r];
      if (starts[r].faces != 1 || range.pieced >= 0 || range.mesh < 0 ||
          static_cast<std::size_t>(range.mesh) >= places.size())
        continue;
      candidates.push_back(
          {static_cast<int>(r), starts[r].face, places[static_cast<std::size_t>(range.mesh)]});
    }
    mergeFlatRectangles(candidates, repeats, out);
  }
  return out;
}

}  // namespace vex::tv
