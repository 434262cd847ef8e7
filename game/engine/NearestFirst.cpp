#include "game/engine/NearestFirst.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// Triangles lying in one plane may overlap, and where they do the depth test
// keeps whichever came first: they keep the order of the file among
// themselves, so that the picture stays as drawn in that order. Planes are
// compared rounded, in model units.
using PlaneKey = std::tuple<long, long, long, long>;

PlaneKey planeOf(Vec3 a, Vec3 b, Vec3 c) {
  Vec3 n = normalisedOrZero(cross(b - a, c - a));
  // One plane whichever way round its triangles turn.
  if (n.x < 0 || (n.x == 0 && (n.y < 0 || (n.y == 0 && n.z < 0)))) n = n * -1.0f;
  const auto round = [](float v, float step) { return std::lround(static_cast<double>(v) / step); };
  return {round(n.x, 1e-3f), round(n.y, 1e-3f), round(n.z, 1e-3f), round(dot(n, a), 0.05f)};
}

}  // namespace

void nearestFirst(const Md2Model& model, int from, int to, float weight, const Mat4& toClip,
                  std::vector<std::uint32_t>& order) {
  order.clear();
  const auto frames = static_cast<int>(model.frames.size());
  if (from < 0 || to < 0 || from >= frames || to >= frames) return;
  const auto& a = model.frames[static_cast<std::size_t>(from)].vertices;
  const auto& b = model.frames[static_cast<std::size_t>(to)].vertices;
  struct Item {
    PlaneKey plane;
    float depth;  // of the triangle's middle: the clip space w
    std::uint32_t triangle;
  };
  std::vector<Item> items;
  items.reserve(model.triangles.size());
  for (std::size_t t = 0; t < model.triangles.size(); ++t) {
    Vec3 corner[3];
    bool known = true;
    for (int k = 0; k < 3 && known; ++k) {
      const std::uint16_t v = model.triangles[t].vertex[static_cast<std::size_t>(k)];
      known = v < a.size() && v < b.size();
      if (known) corner[k] = a[v] + (b[v] - a[v]) * weight;
    }
    if (!known) {
      order.clear();
      return;
    }
    float depth = transform(toClip, (corner[0] + corner[1] + corner[2]) * (1.0f / 3))[3];
    if (!std::isfinite(depth)) depth = 0;
    items.push_back({planeOf(corner[0], corner[1], corner[2]), depth, static_cast<std::uint32_t>(t)});
  }
  // Each plane goes at the depth of its nearest triangle, its triangles in
  // the order of the file.
  std::sort(items.begin(), items.end(), [](const Item& p, const Item& q) {
    return std::tie(p.plane, p.depth) < std::tie(q.plane, q.depth);
  });
  std::vector<std::pair<float, std::uint32_t>> planeDepth(
      items.size());  // per item: its plane's depth, its file place
  for (std::size_t i = 0; i < items.size(); ++i) {
    const bool first = i == 0 || items[i].plane != items[i - 1].plane;
    planeDepth[i] = {first ? items[i].depth : planeDepth[i - 1].first, items[i].triangle};
  }
  std::sort(planeDepth.begin(), planeDepth.end());
  order.reserve(items.size() * 3);
  for (const auto& [depth, t] : planeDepth) order.insert(order.end(), {3 * t, 3 * t + 1, 3 * t + 2});
}

}  // namespace vex::tv
