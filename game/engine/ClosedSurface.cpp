#include "game/engine/ClosedSurface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "common/VecMath.h"

namespace vex::tv {

namespace {

using Edge = std::pair<std::uint32_t, std::uint32_t>;

// One number per vertex, shared by the vertices that stand at the same place
// in every key frame: seams where a model maker gave each side its own
// vertices close again, and parts that only touch now and then stay apart.
std::vector<std::uint32_t> weld(const Md2Model& model) {
  const std::size_t count = model.frames.empty() ? 0 : model.frames.front().vertices.size();
  std::vector<std::uint32_t> place(count, 0), order(count);
  for (const Md2Model::Frame& frame : model.frames) {
    if (frame.vertices.size() != count) return {};
    // Refine: vertices keep sharing a number only if they share this frame's place too.
    const auto key = [&](std::uint32_t v) {
      const Vec3 p = frame.vertices[v];
      return std::make_tuple(place[v], p.x, p.y, p.z);
    };
    std::iota(order.begin(), order.end(), 0u);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); });
    std::vector<std::uint32_t> refined(count);
    std::uint32_t next = 0;
    for (std::size_t i = 0; i < count; ++i) {
      if (i > 0 && key(order[i - 1]) != key(order[i])) ++next;
      refined[order[i]] = next;
    }
    place = std::move(refined);
  }
  return place;
}

struct Components {
  std::vector<std::uint32_t> parent;
  explicit Components(std::size_t n) : parent(n) { std::iota(parent.begin(), parent.end(), 0u); }
  std::uint32_t root(std::uint32_t a) {
    while (parent[a] != a) a = parent[a] = parent[parent[a]];
    return a;
  }
  void join(std::uint32_t a, std::uint32_t b) { parent[root(a)] = root(b); }
};

// How the faces of a frame hang together, given where its vertices meet.
struct Topology {
  bool closed = false;              // every edge met as often the other way round
  std::vector<std::size_t> faces;   // the faces that do not collapse
  std::vector<std::uint32_t> part;  // the closed part of each place
};

Topology topologyOf(const Md2Model& model, const std::vector<std::uint32_t>& place) {
  Topology out;
  std::vector<Edge> edges, reversed;
  Components parts(place.size());
  for (std::size_t i = 0; i < model.triangles.size(); ++i) {
    const auto& v = model.triangles[i].vertex;
    if (v[0] >= place.size() || v[1] >= place.size() || v[2] >= place.size()) return out;
    const std::uint32_t a = place[v[0]], b = place[v[1]], c = place[v[2]];
    if (a == b || b == c || c == a) continue;
    for (const Edge& e : {Edge{a, b}, Edge{b, c}, Edge{c, a}}) {
      edges.push_back(e);
      reversed.push_back({e.second, e.first});
    }
    out.faces.push_back(i);
    parts.join(a, b);
    parts.join(b, c);
  }
  std::sort(edges.begin(), edges.end());
  std::sort(reversed.begin(), reversed.end());
  out.closed = edges == reversed;
  out.part.resize(place.size());
  for (std::uint32_t p = 0; p < place.size(); ++p) out.part[p] = parts.root(p);
  return out;
}

// The turn of one closed key frame. Neutral: no part of any volume (every face
// collapsed, or sheets drawn from both sides), so it agrees with either turn
// of the other frames.
enum class FrameTurn { Mixed, Neutral, Positive, Negative };

FrameTurn frameTurn(const Md2Model& model, const Md2Model::Frame& frame,
                    const std::vector<std::uint32_t>& place, const Topology& topology) {
  // The volume of each closed part, about the middle of the frame so that
  // rounding stays small.
  const Vec3 middle = (frame.lo + frame.hi) * 0.5f;
  std::vector<double> volume(place.size(), 0.0);
  for (std::size_t i : topology.faces) {
    const auto& v = model.triangles[i].vertex;
    const Vec3 a = frame.vertices[v[0]] - middle, b = frame.vertices[v[1]] - middle,
               c = frame.vertices[v[2]] - middle;
    volume[topology.part[place[v[0]]]] += static_cast<double>(dot(a, cross(b, c)));
  }
  const Vec3 size = frame.hi - frame.lo;
  const double side = std::max({size.x, size.y, size.z});
  const double tiny = 1e-6 * side * side * side;
  bool positive = false, negative = false;
  for (double v : volume) {
    positive = positive || v > tiny;
    negative = negative || v < -tiny;
  }
  if (positive && negative) return FrameTurn::Mixed;
  if (positive) return FrameTurn::Positive;
  if (negative) return FrameTurn::Negative;
  return FrameTurn::Neutral;
}

}  // namespace

OutsideTurn outsideTurn(const Md2Model& model) {
  const std::vector<std::uint32_t> place = weld(model);
  if (place.empty()) return OutsideTurn::Unknown;
  // Closed with the vertices welded only where they meet in every frame, the
  // model is closed in each frame, where more of them may meet.
  const Topology topology = topologyOf(model, place);
  if (!topology.closed || topology.faces.empty()) return OutsideTurn::Unknown;
  bool positive = false, negative = false;
  for (const Md2Model::Frame& frame : model.frames) {
    switch (frameTurn(model, frame, place, topology)) {
      case FrameTurn::Mixed:
        return OutsideTurn::Unknown;
      case FrameTurn::Positive:
        positive = true;
        break;
      case FrameTurn::Negative:
        negative = true;
        break;
      case FrameTurn::Neutral:
        break;
    }
  }
  if (positive == negative) return OutsideTurn::Unknown;
  return positive ? OutsideTurn::Positive : OutsideTurn::Negative;
}

}  // namespace vex::tv
