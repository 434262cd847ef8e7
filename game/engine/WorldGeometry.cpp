#include "game/engine/WorldGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/VecMath.h"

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

WorldGeometry buildWorldGeometry(const std::vector<MeshData*>& meshes) {
  struct Ref {
    int texture, mesh;
    const Face* face;
  };
  std::vector<Ref> refs;
  for (const MeshData* mesh : meshes)
    for (const Face& face : mesh->faces) refs.push_back({face.texture, mesh->index, &face});
  std::stable_sort(refs.begin(), refs.end(), [](const Ref& a, const Ref& b) {
    return a.texture != b.texture ? a.texture < b.texture : a.mesh < b.mesh;
  });

  WorldGeometry out;
  for (const MeshData* mesh : meshes) {
    if (mesh->index < 0) continue;
    if (out.extents.size() <= static_cast<std::size_t>(mesh->index))
      out.extents.resize(static_cast<std::size_t>(mesh->index) + 1);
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
    if (out.ranges.empty() || out.ranges.back().texture != ref.texture || out.ranges.back().mesh != ref.mesh)
      out.ranges.push_back({ref.mesh, ref.texture, first, 0});
    out.ranges.back().count += count;
  }
  return out;
}

}  // namespace vex::tv
