// What a frame draws, worked out without GL: the view's frustum, the coarse
// depth of nearer walls, and the order of the draw lists.

#include "game/engine/ViewCulling.h"

#include <gtest/gtest.h>

#include "FaceFixtures.h"

#include <cmath>
#include <memory>

#include "game/engine/SceneState.h"
#include "game/engine/TTVCamera.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {
namespace {

using testing::wall;

TEST(DrawOrder, nearestMeshesComeFirstAndWideOnesLast) {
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
  orderFrontToBack(g, positions, drawn, {520, 50, -100}, {}, lists);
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

TEST(DrawOrder, neighbouringRangesDrawnInBufferOrderMerge) {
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
  orderFrontToBack(buildWorldGeometry(pointers), std::vector<Vec3>(3), {1, 1, 1}, {-500, 0, 0}, {}, lists);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].first, std::vector<int>{0});
  EXPECT_EQ(lists[0].count, std::vector<int>{18});
}

TEST(DrawOrder, meshesOutsideTheViewAreLeftOut) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  for (int i = 0; i < 3; ++i) {
    auto m = std::make_unique<MeshData>();
    m->index = i;
    m->faces = {wall(0, -50, 0, 50, 0)};
    meshes.push_back(std::move(m));
  }
  std::vector<MeshData*> pointers;
  for (auto& m : meshes) pointers.push_back(m.get());
  const WorldGeometry g = buildWorldGeometry(pointers);
  // Placed at (0, 0, 500) ahead, (2000, 0, 100) far to the east, (0, 0, -500) behind.
  const std::vector<Vec3> positions = {{0, 0, 500}, {2000, 0, 100}, {0, 0, -500}};
  const Vec3 eye{0, 40, 0};
  const Mat4 vp = perspective(60, 1.5f, 10000) * lookAt(eye, {0, 40, 100});
  std::vector<std::uint8_t> drawn = {1, 1, 1};
  leaveOutOutsideTheView(g, positions, vp, drawn);
  EXPECT_EQ(drawn, (std::vector<std::uint8_t>{1, 0, 0}));
  std::vector<DrawList> lists;
  orderFrontToBack(g, positions, drawn, eye, {}, lists);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].vertices, 6);
  EXPECT_EQ(lists[0].first, std::vector<int>{0});
}

// A headless scene seen through its camera, culled as a renderer would.
class ViewCullingTest : public ::testing::Test {
 protected:
  TTVMesh& mesh(const std::string& name) {
    meshes_.push_back(std::make_unique<TTVMesh>(scene));
    meshes_.back()->AttachMesh(scene.CreateNamedMesh(name));
    return *meshes_.back();
  }
  // The vertex ranges drawn this frame, per texture, with every mesh queued
  // unless `queued` says otherwise.
  std::vector<DrawList> drawn(std::vector<std::uint8_t> queued = {}) {
    const SceneState& state = scene.state();
    if (queued.empty()) queued.assign(state.meshes.size(), 1);
    const WorldGeometry geometry = buildWorldGeometry(state.meshPointers());
    std::vector<DrawList> lists;
    culling.select(state, geometry, queued, viewProjection(state.camera, 4.0f / 3.0f, false), lists);
    return lists;
  }
  // Vertices of the lists drawing `texture`.
  static int verticesOf(const std::vector<DrawList>& lists, int texture) {
    int n = 0;
    for (const DrawList& list : lists)
      if (list.texture == texture) n += list.vertices;
    return n;
  }

  TTVEngine engine;
  TTVScene scene{engine};
  TTVCamera camera{scene};
  ViewCulling culling;
  std::vector<std::unique_ptr<TTVMesh>> meshes_;
};

