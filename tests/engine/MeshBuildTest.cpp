/*
 * Tests how TTVMesh turns wall, floor, quad and box calls into faces: corner positions, corner
 * order, tile factors and textures. The fixture creates a scene mesh named "userwalltek7" and
 * attaches it before each test. Position and retexturing calls act on the attached mesh, and the
 * scene finds meshes by name. A TTVMesh that was never attached ignores every call.
 */
#include <gtest/gtest.h>

#include "game/engine/TTVEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {
namespace {

class MeshBuild : public ::testing::Test {
 protected:
  TTVEngine engine;
  TTVScene scene{engine};
  TTVMesh mesh{scene};
  void SetUp() override { mesh.AttachMesh(scene.CreateNamedMesh("userwalltek7")); }
};

TEST_F(MeshBuild, wallStandsOverItsLineFromItsAltitude) {
  // Altitude 30 plus height 100 puts the top edge at y = 130, and the corners go round as in the
  // test helpers: top edge first, then the bottom edge back.
  mesh.AddWall(4, {.from = {0, 0}, .to = {100, -100}, .height = 100, .altitude = 30, .tiles = {2, 3}});
  const auto faces = mesh.Faces();
  ASSERT_EQ(faces.size(), 1u);
  const Face& f = faces[0];
  EXPECT_EQ(f.texture, 4);
  EXPECT_EQ(f.corner[0], (Vec3{0, 130, 0}));
  EXPECT_EQ(f.corner[1], (Vec3{100, 130, -100}));
  EXPECT_EQ(f.corner[2], (Vec3{100, 30, -100}));
  EXPECT_EQ(f.corner[3], (Vec3{0, 30, 0}));
  // Tile factors: repeats of the picture along and up the wall.
  EXPECT_FLOAT_EQ(f.u[1] - f.u[0], 2);
  EXPECT_FLOAT_EQ(f.v[3] - f.v[0], 3);
}

TEST_F(MeshBuild, floorLiesFlatAtItsAltitude) {
  // The two (x, z) pairs are opposite corners, which become corner 0 and corner 2 at height 60.
  mesh.AddFloor(1, 100, 0, 0, -100, 60, 1, 1, 0, false);
  const Face f = mesh.Faces().at(0);
  for (const Vec3& c : f.corner) EXPECT_EQ(c.y, 60);
  EXPECT_EQ(f.corner[0], (Vec3{100, 60, 0}));
  EXPECT_EQ(f.corner[2], (Vec3{0, 60, -100}));
}

TEST_F(MeshBuild, groundTextureRepeatsByItsTileFactors) {
  mesh.AddFloor(1, -250, -250, 250, 250, 0, 5, 5, -1, false);
  const Face f = mesh.Faces().at(0);
  EXPECT_FLOAT_EQ(f.u[1], 5);
  EXPECT_FLOAT_EQ(f.v[2], 5);
}

TEST_F(MeshBuild, quadGoesRoundFromOneEdgeToTheOpposite) {
  const Vec3 p1{0, 30, 0}, p2{100, 30, 0}, p3{0, 0, -30}, p4{100, 0, -30};
  // The corners run p1, p2, p4, p3, so the face goes round instead of crossing itself.
  mesh.AddQuad(2, p1, p2, p3, p4, 1, 1, -1, false);
  const Face f = mesh.Faces().at(0);
  EXPECT_EQ(f.corner[0], p1);
  EXPECT_EQ(f.corner[1], p2);
  EXPECT_EQ(f.corner[2], p4);
  EXPECT_EQ(f.corner[3], p3);
}

TEST_F(MeshBuild, boxHasSixFacesCentredOnTheOriginAndTakesTheMeshTexture) {
  // The box's 50 x 40 x 30 sides give corners at plus or minus 25, 20 and 15. Faces() reports them
  // around the origin even after the position is set, and Position keeps the offset on its own.
  mesh.AddBox(50, 40, 30, false);
  mesh.SetMeshTexture(5, -1.0f);
  mesh.SetMeshPosition(100, 20, -50);
  const auto faces = mesh.Faces();
  ASSERT_EQ(faces.size(), 6u);
  Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const Face& f : faces) {
    EXPECT_EQ(f.texture, 5);
    for (const Vec3& c : f.corner) {
      lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
      hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
    }
  }
  EXPECT_EQ(lo, (Vec3{-25, -20, -15}));
  EXPECT_EQ(hi, (Vec3{25, 20, 15}));
  EXPECT_EQ(mesh.Position(), (Vec3{100, 20, -50}));
}

TEST_F(MeshBuild, moveMeshIsRelativeToWhereItIs) {
  mesh.SetMeshPosition(10, 0, 0);
  // Each move adds to the current position: 0 - 1 - 1 = -2.
  mesh.MoveMesh(0, -1, 0);
  mesh.MoveMesh(0, -1, 0);
  EXPECT_EQ(mesh.Position(), (Vec3{10, -2, 0}));
}

TEST_F(MeshBuild, setMeshTextureRetexturesEveryFace) {
  mesh.AddWall(1, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh.AddWall(2, {.from = {0, 0}, .to = {0, 100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh.SetMeshTexture(7, 1.0f);
  for (const Face& f : mesh.Faces()) EXPECT_EQ(f.texture, 7);
}

TEST_F(MeshBuild, meshesAreFoundByName) {
  // FindMesh returns the attached mesh's handle, and nullptr for an unknown name.
  EXPECT_EQ(scene.FindMesh("userwalltek7"), mesh.handle());
  EXPECT_EQ(mesh.Name(), "userwalltek7");
  EXPECT_EQ(scene.FindMesh("userwalltek8"), nullptr);
  EXPECT_EQ(scene.Meshes().size(), 1u);
}

TEST(MeshWithoutGeometry, callsOnAnUnattachedMeshDoNothing) {
  TTVEngine engine;
  TTVScene scene(engine);
  // This mesh is never attached, so it has no faces and no name.
  TTVMesh loose(scene);
  loose.AddWall(0, {.from = {0, 0}, .to = {1, 1}, .height = 1, .altitude = 0, .tiles = {1, 1}});
  loose.AddBox(1, 1, 1, false);
  loose.MoveMesh(1, 1, 1);
  loose.SetMeshTexture(1, 1);
  loose.RenderMesh();
  EXPECT_TRUE(loose.Faces().empty());
  EXPECT_EQ(loose.Name(), "");
}

}  // namespace
}  // namespace vex::tv
