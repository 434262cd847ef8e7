#include "game/engine/NearestFirst.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

bool NearestFirst::groupByPlane(const Md2Model& model, int from, int to, float weight) {
  if (grouped_ && model_ == &model && middles_.size() == model.triangles.size() && from_ == from &&
      to_ == to && weight_ == weight)
    return true;
  grouped_ = false;
  model_ = &model, from_ = from, to_ = to, weight_ = weight;
  const auto frames = static_cast<int>(model.frames.size());
  if (from < 0 || to < 0 || from >= frames || to >= frames) return false;
  const auto& a = model.frames[static_cast<std::size_t>(from)].vertices;
  const auto& b = model.frames[static_cast<std::size_t>(to)].vertices;
  std::vector<std::pair<PlaneKey, std::uint32_t>> planes;
  planes.reserve(model.triangles.size());
  middles_.clear();
  for (std::size_t t = 0; t < model.triangles.size(); ++t) {
    Vec3 corner[3];
    for (int k = 0; k < 3; ++k) {
      const std::uint16_t v = model.triangles[t].vertex[static_cast<std::size_t>(k)];
      if (v >= a.size() || v >= b.size()) return false;
      corner[k] = a[v] + (b[v] - a[v]) * weight;
    }
    middles_.push_back((corner[0] + corner[1] + corner[2]) * (1.0f / 3));
    planes.push_back({planeOf(corner[0], corner[1], corner[2]), static_cast<std::uint32_t>(t)});
  }
  std::sort(planes.begin(), planes.end());
  byPlane_.clear();
  planeStart_.clear();
  for (std::size_t i = 0; i < planes.size(); ++i) {
    if (i == 0 || planes[i].first != planes[i - 1].first)
      planeStart_.push_back(static_cast<std::uint32_t>(i));
    byPlane_.push_back(planes[i].second);
  }
  planeStart_.push_back(static_cast<std::uint32_t>(byPlane_.size()));
  grouped_ = true;
  return true;
}

void NearestFirst::order(const Md2Model& model, int from, int to, float weight, const Mat4& toClip,
                         std::vector<std::uint32_t>& order) {
  order.clear();
  if (!groupByPlane(model, from, to, weight)) return;
  // Each plane goes at the depth of its nearest triangle (the clip space w of
  // its middle), its triangles in the order of the file.
  const auto w = [&](Vec3 p) {
    const float d = toClip.m[3] * p.x + toClip.m[7] * p.y + toClip.m[11] * p.z + toClip.m[15];
    return std::isfinite(d) ? d : 0.0f;
  };
  planeDepth_.clear();
  for (std::size_t g = 0; g + 1 < planeStart_.size(); ++g) {
    float nearest = std::numeric_limits<float>::max();
    for (std::uint32_t i = planeStart_[g]; i < planeStart_[g + 1]; ++i)
      nearest = std::min(nearest, w(middles_[byPlane_[i]]));
    planeDepth_.push_back({nearest, static_cast<std::uint32_t>(g)});
  }
  std::sort(planeDepth_.begin(), planeDepth_.end());
  order.reserve(byPlane_.size() * 3);
  for (const auto& [depth, g] : planeDepth_)
    for (std::uint32_t i = planeStart_[g]; i < planeStart_[g + 1]; ++i) {
      const std::uint32_t t = byPlane_[i];
      order.insert(order.end(), {3 * t, 3 * t + 1, 3 * t + 2});
    }
}

}  // namespace vex::tv
