#include "game/engine/WorldGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/engine/VecMath.h"

namespace vex::tv {

Vec3 faceNormal(const Face& face) {
  const Vec3* c = face.corner;
  Vec3 n = cross(c[1] - c[0], c[2] - c[0]);
  if (length(n) == 0) n = cross(c[2] - c[0], c[3] - c[0]);
  return normalised(n);
}

float faceShade(Vec3 normal) {
  const Vec3 light = normalised({0.6f, 0.75f, 0.25f});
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
    const auto put = [&](int i) {
      const Vec3& c = f.corner[i];
      out.vertices.push_back({c.x, c.y, c.z, f.u[i], f.v[i], shade, static_cast<float>(ref.mesh)});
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

void orderFrontToBack(const WorldGeometry& geometry, const std::vector<Vec3>& positions,
                      const std::vector<std::uint8_t>& drawn, Vec3 eye, std::vector<DrawList>& lists) {
  constexpr float kWide = 250;  // radius beyond which a mesh is drawn after the rest
  struct Item {
    float key;
    int first, count;
  };
  std::vector<Item> items;
  lists.clear();
  std::size_t r = 0;
  const auto& ranges = geometry.ranges;
  while (r < ranges.size()) {
    const int texture = ranges[r].texture;
    items.clear();
    for (; r < ranges.size() && ranges[r].texture == texture; ++r) {
      const auto mesh = static_cast<std::size_t>(ranges[r].mesh);
      if (mesh >= drawn.size() || !drawn[mesh]) continue;
      float key = std::numeric_limits<float>::max();
      if (mesh < geometry.extents.size() && mesh < positions.size() &&
          geometry.extents[mesh].radius < kWide) {
        const Vec3 d = geometry.extents[mesh].centre + positions[mesh] - eye;
        key = dot(d, d);
        if (!std::isfinite(key)) key = std::numeric_limits<float>::max();
      }
      items.push_back({key, ranges[r].first, ranges[r].count});
    }
    if (items.empty()) continue;
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    DrawList list;
    list.texture = texture;
    for (const Item& item : items) {
      // Neighbours in the buffer drawn one after the other become one range.
      if (!list.first.empty() && list.first.back() + list.count.back() == item.first) {
        list.count.back() += item.count;
      } else {
        list.first.push_back(item.first);
        list.count.push_back(item.count);
      }
      list.vertices += item.count;
    }
    lists.push_back(std::move(list));
  }
  std::stable_sort(lists.begin(), lists.end(),
                   [](const DrawList& a, const DrawList& b) { return a.vertices > b.vertices; });
}

}  // namespace vex::tv
