/*
 * Checks the HitGrid spatial index against a plain test of every face in the level. Each test
 * builds meshes from the wall and floor helpers, hands raw pointers to HitGrid::build, and then
 * fires seeded random or gridded segments. nearestHit must match the brute-force nearest
 * parameter. anyHit must agree on whether there is a hit and must name a face the segment really
 * meets. The faces gathered once by facesNear must give anyHitAmong the same answer as anyHit. The
 * last tests cover segments running along cell lines, faces too large for the cells, and moving
 * meshes, which build leaves out.
 */
#include "game/engine/HitGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

#include "common/VecMath.h"
#include "game/engine/SegmentTests.h"

namespace vex::tv {
namespace {

// The corners go round the quad: the top edge runs from the first point to the second, then the
// bottom edge comes back. For example, wall(0, 0, 100, 0) spans y from 0 to 100 over z = 0.
Face wall(float x1, float z1, float x2, float z2, float height = 100, float altitude = 0) {
  Face f;
  f.corner[0] = {x1, altitude + height, z1};
  f.corner[1] = {x2, altitude + height, z2};
  f.corner[2] = {x2, altitude, z2};
  f.corner[3] = {x1, altitude, z1};
  return f;
}

// The four corners go round the rectangle at one height, so the face lies flat in the plane y =
// altitude.
Face floorFace(float x1, float z1, float x2, float z2, float altitude) {
  Face f;
  f.corner[0] = {x1, altitude, z1};
  f.corner[1] = {x2, altitude, z1};
  f.corner[2] = {x2, altitude, z2};
  f.corner[3] = {x1, altitude, z2};
  return f;
}

// A 20 x 20 level: walls on cell edges and diagonals, raised floors, the ground
// and outer walls, the way world construction lays them out.
std::vector<std::unique_ptr<MeshData>> level(float L) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  auto ground = std::make_unique<MeshData>();
  ground->faces = {wall(L, -L, -L, -L, 110), wall(-L, -L, -L, L, 110), wall(-L, L, L, L, 110),
                   wall(L, L, L, -L, 110), floorFace(-L, -L, L, L, 0)};
  meshes.push_back(std::move(ground));
  std::mt19937 random(7);
  // The side 2L is split into 100-unit cells, so L = 1000 gives 20 x 20 cells and L = 250 gives 5
  // x 5.
  const int cells = static_cast<int>(2 * L / 100);
  for (int r = 0; r < cells; ++r)
    for (int c = 0; c < cells; ++c) {
      // (x0, z0) is the cell's corner with the smallest x and the largest z, and rows step down in
      // z from +L.
      const float x0 = -L + 100.0f * static_cast<float>(c), z0 = L - 100.0f * static_cast<float>(r);
      auto m = std::make_unique<MeshData>();
      // The fixed seed makes the same level on every run. A pick of 0 leaves the cell's mesh with
      // no faces, and the other five picks add one face each.
      const auto pick = random() % 6;
      if (pick == 1) m->faces.push_back(wall(x0, z0, x0, z0 - 100));
      if (pick == 2) m->faces.push_back(wall(x0, z0, x0 + 100, z0));
      if (pick == 3) m->faces.push_back(wall(x0, z0, x0 + 100, z0 - 100));
      if (pick == 4) m->faces.push_back(wall(x0 + 100, z0, x0, z0 - 100));
      // A raised floor at height 30 that covers the whole cell; its corners are given from x0 +
      // 100 back to x0.
      if (pick == 5) m->faces.push_back(floorFace(x0 + 100, z0, x0, z0 - 100, 30));
      meshes.push_back(std::move(m));
    }
  return meshes;
}

// The reference answer is the smallest segmentQuad parameter over every face of every mesh, or
// empty when no face is met.
std::optional<float> bruteForce(const std::vector<std::unique_ptr<MeshData>>& meshes, Vec3 from, Vec3 to) {
  std::optional<float> best;
  for (const auto& m : meshes)
    for (const Face& f : m->faces) {
      const auto t = segmentQuad(from, to, f.corner);
      if (t && (!best || *t < *best)) best = t;
    }
  return best;
}

// The grid is given raw pointers, so the owning vector must outlive every query made on the grid.
std::vector<MeshData*> pointers(const std::vector<std::unique_ptr<MeshData>>& meshes) {
  std::vector<MeshData*> out;
  for (const auto& m : meshes) out.push_back(m.get());
  return out;
}

TEST(HitGrid, agreesWithTestingEveryFaceOnRandomSegments) {
  const auto meshes = level(1000);
  HitGrid grid;
  grid.build(pointers(meshes));
  std::mt19937 random(11);
  // Start points reach 100 units past the outer walls at plus or minus 1000, and heights run from
  // below the ground to above the 110-unit outer walls.
  std::uniform_real_distribution<float> coordinate(-1100, 1100), height(-10, 120), reach(-300, 300);
  int hits = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 from{coordinate(random), height(random), coordinate(random)};
    // Mostly short probes like the player's, some long shots, some straight down.
    const float scale = i % 3 == 0 ? 1.0f : 0.1f;
    // Every seventh segment keeps x and z fixed, so it runs straight up or down.
    const Vec3 to =
        i % 7 == 0 ? Vec3{from.x, height(random), from.z}
                   : Vec3{from.x + reach(random) * scale, height(random), from.z + reach(random) * scale};
    const auto expected = bruteForce(meshes, from, to);
    const auto got = grid.nearestHit(from, to);
    ASSERT_EQ(expected.has_value(), got.has_value()) << "segment " << i;
    if (expected) {
      EXPECT_NEAR(*expected, *got, 1e-5f);
      ++hits;
    }
  }
  // Requiring more than 300 hits keeps the comparison from passing on segments that all miss.
  EXPECT_GT(hits, 300);
}

