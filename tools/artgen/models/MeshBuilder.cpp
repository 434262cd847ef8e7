/*
 * Collects vertices, their parts and textured triangles into a Mesh through primitive shapes, then
 * turns the mesh into posed positions. vertex appends to local and partOf together, so one index
 * names both. Primitives wind their triangles so (b - a) x (c - a) points outwards, which the MD2
 * normal sums rely on. posed applies one transform per part to every vertex, and standOn shifts a
 * posed frame vertically.
 */
#include "tools/artgen/models/MeshBuilder.h"

#include <algorithm>
#include <cmath>

namespace vex::artgen {

MeshBuilder::MeshBuilder(int skinWidth, int skinHeight) {
  mesh_.skinWidth = skinWidth;
  mesh_.skinHeight = skinHeight;
}

int MeshBuilder::newPart() {
  // Parts are numbered 0, 1, 2 and so on, so partCount is also the length that the per-part
  // transform list needs.
  return mesh_.partCount++;
}

int MeshBuilder::vertex(int part, V3 p) {
  mesh_.local.push_back(p);
  mesh_.partOf.push_back(part);
  return static_cast<int>(mesh_.local.size()) - 1;
}

void MeshBuilder::triangle(MeshCorner a, MeshCorner b, MeshCorner c) {
  mesh_.triangles.push_back({a, b, c});
}

namespace {

// Maps a unit (u, v) inside r to pixels. For example, u = 0.5, v = 1 in the rectangle (72, 0, 56,
// 32) gives (100, 32).
SkinPoint at(QRectF r, float u, float v) {
  return {static_cast<float>(r.left() + u * r.width()), static_cast<float>(r.top() + v * r.height())};
}

}  // namespace

void MeshBuilder::box(int part, const Affine& place, V3 half, QRectF skin) {
  // Each face holds its outward normal, the direction that is up in its skin cell, and its column
  // and row in the 3 x 2 grid.
  struct Face {
    V3 normal, up;
    int col, row;
  };
  // Front is -x because the models look that way.
  const Face faces[6] = {{{-1, 0, 0}, {0, 1, 0}, 0, 0}, {{0, 0, 1}, {0, 1, 0}, 1, 0},
                         {{1, 0, 0}, {0, 1, 0}, 2, 0},  {{0, 0, -1}, {0, 1, 0}, 0, 1},
                         {{0, 1, 0}, {-1, 0, 0}, 1, 1}, {{0, -1, 0}, {1, 0, 0}, 2, 1}};
  const float cw = static_cast<float>(skin.width()) / 3.0f, ch = static_cast<float>(skin.height()) / 2.0f;
  for (const Face& f : faces) {
    // The world is drawn left-handed (x east, y up, z north): a viewer looking
    // along -n has n x up on their right.
    const V3 right = cross(f.normal, f.up);
    // Gives the half size along an axis-aligned direction: a direction of (0, 0, ±1) gives half.z,
    // whatever its sign.
    const auto extent = [&](V3 axis) {
      return std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y + std::fabs(axis.z) * half.z;
    };
    const float hn = extent(f.normal), hr = extent(right), hu = extent(f.up);
    const QRectF cell(skin.left() + f.col * static_cast<double>(cw),
                      skin.top() + f.row * static_cast<double>(ch), cw, ch);
    MeshCorner c[4];
    // The four corners go bottom-left, bottom-right, top-right, top-left as seen from outside. v
    // is flipped below because skin t runs downwards, so sv = -1 lands on the cell's bottom edge.
    const float su[4] = {-1, 1, 1, -1}, sv[4] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
      const V3 p = f.normal * hn + right * (hr * su[i]) + f.up * (hu * sv[i]);
      c[i].vertex = vertex(part, place.apply(p));
      c[i].skin = at(cell, (su[i] + 1) * 0.5f, 1.0f - (sv[i] + 1) * 0.5f);
    }
    // Ordered so that (b - a) x (c - a) points out of the box.
    triangle(c[0], c[2], c[1]);
    // The two triangles 0-2-1 and 0-3-2 split the quad along its 0-2 diagonal.
    triangle(c[0], c[3], c[2]);
  }
}

void MeshBuilder::frustum(int part, const Affine& place, float r0, float r1, float height, int segments,
                          QRectF skin) {
  const QRectF side(skin.left(), skin.top(), skin.width(), skin.height() * 0.75);
  const QRectF caps(skin.left(), skin.top() + skin.height() * 0.75, skin.width(), skin.height() * 0.25);
  std::vector<int> bottom, top;
  for (int i = 0; i < segments; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
    bottom.push_back(vertex(part, place.apply({r0 * std::cos(a), 0, r0 * std::sin(a)})));
    top.push_back(vertex(part, place.apply({r1 * std::cos(a), height, r1 * std::sin(a)})));
  }
  // Ring vertices are shared, but skin corners are set per triangle. The last quad reuses vertex 0
  // with u1 = 1, so the skin does not wrap back to 0; with 8 segments, i = 7 gives j = 0, u0 =
  // 0.875 and u1 = 1.
  for (int i = 0; i < segments; ++i) {
    const int j = (i + 1) % segments;
    const float u0 = static_cast<float>(i) / static_cast<float>(segments);
    const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
    // Angle grows from +x towards +z, which seen from outside runs left to right.
    const MeshCorner b0{bottom[i], at(side, u0, 1)}, b1{bottom[j], at(side, u1, 1)};
    const MeshCorner t0{top[i], at(side, u0, 0)}, t1{top[j], at(side, u1, 0)};
    triangle(b0, t1, b1);
    // With r1 = 0 the top ring collapses to one point, so this triangle would have no area and is
    // skipped. The top ring's vertices still exist, all at the same place.
    if (r1 > 0) triangle(b0, t0, t1);
  }
  // Each cap is a disc in the lower skin quarter, the bottom one centred a quarter across and the
  // top one three quarters across. A radius of zero or less gives no cap, and the two windings are
  // opposite so both caps face outwards.
  const auto cap = [&](const std::vector<int>& ring, float r, float y, bool up, float uOffset) {
    if (r <= 0) return;
    const int centre = vertex(part, place.apply({0, y, 0}));
    const MeshCorner mid{centre, at(caps, uOffset + 0.25f, 0.5f)};
    for (int i = 0; i < segments; ++i) {
      const int j = (i + 1) % segments;
      const auto ringCorner = [&](int k) {
        const float a = 2.0f * kPi * static_cast<float>(k) / static_cast<float>(segments);
        return MeshCorner{ring[k],
                          at(caps, uOffset + 0.25f + 0.25f * std::cos(a), 0.5f + 0.5f * std::sin(a))};
      };
      if (up)
        triangle(mid, ringCorner(j), ringCorner(i));
      else
        triangle(mid, ringCorner(i), ringCorner(j));
    }
  };
  cap(bottom, r0, 0, false, 0.0f);
  cap(top, r1, height, true, 0.5f);
}

