/*
 * Checks that TTVScene's segment queries find the faces that TTVMesh builds for walls, floors,
 * sloped quads, boxes and doors, from either side and only within each face's extent. Each test
 * adds meshes through the fixture's mesh helper and then calls hits, or calls SceneHitTest
 * directly when the HitInfo matters. A mesh moved by MoveMesh or SetMeshPosition must be found at
 * its new place, whether it moved before the first query, after one, or before SettleMovedMeshes.
 * AnySegmentHits is compared with one SceneHitTest per segment, and odd coordinates must still
 * return an answer.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "game/engine/TTVEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {
namespace {

class SceneHitTest : public ::testing::Test {
 protected:
  // Each TTVMesh is bound to scene and given a newly created named mesh. The unique_ptr in meshes_
  // owns it, so the returned reference stays valid while the vector grows and until the fixture is
  // torn down.
  TTVMesh& mesh(const std::string& name) {
    meshes_.push_back(std::make_unique<TTVMesh>(scene));
    meshes_.back()->AttachMesh(scene.CreateNamedMesh(name));
    return *meshes_.back();
  }
  // Passes the same fixed arguments as the tests that call SceneHitTest directly and discards the
  // HitInfo, so only whether the segment meets a face is checked.
  bool hits(Vec3 from, Vec3 to) {
    HitInfo info;
    return scene.SceneHitTest(from, to, info, 1, 3, false);
  }

  // Member order matters: engine is built before the scene that takes it, and meshes_, declared
  // last, is destroyed first, before the scene its meshes were made with.
  TTVEngine engine;
  TTVScene scene{engine};
  std::vector<std::unique_ptr<TTVMesh>> meshes_;
};

TEST_F(SceneHitTest, wallIsHitWhereItStandsAndNotAboveOrBeside) {
  // As the probes below show, the wall stands in the plane z = 0, over x from 0 to 100 and y from
  // 0 to 100.
  mesh("userwalltek1")
      .AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {2, 2}});
  // A probe crossing z = 0 at (50, 50) hits from either side; at y = 150 it is above the wall, and
  // at x = 150 it is beside it.
  EXPECT_TRUE(hits({50, 50, -10}, {50, 50, 10}));
  EXPECT_TRUE(hits({50, 50, 10}, {50, 50, -10}));
  EXPECT_FALSE(hits({50, 150, -10}, {50, 150, 10}));
  EXPECT_FALSE(hits({150, 50, -10}, {150, 50, 10}));
  // This probe ends at z = -10, short of the wall.
  EXPECT_FALSE(hits({50, 50, -30}, {50, 50, -10}));
}

TEST_F(SceneHitTest, hitInfoGivesThePointAndDistance) {
  mesh("w").AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  HitInfo info;
  ASSERT_TRUE(scene.SceneHitTest({50, 50, -30}, {50, 50, 10}, info, 1, 3, false));
  EXPECT_TRUE(info.hit);
  // Distance is measured from the start: z runs from -30 to the wall at 0, which gives 30, and the
  // point lies at z = 0.
  EXPECT_NEAR(info.distance, 30, 1e-3);
  EXPECT_NEAR(info.point.z, 0, 1e-3);
  // A miss also clears info.hit, which the previous hit had left true.
  EXPECT_FALSE(scene.SceneHitTest({50, 150, -30}, {50, 150, 10}, info, 1, 3, false));
  EXPECT_FALSE(info.hit);
}

// The test stops at the first face it finds: either wall may be reported,
// with a point and distance that agree with each other.
TEST_F(SceneHitTest, aFaceAlongTheSegmentIsReportedConsistently) {
  mesh("a").AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh("b").AddWall(0, {.from = {0, 40}, .to = {100, 40}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  HitInfo info;
  // Running down z from 90, the segment meets wall b at z = 40 after 50 units, before wall a at z
  // = 0 after 90. Either may be reported, but the distance must be 90 minus the reported z, so 50
  // or 90.
  ASSERT_TRUE(scene.SceneHitTest({50, 50, 90}, {50, 50, -10}, info, 1, 3, false));
  EXPECT_TRUE(std::fabs(info.point.z - 40) < 1e-3 || std::fabs(info.point.z) < 1e-3) << info.point.z;
  EXPECT_NEAR(info.distance, 90 - info.point.z, 1e-3);
  EXPECT_NEAR(info.point.x, 50, 1e-3);
  EXPECT_NEAR(info.point.y, 50, 1e-3);
}

TEST_F(SceneHitTest, raisedFloorStopsAProbeReachingBelowIt) {
  // As the probes show, this is a floor 30 high over x from 0 to 100 and z from 0 to -100.
  mesh("userfloor1").AddFloor(0, 100, 0, 0, -100, 30, 1, 1, 0, false);
  // This probe falls from y 40 to 5 and crosses 30 near x = 52.9, on the floor. The next one ends
  // at 35 and stays above, and the third, at x 150, is off the floor.
  EXPECT_TRUE(hits({50, 40, -50}, {60, 5, -40}));
  EXPECT_FALSE(hits({50, 40, -50}, {60, 35, -40}));
  EXPECT_FALSE(hits({150, 40, -50}, {160, 5, -40}));
}

TEST_F(SceneHitTest, stairQuadSlopesBetweenItsEdges) {
  // Code 1 at X = 0, Z = 0: from 30 high at the north edge down to 0 at 30 units south.
  mesh("usertrap1").AddQuad(0, {0, 30, 0}, {100, 30, 0}, {0, 0, -30}, {100, 0, -30}, 1, 1, -1, false);
  EXPECT_TRUE(hits({50, 40, -15}, {50, 5, -15}));    // the face is 15 high there
  EXPECT_FALSE(hits({50, 40, -15}, {50, 20, -15}));  // stops above it
  EXPECT_TRUE(hits({50, 40, -5}, {50, 20, -5}));     // 25 high near the top edge
  EXPECT_FALSE(hits({50, 40, -50}, {50, -5, -50}));  // past the foot
}

TEST_F(SceneHitTest, doorIsTestedWhereItIsAfterSinking) {
  TTVMesh& door = mesh("deur1");
  door.AddWall(3, {.from = {50, 0}, .to = {50, -100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  door.SetMeshTexture(3, 1.0f);
  const Vec3 chestFrom{0, 50, -50}, chestTo{100, 50, -50};
  const Vec3 kneeFrom{0, 30, -50}, kneeTo{100, 30, -50};
  EXPECT_TRUE(hits(chestFrom, chestTo));
  // Sixty one-unit steps down leave the door spanning y -60 to 40, so a probe at 50 passes over it
  // and one at 30 still hits.
  for (int frame = 0; frame < 60; ++frame) door.MoveMesh(0, -1, 0);
  EXPECT_FALSE(hits(chestFrom, chestTo));  // its top is at 40 now
  EXPECT_TRUE(hits(kneeFrom, kneeTo));
  // Forty-one more steps make 101 in all, putting the top at -1, under both the knee probe and one
  // just above the ground.
  for (int frame = 0; frame < 41; ++frame) door.MoveMesh(0, -1, 0);
  EXPECT_FALSE(hits(kneeFrom, kneeTo));
  EXPECT_FALSE(hits({0, 1, -50}, {100, 1, -50}));  // below the ground now
}

TEST_F(SceneHitTest, settledDoorIsFoundWhereItStoppedAndCanMoveOn) {
  TTVMesh& door = mesh("deur1");
  door.AddWall(3, {.from = {50, 0}, .to = {50, -100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  // A second, unmoving wall checks that settling the door does not lose the rest of the scene.
  mesh("w").AddWall(0, {.from = {300, 0}, .to = {400, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  const Vec3 chestFrom{0, 50, -50}, chestTo{100, 50, -50};
  const Vec3 kneeFrom{0, 30, -50}, kneeTo{100, 30, -50};
  EXPECT_TRUE(hits(chestFrom, chestTo));
  door.MoveMesh(0, -60, 0);
  // This is the same 60-unit drop as step by step above, made in one call and then settled.
  scene.SettleMovedMeshes();
  EXPECT_FALSE(hits(chestFrom, chestTo));  // its top is at 40 now
  EXPECT_TRUE(hits(kneeFrom, kneeTo));
  EXPECT_TRUE(hits({350, 50, -10}, {350, 50, 10}));  // the rest of the level is still there
  // Moving again after settling: it is found where it goes.
  door.MoveMesh(0, 60, 0);
  // Raised back by 60 without settling, the door is found at its full height again.
  EXPECT_TRUE(hits(chestFrom, chestTo));
  door.MoveMesh(0, -200, 0);
  // After the 200-unit drop and the settle, its top is at 100 - 200 = -100, so no probe above the
  // ground meets it.
  scene.SettleMovedMeshes();
  EXPECT_FALSE(hits(kneeFrom, kneeTo));
  EXPECT_FALSE(hits({0, 1, -50}, {100, 1, -50}));
}

// Segments from one point asked at once: any of them meets a face exactly
// when one of them does for SceneHitTest, a door moving past included.
TEST_F(SceneHitTest, segmentsAskedAtOnceAgreeWithEachAskedAlone) {
  mesh("w").AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh("userfloor1").AddFloor(0, 100, 0, 0, -100, 30, 1, 1, 0, false);
  TTVMesh& door = mesh("deur1");
  door.AddWall(3, {.from = {50, 0}, .to = {50, -100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  const float inf = std::numeric_limits<float>::infinity();
  // agree ORs one hits call per end and compares the result with AnySegmentHits for the whole
  // list.
  auto agree = [this](Vec3 from, const std::vector<Vec3>& ends) {
    bool alone = false;
    for (const Vec3& to : ends) alone = alone || hits(from, to);
    return scene.AnySegmentHits(from, ends) == alone;
  };
  int checked = 0;
  // Each frame lowers the door by 10, so over the 12 frames its top goes from 100 to -10 and the
  // probes meet it at many heights.
  for (int frame = 0; frame < 12; ++frame) {
    for (float x = -20; x <= 120; x += 7.5f) {
      for (float z = -120; z <= 20; z += 7.5f) {
        for (const float eye : {25.0f, 40.0f, 70.0f, 110.0f}) {
          const Vec3 from{x, eye, z};
          const std::vector<Vec3> ends{
              {x + 10, eye - 35, z}, {x - 10, eye + 20, z - 10}, {x, eye - 35, z + 10}};
          EXPECT_TRUE(agree(from, ends)) << x << ", " << eye << ", " << z << " frame " << frame;
          ++checked;
        }
      }
    }
    door.MoveMesh(0, -10, 0);
  }
  // Each frame tries 19 x-values, 19 z-values and 4 eye heights, which is 1444 starts and 17328 in
  // all; the bound fails if the loops ran far fewer times.
  EXPECT_GT(checked, 1000);
  // With no ends there is nothing to hit.
  EXPECT_FALSE(scene.AnySegmentHits({50, 50, -50}, {}));
  // An end with an infinite x must not hide the finite end that crosses the wall, and on its own
  // it must give what hits gives for it.
  EXPECT_TRUE(agree({50, 50, -10}, {{inf, 50, 10}, {50, 50, 10}}));
  EXPECT_TRUE(agree({50, 50, -10}, {{inf, 50, 10}}));
}

TEST_F(SceneHitTest, doorMovedBeforeAnyTestIsFoundAtItsNewPlace) {
  TTVMesh& door = mesh("deur1");
  door.AddWall(3, {.from = {50, 0}, .to = {50, -100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  // Moved 90 down before the first query, the door's top is at 10: a probe at 50 passes over it
  // and one at 5 hits it.
  door.MoveMesh(0, -90, 0);
  EXPECT_FALSE(hits({0, 50, -50}, {100, 50, -50}));
  EXPECT_TRUE(hits({0, 5, -50}, {100, 5, -50}));
}

TEST_F(SceneHitTest, boxIsCentredOnItsPosition) {
  TTVMesh& box = mesh("doos1");
  box.AddBox(50, 50, 50, false);
  // As the probes show, the 50-unit box centred at (100, 25, 100) spans x and z from 75 to 125 and
  // y from 0 to 50, so x = 130 passes beside it and y = 55 above it.
  box.SetMeshPosition(100, 25, 100);
  EXPECT_TRUE(hits({100, 25, 50}, {100, 25, 150}));
  EXPECT_TRUE(hits({60, 45, 100}, {140, 45, 100}));
  EXPECT_FALSE(hits({130, 25, 50}, {130, 25, 150}));
  EXPECT_FALSE(hits({100, 55, 50}, {100, 55, 150}));
  // Moved after the first test: found at its new place only.
  box.SetMeshPosition(300, 25, 100);
  // After the move to x = 300, its old place is empty.
  EXPECT_FALSE(hits({100, 25, 50}, {100, 25, 150}));
  EXPECT_TRUE(hits({300, 25, 50}, {300, 25, 150}));
}

TEST_F(SceneHitTest, groundIsHitOnlyByAProbeReachingIt) {
  // A floor at height 0 over x and z from -250 to 250: a probe hits only by going from above it to
  // below it, and x = 300 is beyond its edge.
  mesh("floor").AddFloor(1, -250, -250, 250, 250, 0, 5, 5, -1, false);
  EXPECT_TRUE(hits({10, 5, 10}, {10, -5, 10}));
  EXPECT_FALSE(hits({10, 40, 10}, {20, 5, 20}));
  EXPECT_FALSE(hits({300, 5, 10}, {300, -5, 10}));
}

TEST_F(SceneHitTest, segmentAlongAWallFaceGrazesIt) {
  mesh("w").AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  // A segment lying in the wall's plane grazes it and does not count, and neither does one running
  // parallel at z = 1.
  EXPECT_FALSE(hits({-50, 50, 0}, {150, 50, 0}));
  EXPECT_FALSE(hits({-50, 50, 1}, {150, 50, 1}));
}

TEST_F(SceneHitTest, emptySceneAndEmptyMeshesAreNeverHit) {
  EXPECT_FALSE(hits({0, 0, -10}, {0, 0, 10}));
  // A named mesh with nothing added to it gives no faces.
  mesh("userwalltek20");
  EXPECT_FALSE(hits({0, 0, -10}, {0, 0, 10}));
}

TEST_F(SceneHitTest, unusualCoordinatesNeitherCrashNorHang) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const float big = 3e38f;
  mesh("w").AddWall(0, {.from = {0, 0}, .to = {100, 0}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh("huge").AddFloor(0, -big, -big, big, big, -50, 1, 1, 0, false);
  mesh("far").AddWall(
      0, {.from = {1e6f, 1e6f}, .to = {1e6f + 100, 1e6f}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  mesh("tiny").AddWall(
      0, {.from = {500, 0}, .to = {500.0001f, 0}, .height = 1e-4f, .altitude = 0, .tiles = {1, 1}});
  // This wall has NaN corners and must not disturb queries against the other meshes.
  mesh("nan").AddWall(0, {.from = {nan, 0}, .to = {100, nan}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  // A NaN end and an infinite segment give no hit, but a finite segment two million long through
  // the wall does.
  EXPECT_FALSE(hits({nan, 50, -10}, {50, 50, 10}));
  EXPECT_FALSE(hits({50, 50, -inf}, {50, 50, inf}));
  EXPECT_TRUE(hits({50, 50, -1e6f}, {50, 50, 1e6f}));
  hits({-big, 50, -5}, {big, 50, 5});  // overflowing arithmetic: any answer, but an answer
  // This probe crosses the huge floor at height -50 beside the wall; only that the call returns
  // matters.
  hits({0, -60, 0}, {0, -40, 0});
  EXPECT_TRUE(hits({1e6f + 50, 50, 1e6f - 10}, {1e6f + 50, 50, 1e6f + 10}));  // outside the grid
  EXPECT_TRUE(hits({50, 60, -1e-30f}, {50, 60, 1e-30f}));  // a tiny segment straddling the wall
}

}  // namespace
}  // namespace vex::tv
