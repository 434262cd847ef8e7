// Which models close around their inside, and which way their faces turn:
// the renderer leaves out the back faces of exactly those.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/VecMath.h"
#include "game/engine/ClosedSurface.h"

namespace vex::tv {
namespace {

using Corner = std::array<int, 3>;

// A cube from 0 to 1, each square as two faces whose (b - a) x (c - a) points out.
const std::vector<std::array<Corner, 4>> kCubeSquares = {
    {{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}},  // z = 0
    {{{0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}}},  // z = 1
    {{{0, 0, 0}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}}},  // x = 0
    {{{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}},  // x = 1
    {{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}},  // y = 0
    {{{0, 1, 0}, {0, 1, 1}, {1, 1, 1}, {1, 1, 0}}},  // y = 1
};

// Builds a one-frame model; every square gets vertices of its own, as a model
// maker does to give each side its own patch of the skin.
class ModelBuilder {
 public:
  // Each square adds four new vertices and two faces that share the diagonal from corner 0 to 2,
  // both wound in corner order. Squares of one cube therefore meet only by position, never by
  // vertex index.
  ModelBuilder& square(std::array<Corner, 4> c, Vec3 offset = {}, float size = 1) {
    const std::uint16_t first = vertex(c[0], offset, size);
    for (int k = 1; k < 4; ++k) vertex(c[static_cast<std::size_t>(k)], offset, size);
    face(first, first + 1, first + 2);
    face(first, first + 2, first + 3);
    return *this;
  }
  // Reversing the corner order turns every face inward. Each cube adds 24 vertices.
  ModelBuilder& cube(Vec3 offset = {}, float size = 1, bool inward = false) {
    for (auto c : kCubeSquares) {
      if (inward) std::reverse(c.begin(), c.end());
      square(c, offset, size);
    }
    return *this;
  }
  // Indices are cast to 16 bits unchecked, so a face may name a vertex that does not exist.
  ModelBuilder& face(int a, int b, int c) {
    model_.triangles.push_back(
        {{static_cast<std::uint16_t>(a), static_cast<std::uint16_t>(b), static_cast<std::uint16_t>(c)}, {}});
    return *this;
  }
  // The corner is scaled by size and then moved by offset; returns the new vertex's index.
  std::uint16_t vertex(Corner c, Vec3 offset = {}, float size = 1) {
    points_.push_back(Vec3{float(c[0]) * size, float(c[1]) * size, float(c[2]) * size} + offset);
    return static_cast<std::uint16_t>(points_.size() - 1);
  }
  // Another key frame: the same vertices moved by `move`.
  ModelBuilder& frame(const std::function<Vec3(std::size_t, Vec3)>& move) {
    std::vector<Vec3> moved;
    for (std::size_t i = 0; i < points_.size(); ++i) moved.push_back(move(i, points_[i]));
    frames_.push_back(moved);
    return *this;
  }
  // Puts the base positions in front as key frame 0, then gives each frame its lower and upper
  // corner; with no vertices both are the zero vector.
  Md2Model take() {
    frames_.insert(frames_.begin(), points_);
    for (const auto& points : frames_) {
      Md2Model::Frame f;
      f.vertices = points;
      f.lo = f.hi = points.empty() ? Vec3{} : points[0];
      for (Vec3 p : points) {
        f.lo = {std::min(f.lo.x, p.x), std::min(f.lo.y, p.y), std::min(f.lo.z, p.z)};
        f.hi = {std::max(f.hi.x, p.x), std::max(f.hi.y, p.y), std::max(f.hi.z, p.z)};
      }
      model_.frames.push_back(f);
    }
    return model_;
  }