// Whether some face meets the segment at parameter t.
bool someFaceMeetsAt(const std::vector<std::unique_ptr<MeshData>>& meshes, Vec3 from, Vec3 to, float t) {
  for (const auto& m : meshes)
    for (const Face& f : m->faces) {
      const Vec3* c = f.corner;  // the test meshes stand at the origin
      // Each quad is split into triangles (0,1,2) and (0,2,3), and a hit counts when either
      // triangle's parameter lies within 1e-5 of t.
      for (const auto& hit :
           {segmentTriangle(from, to, c[0], c[1], c[2]), segmentTriangle(from, to, c[0], c[2], c[3])})
        if (hit && std::fabs(*hit - t) < 1e-5f) return true;
    }
  return false;
}

TEST(HitGrid, anyHitAgreesOnHitsAndReportsAFaceReallyMet) {
  const auto meshes = level(1000);
  HitGrid grid;
  grid.build(pointers(meshes));
  std::mt19937 random(13);
  std::uniform_real_distribution<float> coordinate(-1100, 1100), height(-10, 120), reach(-300, 300);
  int hits = 0, notNearest = 0;
  for (int i = 0; i < 3000; ++i) {
    const Vec3 from{coordinate(random), height(random), coordinate(random)};
    const float scale = i % 3 == 0 ? 1.0f : 0.1f;
    const Vec3 to{from.x + reach(random) * scale, height(random), from.z + reach(random) * scale};
    const auto nearest = bruteForce(meshes, from, to);
    // anyHit may stop at the first face it finds, so its parameter can lie beyond the nearest one.
    const auto any = grid.anyHit(from, to);
    ASSERT_EQ(nearest.has_value(), any.has_value()) << "segment " << i;
    if (!any) continue;
    ++hits;
    // An early answer may be further along than the nearest hit, never before it.
    EXPECT_GE(*any, *nearest - 1e-5f) << "segment " << i;
    EXPECT_TRUE(someFaceMeetsAt(meshes, from, to, *any)) << "segment " << i;
    if (*any > *nearest + 1e-5f) ++notNearest;
    // Asking for the nearest afterwards still finds it.
    EXPECT_NEAR(*grid.nearestHit(from, to), *nearest, 1e-5f);
  }
  EXPECT_GT(hits, 300);
  EXPECT_GT(notNearest, 0);  // the search really does stop early sometimes
}

