/*
 * Checks segmentQuad and segmentBox, which give the fraction along a segment, 0 at its start and 1
 * at its end, where it meets a four-cornered face or an axis-aligned box, and nothing on a miss.
 * The square is hit from either side and through either of its two triangles. Edges and endpoints
 * lying on the face count, while segments in or parallel to its plane do not, and a non-finite end
 * never hits.
 */
#include "game/engine/SegmentTests.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vex::tv {
namespace {

// A unit square in the plane z = 0, x and y from 0 to 1.
const Vec3 kSquare[4] = {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}};

TEST(SegmentQuad, crossingThroughTheMiddleHitsAtTheCrossing) {
  const auto t = segmentQuad({0.5f, 0.5f, -1}, {0.5f, 0.5f, 3}, kSquare);
  ASSERT_TRUE(t);
  // The segment runs from z = -1 to 3, four units, and crosses z = 0 after one, which gives 0.25.
  EXPECT_NEAR(*t, 0.25f, 1e-6f);
}

TEST(SegmentQuad, bothSidesCount) {
  EXPECT_TRUE(segmentQuad({0.5f, 0.5f, 1}, {0.5f, 0.5f, -1}, kSquare));
  EXPECT_TRUE(segmentQuad({0.5f, 0.5f, -1}, {0.5f, 0.5f, 1}, kSquare));
}

TEST(SegmentQuad, bothTrianglesOfTheSquareCount) {
  EXPECT_TRUE(segmentQuad({0.9f, 0.1f, -1}, {0.9f, 0.1f, 1}, kSquare));
  EXPECT_TRUE(segmentQuad({0.1f, 0.9f, -1}, {0.1f, 0.9f, 1}, kSquare));
}

TEST(SegmentQuad, missesBesideStoppingShortAndParallel) {
  EXPECT_FALSE(segmentQuad({1.5f, 0.5f, -1}, {1.5f, 0.5f, 1}, kSquare));       // beside
  EXPECT_FALSE(segmentQuad({0.5f, 0.5f, -1}, {0.5f, 0.5f, -0.1f}, kSquare));   // stops short
  EXPECT_FALSE(segmentQuad({0.5f, 0.5f, 1}, {0.5f, 0.5f, 0.1f}, kSquare));     // from the other side
  EXPECT_FALSE(segmentQuad({0.5f, 0.5f, 0.2f}, {0.6f, 0.4f, 0.2f}, kSquare));  // parallel, off the plane
}

TEST(SegmentQuad, aSegmentLyingInThePlaneGrazesWithoutHitting) {
  EXPECT_FALSE(segmentQuad({-1, 0.5f, 0}, {2, 0.5f, 0}, kSquare));
}

TEST(SegmentQuad, touchingTheEdgeOrEndingOnTheFaceCounts) {
  EXPECT_TRUE(segmentQuad({1, 0.5f, -1}, {1, 0.5f, 1}, kSquare));
  EXPECT_TRUE(segmentQuad({0.5f, 0.5f, -1}, {0.5f, 0.5f, 0}, kSquare));
}

TEST(SegmentQuad, aTriangleRepeatingItsLastCornerIsOneTriangle) {
  // With the fourth corner repeating the third, only the triangle x + y <= 1 counts, so (0.8, 0.8)
  // misses.
  const Vec3 tri[4] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}};
  EXPECT_TRUE(segmentQuad({0.2f, 0.2f, -1}, {0.2f, 0.2f, 1}, tri));
  EXPECT_FALSE(segmentQuad({0.8f, 0.8f, -1}, {0.8f, 0.8f, 1}, tri));
}

TEST(SegmentQuad, notFiniteInputNeverHits) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  EXPECT_FALSE(segmentQuad({nan, 0.5f, -1}, {0.5f, 0.5f, 1}, kSquare));
  EXPECT_FALSE(segmentQuad({0.5f, 0.5f, -inf}, {0.5f, 0.5f, inf}, kSquare));
}

TEST(SegmentBox, entersOnTheNearSide) {
  const auto t = segmentBox({-2, 0, 0}, {2, 0, 0}, {-1, -1, -1}, {1, 1, 1});
  ASSERT_TRUE(t);
  // Entering at x = -1 is one unit of the four from -2 to 2, which gives 0.25.
  EXPECT_NEAR(*t, 0.25f, 1e-6f);
}

TEST(SegmentBox, startingInsideHitsAtOnce) {
  // A start inside the box counts as a hit at fraction 0.
  EXPECT_EQ(segmentBox({0, 0, 0}, {5, 0, 0}, {-1, -1, -1}, {1, 1, 1}), 0.0f);
}

TEST(SegmentBox, missesAboveShortAndParallelOutside) {
  // These pass above at y = 2, stop at x = -2 before the box, and run parallel at y = 1.5 outside
  // it.
  EXPECT_FALSE(segmentBox({-2, 2, 0}, {2, 2, 0}, {-1, -1, -1}, {1, 1, 1}));
  EXPECT_FALSE(segmentBox({-3, 0, 0}, {-2, 0, 0}, {-1, -1, -1}, {1, 1, 1}));
  EXPECT_FALSE(segmentBox({-2, 1.5f, 0}, {2, 1.5f, 0}, {-1, -1, -1}, {1, 1, 1}));
}

}  // namespace
}  // namespace vex::tv