 private:
  Md2Model model_;
  std::vector<Vec3> points_;
  std::vector<std::vector<Vec3>> frames_;
};

struct Case {
  std::string name;
  std::function<Md2Model()> build;
  OutsideTurn expected;
};

std::vector<Case> cases() {
  const auto lid = kCubeSquares[5];
  const auto sheet = std::array<Corner, 4>{{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}}};
  auto flipped = sheet;
  std::reverse(flipped.begin(), flipped.end());
  return {
      {"cube", [] { return ModelBuilder().cube().take(); }, OutsideTurn::Positive},
      {"cubeInsideOut", [] { return ModelBuilder().cube({}, 1, true).take(); }, OutsideTurn::Negative},
      {"boxWithoutLid",
       [] {
         ModelBuilder b;
         // All squares except the y = 1 lid.
         for (std::size_t i = 0; i + 1 < kCubeSquares.size(); ++i) b.square(kCubeSquares[i]);
         return b.take();
       },
       OutsideTurn::Unknown},
      {"lidTwice",  // an edge met twice the same way round: not turned one way throughout
       [lid] { return ModelBuilder().cube().square(lid).take(); }, OutsideTurn::Unknown},
      {"twoCubesOneInsideOut",
       [] {
         // The second cube, three units away and inside out, turns the opposite way to the first.
         return ModelBuilder().cube().cube({3, 0, 0}, 1, true).take();
       },
       OutsideTurn::Unknown},
      {"twoCubesTouching",
       [] {
         // The two cubes share the square at x = 1, but each is still closed and turned out.
         return ModelBuilder().cube().cube({1, 0, 0}).take();
       },
       OutsideTurn::Positive},
      {"cubeAndASheetSeenFromBothSides",
       [sheet, flipped] {
         // The two sheet squares at y = 3 face opposite ways and meet each other's edges. They
         // leave the cube's turn as it is, while the sheet alone gives Unknown.
         return ModelBuilder().cube().square(sheet, {0, 3, 0}).square(flipped, {0, 3, 0}).take();
       },
       OutsideTurn::Positive},
      {"onlyASheetSeenFromBothSides",
       [sheet, flipped] { return ModelBuilder().square(sheet).square(flipped).take(); },
       OutsideTurn::Unknown},
      {"collapsedFacesAreLeftOut",
       [] {
         ModelBuilder b;
         b.cube();
         const std::uint16_t p = b.vertex({2, 2, 2});
         // All three corners are one vertex, so the face has no area and is skipped.
         b.face(p, p, p);
         return b.take();
       },
       OutsideTurn::Positive},
      {"aFaceOnALineIsNotLeftOut",
       [] {
         ModelBuilder b;
         b.cube();
         // Three distinct points on one line: the face still counts, and its edges meet no other
         // face.
         b.face(b.vertex({2, 0, 0}), b.vertex({3, 0, 0}), b.vertex({4, 0, 0}));
         return b.take();
       },
       OutsideTurn::Unknown},
      {"aPartShrunkToAPointInOneFrame",
       [] {
         return ModelBuilder()
             .cube()
             .cube({3, 0, 0}, 1)
             .frame([](std::size_t i, Vec3 p) {
               // Indices 24 and up belong to the second cube, all pulled to (3, 0, 0) in frame 1;
               // the model still gives Positive.
               return i >= 24 ? Vec3{3, 0, 0} : p;
             })
             .take();
       },
       OutsideTurn::Positive},
      {"aSeamOpeningInOneFrame",
       [] {
         return ModelBuilder()
             .cube()
             .frame([](std::size_t i, Vec3 p) {
               // Vertex 0 is the z = 0 square's own corner. Moving it in frame 1 splits it from
               // the other squares' copies at (0, 0, 0), so every frame is checked.
               return i == 0 ? p + Vec3{0.25f, 0, 0} : p;
             })
             .take();
       },
       OutsideTurn::Unknown},
      {"aFrameTurnedInsideOut",
       [] { return ModelBuilder().cube().frame([](std::size_t, Vec3 p) { return p * -1.0f; }).take(); },
       OutsideTurn::Unknown},
      {"noFaces", [] { return ModelBuilder().take(); }, OutsideTurn::Unknown},
  };
}

TEST(ClosedSurfaceTest, turnOfEachModel) {
  for (const Case& c : cases()) EXPECT_EQ(outsideTurn(c.build()), c.expected) << c.name;
}

// The cube has 24 vertices, so index 200 lies beyond every frame.
TEST(ClosedSurfaceTest, aFaceNamingAVertexBeyondTheFrameIsOpen) {
  Md2Model model = ModelBuilder().cube().take();
  model.triangles.push_back({{0, 1, 200}, {}});
  EXPECT_EQ(outsideTurn(model), OutsideTurn::Unknown);
}

}  // namespace
}  // namespace vex::tv
