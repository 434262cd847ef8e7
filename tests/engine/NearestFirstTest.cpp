// The weapon's triangles in the order that lets the depth test turn away
// those behind its own nearer parts.

#include "game/engine/NearestFirst.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vex::tv {
namespace {

// A model of one key frame or two; each triangle lies flat, facing the eye
// down the z axis, at the depth given.
Md2Model flatTriangles(const std::vector<float>& depths, const std::vector<float>& laterDepths = {}) {
  Md2Model model;
  for (const auto& frameDepths : {depths, laterDepths}) {
    if (frameDepths.empty()) continue;
    Md2Model::Frame frame;
    for (std::size_t t = 0; t < frameDepths.size(); ++t) {
      const float x = 10.0f * float(t), z = frameDepths[t];
      frame.vertices.insert(frame.vertices.end(), {Vec3{x, 0, z}, Vec3{x + 5, 0, z}, Vec3{x, 5, z}});
    }
    model.frames.push_back(frame);
  }
  for (std::size_t t = 0; t < depths.size(); ++t) {
    const auto v = static_cast<std::uint16_t>(3 * t);
    model.triangles.push_back(
        {{v, static_cast<std::uint16_t>(v + 1), static_cast<std::uint16_t>(v + 2)}, {0, 0, 0}});
  }
  return model;
}

// Triangle numbers of an order, one per three vertices, checking that each
// triangle's vertices come together and in their own order.
std::vector<std::uint32_t> trianglesOf(const std::vector<std::uint32_t>& order) {
  std::vector<std::uint32_t> triangles;
  for (std::size_t i = 0; i + 2 < order.size(); i += 3) {
    EXPECT_EQ(order[i] % 3, 0u);
    EXPECT_EQ(order[i + 1], order[i] + 1);
    EXPECT_EQ(order[i + 2], order[i] + 2);
    triangles.push_back(order[i] / 3);
  }
  return triangles;
}

const Mat4 kEye = perspective(60, 1.5f, 1000) * lookAt({0, 0, -100}, {0, 0, 0});

TEST(NearestFirst, trianglesComeNearestFirstEachOnce) {
  const Md2Model model = flatTriangles({40, -30, 10, 90, -60});
  std::vector<std::uint32_t> order;
  NearestFirst nearest;
  nearest.order(model, 0, 0, 0, kEye, order);
  ASSERT_EQ(order.size(), 15u);
  EXPECT_EQ(trianglesOf(order), (std::vector<std::uint32_t>{4, 1, 2, 0, 3}));
  // Seen from the other side, and another model after it.
  nearest.order(model, 0, 0, 0, perspective(60, 1.5f, 1000) * lookAt({0, 0, 200}, {0, 0, 0}), order);
  EXPECT_EQ(trianglesOf(order), (std::vector<std::uint32_t>{3, 0, 2, 1, 4}));
  nearest.order(flatTriangles({5, 1}), 0, 0, 0, kEye, order);
  EXPECT_EQ(trianglesOf(order), (std::vector<std::uint32_t>{1, 0}));
}

// Between two key frames a triangle is where the blend puts it: the two
// pass each other a quarter of the way.
TEST(NearestFirst, theBlendOfTheKeyFramesDecides) {
  const Md2Model model = flatTriangles({0, 50}, {100, -50});
  std::vector<std::uint32_t> order;
  NearestFirst nearest;
  const struct {
    float weight;
    std::vector<std::uint32_t> triangles;
  } cases[] = {{0, {0, 1}}, {0.2f, {0, 1}}, {0.3f, {1, 0}}, {1, {1, 0}}};
  for (const auto& c : cases) {
    nearest.order(model, 0, 1, c.weight, kEye, order);
    EXPECT_EQ(trianglesOf(order), c.triangles) << c.weight;
  }
  nearest.order(model, 1, 0, 0, kEye, order);
  EXPECT_EQ(trianglesOf(order), (std::vector<std::uint32_t>{1, 0}));
}

// Triangles in one plane may overlap, and the depth test keeps the one drawn
// first: they keep the order of the file, at the depth of the nearest of them.
TEST(NearestFirst, trianglesInOnePlaneKeepTheOrderOfTheFile) {
  Md2Model model = flatTriangles({20, 10, 30, 20});
  // Triangle 0 and 3 share a plane tilted away from the eye, 3 nearer in it.
  auto& v = model.frames[0].vertices;
  v[0] = {0, 0, 20}, v[1] = {10, 0, 30}, v[2] = {0, 10, 20};
  v[9] = {-10, 0, 10}, v[10] = {10, 0, 30}, v[11] = {0, 10, 20};
  std::vector<std::uint32_t> order;
  NearestFirst().order(model, 0, 0, 0, kEye, order);
  EXPECT_EQ(trianglesOf(order), (std::vector<std::uint32_t>{1, 0, 3, 2}));
}

TEST(NearestFirst, keyFramesOrVerticesOutOfRangeGiveNoOrder) {
  Md2Model model = flatTriangles({1, 2});
  std::vector<std::uint32_t> order{7, 8, 9};
  NearestFirst nearest;
  for (const auto& [from, to] : {std::pair{-1, 0}, std::pair{0, 1}, std::pair{2, 0}, std::pair{0, 0}}) {
    nearest.order(model, from, to, 0.5f, kEye, order);
    EXPECT_EQ(order.empty(), from != to) << from << " " << to;
  }
  model.triangles[1].vertex[2] = 6;
  NearestFirst().order(model, 0, 0, 0, kEye, order);
  EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace vex::tv
