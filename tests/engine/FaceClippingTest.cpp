// The planes that cut off what lies behind nearer walls: where they cut for a
// few walls worked out by hand, and on random mazes that nothing they cut off
// could have been seen.

#include "game/engine/FaceClipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "common/VecMath.h"
#include "game/engine/SegmentTests.h"

namespace vex::tv {
namespace {

// An upright face from (x1, z1) to (x2, z2), from height lo up to hi.
WorldFace upright(int mesh, float x1, float z1, float x2, float z2, float lo = 0, float hi = 100) {
  return {mesh, {{x1, hi, z1}, {x2, hi, z2}, {x2, lo, z2}, {x1, lo, z1}}};
}

WorldFace flat(int mesh, float x1, float z1, float x2, float z2, float y) {
  return {mesh, {{x1, y, z1}, {x2, y, z1}, {x2, y, z2}, {x1, y, z2}}};
}

float distanceTo(const ClipPlane& p, Vec3 at) {
  return p.a * at.x + p.b * at.y + p.c * at.z + p.d;
}

bool keepsAll(const ClipPlane& p) {
  return p == ClipPlane{};
}

// The face under test is face 0, of mesh 0, from x -50 to 50 at z 200; the eye
// stands at x 0, z 0, looking across the walls of the other faces.
struct Case {
  std::string name;
  std::vector<WorldFace> others;  // their meshes count from 1
  float eyeHeight;
  bool cuts;
  float cutLeft = 0, cutRight = 0;  // the height of the cut at x -50 and at x 50
};

class FaceClippingCases : public ::testing::TestWithParam<Case> {};

TEST_P(FaceClippingCases, cutsWhereTheWallsInFrontHideTheFace) {
  const Case& c = GetParam();
  std::vector<WorldFace> faces = {upright(0, -50, 200, 50, 200)};
  faces.insert(faces.end(), c.others.begin(), c.others.end());
  std::vector<Vec3> positions(faces.size() + 1);
  const std::vector<std::uint8_t> all(positions.size(), 1);
  FaceClipping clipping;
  std::vector<ClipPlane> planes;
  clipping.compute(faces, 1, positions, all, all, {0, c.eyeHeight, 0}, planes);
  ASSERT_EQ(planes.size(), faces.size());
  const ClipPlane& plane = planes[0];
  if (!c.cuts) {
    EXPECT_TRUE(keepsAll(plane)) << plane.a << " " << plane.b << " " << plane.c << " " << plane.d;
    return;
  }
  ASSERT_FALSE(keepsAll(plane));
  // Just under the cut lies below the plane and just over it above; the cut
  // sits no more than a unit under the walls' line.
  for (const auto& [x, cut] : {std::pair{-50.0f, c.cutLeft}, std::pair{50.0f, c.cutRight}}) {
    EXPECT_LT(distanceTo(plane, {x, cut - 1.0f, 200}), 0) << x;
    EXPECT_GT(distanceTo(plane, {x, cut + 0.01f, 200}), 0) << x;
  }
}

// Eye 150 high: over a wall 100 high at z 100 the eye's rays reach the face at
// z 200 at 150 - 50 x 2 = 50.
INSTANTIATE_TEST_SUITE_P(
    FaceClipping, FaceClippingCases,
    ::testing::Values(
        Case{"aWallAcrossTheView", {upright(1, -100, 100, 100, 100)}, 150, true, 50, 50},
        Case{"twoWallsInALine",
             {upright(1, -100, 100, 0, 100), upright(2, 0, 100, 100, 100)},
             150,
             true,
             50,
             50},
        // Half the face hidden up to 50: the highest straight cut under that
        // runs from 50 at the left end down to the foot in the middle.
        Case{"aWallCoveringHalf", {upright(1, -100, 100, 0, 100)}, 150, true, 50, -50},
        Case{"aGapBetweenTwoWalls",
             {upright(1, -100, 100, -1, 100), upright(2, 1, 100, 100, 100)},
             150,
             false},
        Case{"aWallBehindTheFace", {upright(1, -200, 300, 200, 300)}, 150, false},
        Case{"aWallOnARaisedFloor", {upright(1, -100, 100, 100, 100, 30, 130)}, 150, false},
        Case{"aLowWall", {upright(1, -100, 100, 100, 100, 0, 50)}, 150, false},
        Case{"aFloorIsNoWall", {flat(1, -100, 90, 100, 110, 100)}, 150, false},
        // The eye below the walls' top: the face is hidden from foot to top,
        // the cut (60 + 40 x 2) lies above it.
        Case{"theEyeBelowTheTop", {upright(1, -100, 100, 100, 100)}, 60, true, 140, 140},
        // The nearer of two walls in a line of sight does not lower the cut.
        Case{"twoRows", {upright(1, -300, 50, 300, 50), upright(2, -100, 100, 100, 100)}, 150, true, 50, 50},
        // Walls round a corner hide the left half up to 50 and the right one
        // up to 79 (150 - 50 x 200 / 140): the cut stays under both.
        Case{"aCorner",
             {upright(1, -100, 100, 0, 100), upright(2, 0, 100, 0, 140), upright(3, 0, 140, 100, 140)},
             150,
             true,
             50,
             50},
        Case{"aWallInTheFacesOwnLine", {upright(1, -100, 200, -60, 200)}, 150, false}),
    [](const ::testing::TestParamInfo<Case>& row) { return row.param.name; });

TEST(FaceClipping, aWallThatMovedOrIsNotDrawnHidesNothing) {
  const std::vector<WorldFace> faces = {upright(0, -50, 200, 50, 200), upright(1, -100, 100, 100, 100)};
  std::vector<Vec3> positions(2);
  const std::vector<std::uint8_t> all(2, 1), frontNotDrawn = {1, 0};
  FaceClipping clipping;
  std::vector<ClipPlane> planes;
  clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes);
  ASSERT_FALSE(keepsAll(planes[0]));
  // The wall in front sinks a little: the face's plane is no longer trusted.
  positions[1].y = -10;
  EXPECT_TRUE(clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes));
  EXPECT_TRUE(keepsAll(planes[0]));
  positions[1].y = 0;
  clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes);
  EXPECT_FALSE(keepsAll(planes[0]));
  clipping.compute(faces, 1, positions, frontNotDrawn, frontNotDrawn, {0, 150, 0}, planes);
  EXPECT_TRUE(keepsAll(planes[0]));
  // The face itself moved: its place in the index is stale.
  positions[0].x = 5;
  clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes);
  EXPECT_TRUE(keepsAll(planes[0]));
}