// Many short segments from one point, as the player's probes: with the faces
// near them gathered once, each gets anyHit's answer. Points on and just
// beside the cell lines and the walls, and random ones.
TEST(HitGrid, facesGatheredNearAPointGiveEachSegmentAnyHitsAnswer) {
  const auto meshes = level(1000);
  HitGrid grid;
  grid.build(pointers(meshes));
  std::mt19937 random(17);
  std::uniform_real_distribution<float> coordinate(-1100, 1100), height(-10, 120), offset(-10, 10);
  std::vector<Vec3> origins;
  // Origins sit on the cell lines every 100 units, exactly on them, 0.005 to either side, and 2.5
  // or 10 away. One set varies x and the other varies z, each paired with a sloping other
  // coordinate.
  for (float x = -1000; x <= 1000; x += 100) {
    for (const float dx : {0.0f, 0.005f, -0.005f, 2.5f, 10.0f, -10.0f}) {
      origins.push_back({x + dx, 40, x / 2 + 1.25f});
      origins.push_back({x / 3 + 1.25f, 70, x + dx});
    }
  }
  for (int i = 0; i < 1500; ++i) origins.push_back({coordinate(random), height(random), coordinate(random)});
  std::vector<std::uint32_t> near;
  int hits = 0, misses = 0;
  for (const Vec3& from : origins) {
    std::vector<Vec3> ends;
    // Four fixed short probes that slope down or up, followed by four random ends within 10 units
    // sideways and 30 vertically.
    for (const Vec3 d : {Vec3{10, -20, -10}, Vec3{-10, 20, -10}, Vec3{10, -35, 0}, Vec3{0, -35, 10}}) {
      ends.push_back(from + d);
    }
    for (int k = 0; k < 4; ++k)
      ends.push_back(from + Vec3{offset(random), offset(random) * 3, offset(random)});
    // lo and hi bound the origin and all eight ends, so one facesNear call gathers every face that
    // any of these segments could meet.
    Vec3 lo = from, hi = from;
    for (const Vec3& e : ends) {
      lo = {std::min(lo.x, e.x), std::min(lo.y, e.y), std::min(lo.z, e.z)};
      hi = {std::max(hi.x, e.x), std::max(hi.y, e.y), std::max(hi.z, e.z)};
    }
    // A box this small must always be accepted.
    ASSERT_TRUE(grid.facesNear(lo, hi, near));
    for (const Vec3& to : ends) {
      const bool expected = grid.anyHit(from, to).has_value();
      // The gathered list alone must reproduce anyHit's yes or no for each segment.
      ASSERT_EQ(grid.anyHitAmong(near, from, to), expected)
          << "from (" << from.x << ", " << from.y << ", " << from.z << ") to (" << to.x << ", " << to.y
          << ", " << to.z << ")";
      ++(expected ? hits : misses);
    }
  }
  // Both counts must be large, so agreement is tested on hits and on misses alike.
  EXPECT_GT(hits, 1000);
  EXPECT_GT(misses, 1000);
  // A box wider than four cells is left to the segments' own walks.
  EXPECT_FALSE(grid.facesNear({-500, 0, -500}, {500, 100, 500}, near));
  // A box with an infinite side is refused as well, rather than being turned into cells.
  EXPECT_FALSE(grid.facesNear({0, 0, 0}, {std::numeric_limits<float>::infinity(), 0, 0}, near));
}

TEST(HitGrid, segmentsAlongCellLinesFindWallsOnThem) {
  // With L = 250, the cell lines fall at -250, -150, -50, 50, 150 and 250, so every other origin
  // on the 50-unit steps lies on one.
  const auto meshes = level(250);
  HitGrid grid;
  grid.build(pointers(meshes));
  for (float x = -250; x <= 250; x += 50)
    for (float z = -250; z <= 250; z += 50) {
      const Vec3 from{x, 40, z};
      // The last probe runs a full cell width along its line, where a wall standing on that line
      // can be grazed edge-on.
      for (const Vec3 d : {Vec3{10, -35, 0}, Vec3{0, -35, 10}, Vec3{-10, -35, -10}, Vec3{100, 0, 0}}) {
        const Vec3 to{x + d.x, 40 + d.y, z + d.z};
        EXPECT_EQ(bruteForce(meshes, from, to).has_value(), grid.nearestHit(from, to).has_value());
      }
    }
}

TEST(HitGrid, extentIsClampedAndHugeFacesStayOutOfTheCells) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  auto m = std::make_unique<MeshData>();
  // A floor almost as wide as the float range and a wall 2e30 long sit beside an ordinary 100-unit
  // wall at z = 0.
  m->faces = {floorFace(-3e38f, -3e38f, 3e38f, 3e38f, 0), wall(-1e30f, 5, 1e30f, 5), wall(0, 0, 100, 0)};
  meshes.push_back(std::move(m));
  HitGrid grid;
  grid.build(pointers(meshes));
  EXPECT_LE(grid.cellsX(), HitGrid::kMaxCellsPerAxis + 1);
  EXPECT_LE(grid.cellsZ(), HitGrid::kMaxCellsPerAxis + 1);
  // Only the two huge faces are kept outside the cells.
  EXPECT_EQ(grid.looseFaces(), 2u);
  // The entries left in the cells all come from the ordinary wall.
  EXPECT_LE(grid.indexedEntries(), static_cast<std::size_t>(HitGrid::kMaxCellsPerFace));
  // The segment crosses z = 0 at x = 50 and stops at z = 1, so the hit comes from the ordinary
  // wall stored in the cells.
  EXPECT_TRUE(grid.nearestHit({50, 50, -10}, {50, 50, 1}));
}

TEST(HitGrid, aMovingMeshIsLeftOut) {
  std::vector<std::unique_ptr<MeshData>> meshes;
  meshes.push_back(std::make_unique<MeshData>());
  meshes.back()->faces = {wall(0, 0, 100, 0)};
  meshes.back()->moving = true;
  HitGrid grid;
  grid.build(pointers(meshes));
  // The segment passes through the wall, yet no hit is found because the mesh is flagged as
  // moving.
  EXPECT_FALSE(grid.nearestHit({50, 50, -10}, {50, 50, 10}));
}

}  // namespace
}  // namespace vex::tv