void MeshBuilder::ellipsoid(int part, const Affine& place, V3 radii, int rings, int segments, QRectF skin) {
  // The poles are single vertices. Rings 1 to rings-1 hold segments vertices each, at polar angle
  // pi * r / rings, so rings = 4 gives rings at 45, 90 and 135 degrees.
  const int topPole = vertex(part, place.apply({0, radii.y, 0}));
  const int bottomPole = vertex(part, place.apply({0, -radii.y, 0}));
  std::vector<std::vector<int>> ring(rings - 1);
  for (int r = 1; r < rings; ++r) {
    const float polar = kPi * static_cast<float>(r) / static_cast<float>(rings);
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      const V3 p{radii.x * std::sin(polar) * std::cos(a), radii.y * std::cos(polar),
                 radii.z * std::sin(polar) * std::sin(a)};
      ring[r - 1].push_back(vertex(part, place.apply(p)));
    }
  }
  const auto corner = [&](int r, int i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float v = static_cast<float>(r) / static_cast<float>(rings);
    // Rows 0 and rings map to the poles. i % segments wraps the last column onto vertex 0 while u
    // still reaches 1, so the skin seam closes.
    int v3 = r == 0 ? topPole : r == rings ? bottomPole : ring[r - 1][i % segments];
    return MeshCorner{v3, at(skin, u, v)};
  };
  for (int r = 0; r < rings; ++r) {
    for (int i = 0; i < segments; ++i) {
      // Seen from outside with +y up, growing angle runs left to right.
      const MeshCorner a = corner(r, i), b = corner(r, i + 1), c = corner(r + 1, i), d = corner(r + 1, i + 1);
      // The top row makes only its lower triangle and the bottom row only its upper one, because
      // the pole side of those quads is a single vertex.
      if (r > 0) triangle(a, b, c);
      if (r < rings - 1) triangle(b, d, c);
    }
  }
}

void MeshBuilder::tube(std::span<const int> ringParts, std::span<const float> radii, int segments,
                       QRectF skin) {
  // Vertices stay in each ring part's own frame, with no place applied, so each ring follows its
  // part's transform when posed. A radius of zero or less gives one vertex at the part origin,
  // closing that end of the tube.
  const std::size_t n = ringParts.size();
  std::vector<std::vector<int>> ring(n);
  for (std::size_t k = 0; k < n; ++k) {
    if (radii[k] <= 0) {
      ring[k].push_back(vertex(ringParts[k], {0, 0, 0}));
      continue;
    }
    for (int i = 0; i < segments; ++i) {
      const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
      ring[k].push_back(vertex(ringParts[k], {radii[k] * std::cos(a), 0, radii[k] * std::sin(a)}));
    }
  }
  const auto corner = [&](std::size_t k, int i) {
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    const float v = static_cast<float>(k) / static_cast<float>(n - 1);
    const int v3 = ring[k].size() == 1 ? ring[k][0] : ring[k][i % segments];
    return MeshCorner{v3, at(skin, u, v)};
  };
  for (std::size_t k = 0; k + 1 < n; ++k) {
    for (int i = 0; i < segments; ++i) {
      // Ring k+1 lies further along +y of the tube, like the top of a frustum.
      const MeshCorner b0 = corner(k, i), b1 = corner(k, i + 1), t0 = corner(k + 1, i),
                       t1 = corner(k + 1, i + 1);
      // A triangle is skipped when the side it would span has collapsed to a single vertex.
      if (ring[k].size() > 1) triangle(b0, t1, b1);
      if (ring[k + 1].size() > 1) triangle(b0, t0, t1);
    }
  }
}

// partTransforms needs an entry for every part number found in partOf. Output indices match mesh
// vertex indices, so triangles stay valid in every frame.
std::vector<V3> posed(const Mesh& mesh, std::span<const Affine> partTransforms) {
  std::vector<V3> out(mesh.local.size());
  for (std::size_t i = 0; i < mesh.local.size(); ++i)
    out[i] = partTransforms[mesh.partOf[i]].apply(mesh.local[i]);
  return out;
}

void standOn(std::vector<V3>& positions, float groundY) {
  if (positions.empty()) return;
  float low = positions.front().y;
  // The shift comes from the lowest y: a lowest vertex at -3 with groundY 0 lifts every vertex by
  // 3. Empty input is left unchanged.
  for (const V3& p : positions) low = std::min(low, p.y);
  for (V3& p : positions) p.y += groundY - low;
}

}  // namespace vex::artgen
