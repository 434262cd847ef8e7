#pragma once
// A tiny builder for low-poly models made of parts. Every vertex belongs to one
// part; a frame gives one transform per part, so the triangles stay the same in
// every frame and only the vertices move (which is what an MD2 file can hold).

#include <array>
#include <span>
#include <vector>

#include <QRectF>

#include "tools/artgen/models/Geometry.h"

namespace vex::artgen {

// Skin coordinates in pixels, s to the right, t downwards.
struct SkinPoint {
  float s = 0, t = 0;
};

struct MeshCorner {
  int vertex = 0;
  SkinPoint skin;
};

struct Mesh {
  int skinWidth = 0, skinHeight = 0;
  std::vector<V3> local;    // vertex position in its part's own frame
  std::vector<int> partOf;  // part of each vertex
  std::vector<std::array<MeshCorner, 3>> triangles;
  int partCount = 0;
};

class MeshBuilder {
 public:
  MeshBuilder(int skinWidth, int skinHeight);

  int newPart();

  // A box of half sizes `half` around the origin of `place`. The skin rectangle
  // is cut into 3 x 2 cells: front (-x), right (+z), back (+x) / left (-z),
  // top (+y, front edge up), bottom (-y); each face shows its cell upright and
  // unmirrored as seen from outside.
  void box(int part, const Affine& place, V3 half, QRectF skin);

  // A tube along +y from y = 0 to y = height, radius r0 at the bottom and r1 at
  // the top (0 makes a cone). The side takes the upper 3/4 of the skin
  // rectangle (s around the tube, starting at +x), the caps the lower quarter.
  void frustum(int part, const Affine& place, float r0, float r1, float height, int segments, QRectF skin);

  // An ellipsoid with the given radii around the origin of `place`; s runs
  // around y starting at +x, t from the top pole down.
  void ellipsoid(int part, const Affine& place, V3 radii, int rings, int segments, QRectF skin);

  // A tube whose ring k is part ringParts[k]: a circle of radius radii[k] in the
  // part's xz plane. Rings join in order; s runs around each ring starting at
  // the part's +x axis, t along the tube.
  void tube(std::span<const int> ringParts, std::span<const float> radii, int segments, QRectF skin);

  Mesh take() { return std::move(mesh_); }

 private:
  int vertex(int part, V3 p);
  // Triangles are ordered so that (b - a) x (c - a) points outwards.
  void triangle(MeshCorner a, MeshCorner b, MeshCorner c);

  Mesh mesh_;
};

// Every vertex of `mesh` in model space for one set of part transforms.
std::vector<V3> posed(const Mesh& mesh, std::span<const Affine> partTransforms);

// Moves the whole frame up or down so that its lowest vertex lies at `groundY`.
void standOn(std::vector<V3>& positions, float groundY);

}  // namespace vex::artgen
