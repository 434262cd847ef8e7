#include "game/engine/WorldGeometry.h"

#include <gtest/gtest.h>

#include "FaceFixtures.h"

#include <set>

namespace vex::tv {
namespace {

using testing::wall;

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

}  // namespace
}  // namespace vex::tv