TEST(FaceClipping, thePlaneFollowsTheEyeAndStaysWhileItStandsStill) {
  const std::vector<WorldFace> faces = {upright(0, -50, 200, 50, 200), upright(1, -100, 100, 100, 100)};
  const std::vector<Vec3> positions(2);
  const std::vector<std::uint8_t> all(2, 1);
  FaceClipping clipping;
  std::vector<ClipPlane> planes;
  EXPECT_TRUE(clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes));
  EXPECT_FALSE(clipping.compute(faces, 1, positions, all, all, {0, 150, 0}, planes));
  // Higher, the eye sees further down the face: 180 - 80 x 2 = 20.
  EXPECT_TRUE(clipping.compute(faces, 1, positions, all, all, {0, 180, 0}, planes));
  EXPECT_LT(distanceTo(planes[0], {0, 19, 200}), 0);
  EXPECT_GT(distanceTo(planes[0], {0, 21, 200}), 0);
}

// A maze of walls on a 100 grid, a few raised floors and low boxes among them.
std::vector<WorldFace> randomMaze(std::mt19937& random) {
  std::vector<WorldFace> faces;
  std::uniform_int_distribution<int> kind(0, 9);
  int mesh = 0;
  for (int row = -4; row < 4; ++row)
    for (int column = -4; column < 4; ++column) {
      const auto x = static_cast<float>(column * 100), z = static_cast<float>(row * 100);
      switch (kind(random)) {
        case 0:
        case 1:
        case 2:
          faces.push_back(upright(mesh, x, z, x + 100, z));
          break;
        case 3:
        case 4:
          faces.push_back(upright(mesh, x, z, x, z + 100));
          break;
        case 5:
          faces.push_back(upright(mesh, x, z, x + 100, z + 100));
          break;
        case 6:
          faces.push_back(flat(mesh, x, z, x + 100, z + 100, 30));
          break;
        case 7:
          for (const WorldFace& f : {upright(mesh, x + 25, z + 25, x + 75, z + 25, 0, 50),
                                     upright(mesh, x + 75, z + 25, x + 75, z + 75, 0, 50),
                                     upright(mesh, x + 75, z + 75, x + 25, z + 75, 0, 50),
                                     upright(mesh, x + 25, z + 75, x + 25, z + 25, 0, 50),
                                     flat(mesh, x + 25, z + 25, x + 75, z + 75, 50)})
            faces.push_back(f);
          break;
        default:
          break;
      }
      ++mesh;
    }
  faces.push_back(flat(mesh, -400, -400, 400, 400, 0));  // the ground
  return faces;
}

// Whatever a plane cuts off must lie behind another face: the segment from
// the eye to it meets one first.
TEST(FaceClipping, nothingCutOffCouldHaveBeenSeen) {
  std::mt19937 random(20261213);
  std::uniform_real_distribution<float> along(0, 1), across(-380, 380), height(20, 400);
  int cut = 0, looked = 0;
  for (int maze = 0; maze < 40; ++maze) {
    const std::vector<WorldFace> faces = randomMaze(random);
    const std::vector<Vec3> positions(static_cast<std::size_t>(faces.back().mesh) + 1);
    const std::vector<std::uint8_t> all(positions.size(), 1);
    FaceClipping clipping;
    std::vector<ClipPlane> planes;
    for (int eyes = 0; eyes < 5; ++eyes) {
      const Vec3 eye{across(random), height(random), across(random)};
      clipping.compute(faces, 1, positions, all, all, eye, planes);
      for (std::size_t f = 0; f < faces.size(); ++f) {
        const Vec3* c = faces[f].corner;
        for (int sample = 0; sample < 40; ++sample) {
          const float s = along(random), t = along(random);
          const Vec3 top = c[0] + (c[1] - c[0]) * s, foot = c[3] + (c[2] - c[3]) * s;
          const Vec3 point = top + (foot - top) * t;
          ++looked;
          if (distanceTo(planes[f], point) >= 0) continue;
          ++cut;
          bool hidden = false;
          for (std::size_t g = 0; g < faces.size() && !hidden; ++g) {
            if (g == f) continue;
            const auto hit = segmentQuad(eye, point, faces[g].corner);
            hidden = hit && *hit < 0.999f;
          }
          ASSERT_TRUE(hidden) << "maze " << maze << " face " << f << " at " << point.x << " " << point.y
                              << " " << point.z << " seen from " << eye.x << " " << eye.y << " " << eye.z;
        }
      }
    }
  }
  // The planes did cut: a check of nothing would pass as well.
  EXPECT_GT(cut, looked / 20);
}

}  // namespace
}  // namespace vex::tv
