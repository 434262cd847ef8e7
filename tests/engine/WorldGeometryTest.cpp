#include "game/engine/WorldGeometry.h"

#include <gtest/gtest.h>

#include "FaceFixtures.h"

#include <algorithm>
#include <set>

#include "game/engine/SquareTree.h"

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

// A floor as the ground is built: 2000 across, its texture repeated 20 times.
Face groundFace(int texture, float size = 2000) {
  Face f;
  const float h = size / 2;
  f.corner[0] = {-h, 0, -h}, f.corner[1] = {h, 0, -h}, f.corner[2] = {h, 0, h}, f.corner[3] = {-h, 0, h};
  const float u[4] = {0, 20, 20, 0}, v[4] = {0, 0, 20, 20};
  std::copy(u, u + 4, f.u);
  std::copy(v, v + 4, f.v);
  f.texture = texture;
  return f;
}

// The ground is cut into squares of every size for drawing in parts: the
// whole square is the face itself, and a smallest square lies where its row
// and column say, its texture following the whole face's.
TEST(WorldGeometry, theGroundIsCutIntoSquaresThatFollowTheWholeFace) {
  MeshData ground;
  ground.index = 3;
  ground.faces = {wall(1, -1000, -1000, 1000, -1000), groundFace(2)};
  const WorldGeometry g = buildWorldGeometry({&ground});
  ASSERT_EQ(g.pieced.size(), 1u);
  const PiecedFace& p = g.pieced[0];
  const MeshRange& range = g.ranges[static_cast<std::size_t>(p.range)];
  EXPECT_EQ(range.texture, 2);
  EXPECT_EQ(range.pieced, 0);
  EXPECT_EQ(p.mesh, 3);
  // The squares follow every batch, which still hold each face once.
  int batched = 0;
  for (const TextureBatch& b : g.batches) batched += b.count;
  EXPECT_EQ(batched, 12);
  EXPECT_EQ(p.firstVertex, 12);
  EXPECT_EQ(g.vertices.size(), 12u + 6u * squareOfTree(PiecedFace::kSizes, 0, 0));

  const auto same = [](const WorldVertex& a, const WorldVertex& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.u == b.u && a.v == b.v && a.shade == b.shade &&
           a.mesh == b.mesh && a.face == b.face;
  };
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(same(g.vertices[static_cast<std::size_t>(p.firstVertex + k)],
                     g.vertices[static_cast<std::size_t>(range.first + k)]))
        << k;

  // Row 2, column 5 of the smallest squares, reaching 4 units into its
  // neighbours; its texture follows the whole face's.
  constexpr float kStep = 2000.0f / PiecedFace::kFinest, kOverlap = 4;
  const auto first = static_cast<std::size_t>(p.firstVertex) + 6 * squareOfTree(PiecedFace::kSizes - 1, 2, 5);
  const WorldVertex& topLeft = g.vertices[first];
  const WorldVertex& bottomRight = g.vertices[first + 2];
  EXPECT_FLOAT_EQ(topLeft.x, -1000 + 5 * kStep - kOverlap);
  EXPECT_FLOAT_EQ(topLeft.z, -1000 + 2 * kStep - kOverlap);
  EXPECT_FLOAT_EQ(bottomRight.x, -1000 + 6 * kStep + kOverlap);
  EXPECT_FLOAT_EQ(bottomRight.z, -1000 + 3 * kStep + kOverlap);
  for (const WorldVertex* corner : {&topLeft, &bottomRight}) {
    EXPECT_NEAR(corner->u, (corner->x + 1000) / 100, 1e-4f);
    EXPECT_NEAR(corner->v, (corner->z + 1000) / 100, 1e-4f);
  }
  // A square on the face's border does not reach past it.
  const WorldVertex& corner =
      g.vertices[static_cast<std::size_t>(p.firstVertex) + 6 * squareOfTree(PiecedFace::kSizes - 1, 0, 0)];
  EXPECT_EQ(corner.x, -1000);
  EXPECT_EQ(corner.z, -1000);
  Vec3 lo, hi;
  p.bounds(PiecedFace::kSizes - 1, 2, 5, lo, hi);
  EXPECT_EQ(lo, (Vec3{-1000 + 5 * kStep, 0, -1000 + 2 * kStep}));
  EXPECT_EQ(hi, (Vec3{-1000 + 6 * kStep, 0, -1000 + 3 * kStep}));
}

// Only a wide flat face alone in its range is cut: a cell's floor is small,
// the outer walls stand upright, two floors share a range, and a face whose
// texture does not follow it evenly would look different in parts.
TEST(WorldGeometry, facesOtherThanTheGroundAreNotCut) {
  Face uneven = groundFace(2);
  uneven.u[2] = 30;
  struct Case {
    const char* name;
    std::vector<Face> faces;
  };
  const Case cases[] = {
      {"a cell's floor", {groundFace(2, 100)}},
      {"an outer wall", {wall(2, -1000, -1000, 1000, -1000)}},
      {"two floors in one range", {groundFace(2), groundFace(2, 1600)}},
      {"uneven texture", {uneven}},
  };
  for (const Case& c : cases) {
    MeshData m;
    m.faces = c.faces;
    const WorldGeometry g = buildWorldGeometry({&m});
    EXPECT_TRUE(g.pieced.empty()) << c.name;
    EXPECT_EQ(g.vertices.size(), 6 * c.faces.size()) << c.name;
  }
}

}  // namespace
}  // namespace vex::tv
