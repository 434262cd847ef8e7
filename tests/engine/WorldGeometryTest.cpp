#include "game/engine/WorldGeometry.h"

#include <gtest/gtest.h>

#include <set>

namespace vex::tv {
namespace {

Face wall(int texture, float x1, float z1, float x2, float z2) {
  Face f;
  f.corner[0] = {x1, 100, z1};
  f.corner[1] = {x2, 100, z2};
  f.corner[2] = {x2, 0, z2};
  f.corner[3] = {x1, 0, z1};
  f.texture = texture;
  return f;
}

TEST(WorldGeometry, facesGroupIntoOneBatchPerTextureWhateverTheirMesh) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  for (int i = 0; i < 50; ++i) {
    auto m = std::make_unique<MeshData>();
    m->index = i;
    m->faces = {wall(i % 3, 0, 0, 100, 0), wall(2, 0, 0, 0, 100)};
    meshes.push_back(std::move(m));
  }
  std::vector<MeshData*> pointers;
  for (auto& m : meshes) pointers.push_back(m.get());
  const WorldGeometry g = buildWorldGeometry(pointers);
  ASSERT_EQ(g.batches.size(), 3u);
  int total = 0;
  std::set<int> textures;
  for (const TextureBatch& b : g.batches) {
    EXPECT_EQ(b.first, total);
    total += b.count;
    textures.insert(b.texture);
  }
  EXPECT_EQ(total, 100 * 6);
  EXPECT_EQ(g.vertices.size(), 600u);
  EXPECT_EQ(textures, (std::set<int>{0, 1, 2}));
  // Per mesh and texture, for drawing meshes one by one.
  int ranged = 0;
  for (const MeshRange& r : g.ranges) ranged += r.count;
  EXPECT_EQ(ranged, 600);
  EXPECT_LE(g.ranges.size(), 100u);
}

TEST(WorldGeometry, verticesCarryTheirMeshAndTextureCoordinates) {
  MeshData m;
  m.index = 7;
  Face f = wall(1, 0, 0, 100, 0);
  f.u[1] = f.u[2] = 2;
  f.v[2] = f.v[3] = 3;
  m.faces = {f};
  const WorldGeometry g = buildWorldGeometry({&m});
  ASSERT_EQ(g.vertices.size(), 6u);
  for (const WorldVertex& v : g.vertices) EXPECT_EQ(v.mesh, 7.0f);
  EXPECT_EQ(g.vertices[2].u, 2);  // third corner of the first triangle
  EXPECT_EQ(g.vertices[2].v, 3);
}

TEST(WorldGeometry, triangleFacesGiveThreeVertices) {
  MeshData m;
  Face f = wall(0, 0, 0, 100, 0);
  f.corner[3] = f.corner[2];
  m.faces = {f};
  EXPECT_EQ(buildWorldGeometry({&m}).vertices.size(), 3u);
}

TEST(WorldGeometry, wallsMeetingAtACornerAreShadedApartAndBothSidesAlike) {
  const float eastFacing = faceShade(faceNormal(wall(0, 0, 0, 0, 100)));
  const float northFacing = faceShade(faceNormal(wall(0, 0, 0, 100, 0)));
  const float backSide = faceShade(faceNormal(wall(0, 100, 0, 0, 0)));
  EXPECT_GT(std::abs(eastFacing - northFacing), 0.1f);
  EXPECT_FLOAT_EQ(northFacing, backSide);
  for (float s : {eastFacing, northFacing}) {
    EXPECT_GE(s, 0.55f);
    EXPECT_LE(s, 1.0f);
  }
}

TEST(WorldGeometry, nearestMeshesComeFirstAndWideOnesLast) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  const float xs[] = {0, 500, 100, 300};
  for (int i = 0; i < 4; ++i) {
    auto m = std::make_unique<MeshData>();
    m->index = i;
    m->faces = {wall(1, xs[i], 0, xs[i] + 100, 0)};
    meshes.push_back(std::move(m));
  }
  auto ground = std::make_unique<MeshData>();
  ground->index = 4;
  ground->faces = {wall(1, -1000, 0, 1000, 0)};
  meshes.insert(meshes.begin(), std::move(ground));  // first in the buffer, but wide
  std::vector<MeshData*> pointers;
  for (auto& m : meshes) pointers.push_back(m.get());
  const WorldGeometry g = buildWorldGeometry(pointers);
  const std::vector<Vec3> positions(5);
  std::vector<std::uint8_t> drawn(5, 1);
  drawn[3] = 0;  // the mesh at x = 300 is not drawn this frame
  std::vector<DrawList> lists;
  orderFrontToBack(g, positions, drawn, {520, 50, -100}, lists);
  ASSERT_EQ(lists.size(), 1u);
  // Vertex ranges follow mesh order in the buffer (mesh 0 at 0, 1 at 6, ...).
  const auto firstOf = [&](int mesh) {
    for (const MeshRange& r : g.ranges)
      if (r.mesh == mesh) return r.first;
    return -1;
  };
  // Meshes 1 and 2 lie next to each other in the buffer and are drawn one
  // after the other, so they share a range.
  EXPECT_EQ(lists[0].first, (std::vector<int>{firstOf(1), firstOf(0), firstOf(4)}));
  EXPECT_EQ(lists[0].count, (std::vector<int>{12, 6, 6}));
  EXPECT_EQ(firstOf(2), firstOf(1) + 6);
  EXPECT_EQ(lists[0].vertices, 4 * 6);
}

TEST(WorldGeometry, neighbouringRangesDrawnInBufferOrderMerge) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  for (int i = 0; i < 3; ++i) {
    auto m = std::make_unique<MeshData>();
    m->index = i;
    m->faces = {wall(0, 100.0f * float(i), 0, 100.0f * float(i) + 100, 0)};
    meshes.push_back(std::move(m));
  }
  std::vector<MeshData*> pointers;
  for (auto& m : meshes) pointers.push_back(m.get());
  std::vector<DrawList> lists;
  orderFrontToBack(buildWorldGeometry(pointers), std::vector<Vec3>(3), {1, 1, 1}, {-500, 0, 0}, lists);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].first, std::vector<int>{0});
  EXPECT_EQ(lists[0].count, std::vector<int>{18});
}

}  // namespace
}  // namespace vex::tv