// A wall 100 wide 100 ahead, a box (texture 2) straight behind it and one
// (texture 3) off to the side beyond the wall's edge, both in the view.
TEST_F(ViewCullingTest, aBoxBehindANearWallIsLeftOutAndOneBesideItIsDrawn) {
  camera.SetCamera(0, 50, 0, 0, 50, 1);
  mesh("wall").AddWall(1,
                       {.from = {-50, 100}, .to = {50, 100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  TTVMesh& hidden = mesh("hidden");
  hidden.SetMeshTexture(2, 1);
  hidden.AddBox(20, 20, 20, false);
  hidden.SetMeshPosition(0, 50, 400);
  TTVMesh& beside = mesh("beside");
  beside.SetMeshTexture(3, 1);
  beside.AddBox(20, 20, 20, false);
  beside.SetMeshPosition(250, 50, 400);
  const std::vector<DrawList> lists = drawn();
  EXPECT_EQ(verticesOf(lists, 1), 6);
  EXPECT_EQ(verticesOf(lists, 2), 0);
  EXPECT_EQ(verticesOf(lists, 3), 36);
}

TEST_F(ViewCullingTest, theCameraDecidesWhatIsHidden) {
  mesh("wall").AddWall(
      1, {.from = {-200, 100}, .to = {200, 100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  TTVMesh& box = mesh("box");
  box.SetMeshTexture(2, 1);
  box.AddBox(20, 20, 20, false);
  box.SetMeshPosition(0, 50, 400);
  camera.SetCamera(0, 50, 0, 0, 50, 1);
  EXPECT_EQ(verticesOf(drawn(), 2), 0);
  // From high above the wall the box is in sight again.
  camera.SetCamera(0, 600, 0, 0, 0, 400);
  EXPECT_EQ(verticesOf(drawn(), 2), 36);
}

TEST_F(ViewCullingTest, onlyQueuedMeshesAreDrawnAndTheyHideNothing) {
  camera.SetCamera(0, 50, 0, 0, 50, 1);
  mesh("wall").AddWall(
      1, {.from = {-200, 100}, .to = {200, 100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  TTVMesh& box = mesh("box");
  box.SetMeshTexture(2, 1);
  box.AddBox(20, 20, 20, false);
  box.SetMeshPosition(0, 50, 400);
  const std::vector<DrawList> lists = drawn({0, 1});
  EXPECT_EQ(verticesOf(lists, 1), 0);
  EXPECT_EQ(verticesOf(lists, 2), 36);
}

TEST_F(ViewCullingTest, aMovedMeshIsCulledWhereItNowStands) {
  camera.SetCamera(0, 50, 0, 0, 50, 1);
  TTVMesh& box = mesh("box");
  box.SetMeshTexture(2, 1);
  box.AddBox(20, 20, 20, false);
  box.SetMeshPosition(0, 50, 400);
  EXPECT_EQ(verticesOf(drawn(), 2), 36);
  box.SetMeshPosition(0, 50, -400);  // behind the eye
  EXPECT_EQ(verticesOf(drawn(), 2), 0);
}

// How many times the ground's squares drawn in `lists` cover each of its
// smallest squares (row by row), found from the vertices they start at.
std::vector<int> groundCover(const WorldGeometry& geometry, const std::vector<DrawList>& lists) {
  const PiecedFace& ground = geometry.pieced.at(0);
  const int texture = geometry.ranges[static_cast<std::size_t>(ground.range)].texture;
  constexpr int kFinest = PiecedFace::kFinest;
  std::vector<int> times(kFinest * kFinest, 0);
  for (const DrawList& list : lists) {
    if (list.texture != texture) continue;
    for (std::size_t i = 0; i < list.first.size(); ++i)
      for (int v = list.first[i]; v < list.first[i] + list.count[i]; v += 6) {
        const auto square = static_cast<std::size_t>((v - ground.firstVertex) / 6);
        for (int size = 0; size < PiecedFace::kSizes; ++size)
          for (int row = 0; row < squaresAcross(size); ++row)
            for (int column = 0; column < squaresAcross(size); ++column) {
              if (squareOfTree(size, row, column) != square) continue;
              const int span = kFinest / squaresAcross(size);
              for (int r = row * span; r < (row + 1) * span; ++r)
                for (int c = column * span; c < (column + 1) * span; ++c)
                  ++times[static_cast<std::size_t>(r * kFinest + c)];
            }
      }
  }
  return times;
}

// The ground reaches round the eye, so it is never hidden as a whole; from
// inside a maze, the squares of it behind a wall are left out, those before
// the wall drawn once each, and with nothing in the way it is drawn whole.
TEST_F(ViewCullingTest, theGroundBehindAWallIsLeftOutSquareBySquare) {
  constexpr int kGround = 5;
  mesh("floor").AddFloor(kGround, -1000, -1000, 1000, 1000, 0, 20, 20, -1, false);
  camera.SetCamera(0, 50, -700, 0, 50, 1000);
  const auto squaresDrawn = [&] {
    const WorldGeometry geometry = buildWorldGeometry(scene.state().meshPointers());
    return groundCover(geometry, drawn());
  };
  std::vector<int> cover = squaresDrawn();
  // Nothing in the way: one square, the whole ground.
  EXPECT_EQ(verticesOf(drawn(), kGround), 6);
  EXPECT_EQ(cover, std::vector<int>(cover.size(), 1));

  mesh("wall").AddWall(
      1, {.from = {-1000, -450}, .to = {1000, -450}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  cover = squaresDrawn();
  // Rows run north from z = -1000; those from the wall's row on lie behind
  // it. A square lying across the wall's line is drawn whole where it is
  // small on the screen, so squares reach past the wall by 125 units at most
  // (4 rows); right behind it, straight ahead, nothing is drawn.
  constexpr int kFinest = PiecedFace::kFinest;
  constexpr float kStep = 2000.0f / kFinest;
  const auto rowOf = [&](float z) { return static_cast<int>(std::floor((z + 1000) / kStep)); };
  int before = 0, behind = 0;
  for (int row = 0; row < kFinest; ++row)
    for (int column = 0; column < kFinest; ++column) {
      const int times = cover[static_cast<std::size_t>(row * kFinest + column)];
      EXPECT_LE(times, 1) << row << " " << column;
      if (row > rowOf(-450) + 4) {
        EXPECT_EQ(times, 0) << row << " " << column;
      }
      (row > rowOf(-450) ? behind : before) += times;
    }
  for (int row = rowOf(-450) + 1; row < kFinest; ++row)
    for (int column = kFinest / 2 - 4; column < kFinest / 2 + 4; ++column)
      EXPECT_EQ(cover[static_cast<std::size_t>(row * kFinest + column)], 0) << row << " " << column;
  EXPECT_LT(behind, before);
  // Before the wall, the squares in sight straight ahead of the eye are drawn.
  for (int row = rowOf(-600); row <= rowOf(-460); ++row)
    for (int column = kFinest / 2 - 1; column <= kFinest / 2; ++column)
      EXPECT_EQ(cover[static_cast<std::size_t>(row * kFinest + column)], 1) << row << " " << column;
  EXPECT_GT(before, 6);
}

}  // namespace
}  // namespace vex::tv
