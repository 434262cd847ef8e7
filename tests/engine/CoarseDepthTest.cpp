#include "game/engine/CoarseDepth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "common/VecMath.h"

namespace vex::tv {
namespace {

// The point seen at (cellX, cellY) of the coarse grid, `z` units ahead of an
// eye at the origin looking north through `view`.
Vec3 onCell(const Mat4& view, float cellX, float cellY, float z) {
  // Screen cells per world unit across, at a depth of one unit.
  const auto unitX = transform(view, {1, 0, 1}), unitY = transform(view, {0, 1, 1});
  const float perX = unitX[0] / unitX[3] * 0.5f * CoarseDepth::kWidth;
  const float perY = unitY[1] / unitY[3] * 0.5f * CoarseDepth::kHeight;
  return {(cellX - CoarseDepth::kWidth / 2.0f) / perX * z, (cellY - CoarseDepth::kHeight / 2.0f) / perY * z,
          z};
}

// The eye at the origin looking north (+z); a wall 200 wide and 100 high
// across the view at z = 100.
class CoarseDepthTest : public ::testing::Test {
 protected:
  void SetUp() override { depth.clear(perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1})); }
  void addWall(float z, float halfWidth = 100, float halfHeight = 50) {
    const Vec3 wall[4] = {{-halfWidth, halfHeight, z},
                          {halfWidth, halfHeight, z},
                          {halfWidth, -halfHeight, z},
                          {-halfWidth, -halfHeight, z}};
    depth.addQuad(wall);
  }
  // A box 10 units on a side around `centre`.
  bool visible(Vec3 centre, float half = 5) const {
    return depth.mayBeVisible({centre.x - half, centre.y - half, centre.z - half},
                              {centre.x + half, centre.y + half, centre.z + half});
  }

  CoarseDepth depth;
};

TEST_F(CoarseDepthTest, withoutOccludersEverythingMayBeSeen) {
  EXPECT_TRUE(visible({0, 0, 500}));
  EXPECT_TRUE(visible({0, 0, 9000}));
}

TEST_F(CoarseDepthTest, aBoxWhollyBehindAWallIsHidden) {
  addWall(100);
  EXPECT_FALSE(visible({0, 0, 500}));
  EXPECT_FALSE(visible({20, -10, 150}));
}

TEST_F(CoarseDepthTest, boxesInFrontBesideAboveOrTouchingTheWallStayVisible) {
  addWall(100, 30, 20);  // covers the middle of the view only
  ASSERT_FALSE(visible({0, 0, 500}));
  EXPECT_TRUE(visible({0, 0, 50}));         // in front
  EXPECT_TRUE(visible({0, 0, 103}));        // reaches through the wall
  EXPECT_TRUE(visible({0, 0, 100}, 200));   // around it
  EXPECT_TRUE(visible({250, 0, 500}));      // seen past its right end
  EXPECT_TRUE(visible({0, 200, 500}));      // seen over it
  EXPECT_TRUE(visible({0, 0, 1000}, 600));  // bigger than what the wall hides
}

// For squares of the ground judged from the whole down: whether the wall
// hides all of a box, perhaps some of it, or none of it.
TEST_F(CoarseDepthTest, howMuchOfABoxTheOccludersHide) {
  addWall(100);
  using Hiding = CoarseDepth::Hiding;
  const struct {
    const char* name;
    Vec3 lo, hi;
    Hiding expected;
  } cases[] = {
      {"wholly behind the wall", {-20, -20, 300}, {20, 20, 340}, Hiding::All},
      {"behind the wall and above it", {-20, 0, 300}, {20, 200, 340}, Hiding::Some},
      {"reaching before the wall", {-20, -20, 50}, {20, 20, 340}, Hiding::Some},
      {"before the wall", {-20, -20, 40}, {20, 20, 60}, Hiding::None},
      {"above the wall, in sight", {-20, 110, 200}, {20, 115, 210}, Hiding::None},
      {"flat, behind the wall", {-20, -40, 200}, {20, -40, 240}, Hiding::All},
      {"off the screen", {-20, 5000, 300}, {20, 5040, 340}, Hiding::None},
      {"reaching behind the eye", {-20, -20, -50}, {20, 20, 340}, Hiding::Some},
  };
  for (const auto& c : cases) EXPECT_EQ(depth.hiding(c.lo, c.hi), c.expected) << c.name;
}

TEST_F(CoarseDepthTest, aFaceSeenEdgeOnHidesNothing) {
  const Vec3 edgeOn[4] = {{0, 50, 50}, {0, 50, 300}, {0, -50, 300}, {0, -50, 50}};
  depth.addQuad(edgeOn);
  EXPECT_TRUE(visible({0, 0, 500}));
}

// A ground 50 below the eye that runs on behind it: the part before the eye
// hides what lies under it, and nothing above it.
TEST_F(CoarseDepthTest, aFaceReachingBehindTheEyeHidesWhatLiesBeyondItsSeenPart) {
  const Vec3 ground[4] = {{-3000, -50, 3000}, {3000, -50, 3000}, {3000, -50, -500}, {-3000, -50, -500}};
  depth.addQuad(ground);
  EXPECT_FALSE(visible({0, -150, 500}));
  EXPECT_FALSE(visible({300, -400, 1500}, 50));
  EXPECT_TRUE(visible({0, -30, 500}));  // standing on it
  EXPECT_TRUE(visible({0, 40, 2000}));
}

TEST_F(CoarseDepthTest, aBoxReachingBehindTheEyeIsNeverJudged) {
  addWall(100);
  EXPECT_TRUE(visible({0, 0, 0}, 20));
}

TEST_F(CoarseDepthTest, aTwistedQuadIsNoOccluder) {
  const Vec3 twisted[4] = {{-100, 50, 100}, {100, 50, 300}, {100, -50, 100}, {-100, -50, 300}};
  depth.addQuad(twisted);
  EXPECT_TRUE(visible({0, 0, 500}));
}

TEST_F(CoarseDepthTest, clearingForgetsTheOccluders) {
  addWall(100);
  ASSERT_FALSE(visible({0, 0, 500}));
  depth.clear(perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(visible({0, 0, 500}));
}

TEST_F(CoarseDepthTest, aMeshsFacesAreAddedWhereItIsPlaced) {
  Face f;
  f.corner[0] = {-100, 50, 0};
  f.corner[1] = {100, 50, 0};
  f.corner[2] = {100, -50, 0};
  f.corner[3] = {-100, -50, 0};
  depth.addFaces({f}, {0, 0, 1000});  // placed far: hides only what lies beyond 1000
  EXPECT_TRUE(visible({0, 0, 500}));
  EXPECT_FALSE(visible({0, 0, 1500}));
}

// The sky lies beyond everything: a piece of it shows wherever a cell it
// touches is left uncovered, whatever its depth.
TEST_F(CoarseDepthTest, theSkyShowsOnlyWhereNothingCoversTheScreen) {
  const Vec3 ground[4] = {{-3000, -50, 3000}, {3000, -50, 3000}, {3000, -50, -500}, {-3000, -50, -500}};
  depth.addQuad(ground);
  // Directions from the eye (at the origin), taken 100 units out.
  const auto sky = [&](float yTop, float yBottom, float xLeft = -20, float xRight = 20) {
    const Vec3 piece[4] = {
        {xLeft, yTop, 100}, {xRight, yTop, 100}, {xRight, yBottom, 100}, {xLeft, yBottom, 100}};
    return depth.mayShowBeyondAll(piece);
  };
  EXPECT_FALSE(sky(-20, -50));           // well below the horizon, before the ground
  EXPECT_TRUE(sky(40, 10));              // above the horizon
  EXPECT_TRUE(sky(5, -20));              // across it
  EXPECT_FALSE(sky(10, -10, 500, 600));  // off the screen to the right
  const Vec3 behind[4] = {{-20, -20, 100}, {20, -20, 100}, {20, -50, -100}, {-20, -50, -100}};
  EXPECT_TRUE(depth.mayShowBeyondAll(behind));  // reaching behind the eye: no safe answer
  depth.clear(perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1}));
  EXPECT_TRUE(sky(-20, -50));  // nothing covers it any more
}

// Random walls facing the eye, triangles and turned rectangles, some reaching
// off the screen: a cell counts as covered only when the outline holds all of
// it, and every cell the outline holds well inside is counted. A probe the
// size of a speck behind each cell's middle tells which cells are covered.
TEST_F(CoarseDepthTest, aCellIsCoveredExactlyWhenTheOutlineHoldsAllOfIt) {
  const Mat4 view = perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1});
  const auto world = [&](float cellX, float cellY, float z) { return onCell(view, cellX, cellY, z); };
  std::mt19937 random(1213);
  std::uniform_real_distribution<float> place(-10, 74), size(1, 40), turn(0, 6.2832f);
  int covered = 0;
  for (int round = 0; round < 60; ++round) {
    depth.clear(view);
    // The outline in cells, corners going round.
    std::vector<std::pair<float, float>> outline;
    const float cx = place(random), cy = place(random) * 0.75f;
    if (round % 2 == 0) {
      for (int k = 0; k < 3; ++k) {
        const float a = turn(random) / 3 + float(k) * 2.0944f, r = size(random);
        outline.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
      }
    } else {
      const float a = turn(random), w = size(random), h = size(random);
      const float ux = std::cos(a), uy = std::sin(a);
      for (const auto& [s, t] : {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
        outline.push_back({cx + s * w * ux - t * h * uy, cy + s * w * uy + t * h * ux});
    }
    Vec3 quad[4];
    for (std::size_t k = 0; k < 4; ++k) {
      const auto& [x, y] = outline[std::min(k, outline.size() - 1)];
      quad[k] = world(x, y, 100);
    }
    depth.addQuad(quad);
    // The way the outline turns, then how far inside every edge a point
    // lies, in cells; negative outside.
    float area = 0;
    for (std::size_t k = 0; k < outline.size(); ++k) {
      const auto& [ax, ay] = outline[k];
      const auto& [bx, by] = outline[(k + 1) % outline.size()];
      area += ax * by - bx * ay;
    }
    const auto inset = [&](float x, float y) {
      float least = 1e9f;
      for (std::size_t k = 0; k < outline.size(); ++k) {
        const auto& [ax, ay] = outline[k];
        const auto& [bx, by] = outline[(k + 1) % outline.size()];
        const float d = ((bx - ax) * (y - ay) - (by - ay) * (x - ax)) / std::hypot(bx - ax, by - ay);
        least = std::min(least, area > 0 ? d : -d);
      }
      return least;
    };
    for (int y = 0; y < CoarseDepth::kHeight; ++y)
      for (int x = 0; x < CoarseDepth::kWidth; ++x) {
        const float held = std::min({inset(float(x), float(y)), inset(float(x + 1), float(y)),
                                     inset(float(x), float(y + 1)), inset(float(x + 1), float(y + 1))});
        const Vec3 probe = world(float(x) + 0.5f, float(y) + 0.5f, 500);
        const Vec3 speck{0.01f, 0.01f, 0.01f};
        const bool hidden = !depth.mayBeVisible(probe - speck, probe + speck);
        if (held < 0) {
          EXPECT_FALSE(hidden) << "round " << round << " cell " << x << " " << y;
        } else if (held > 0.05f) {
          EXPECT_TRUE(hidden) << "round " << round << " cell " << x << " " << y;
        }
        covered += hidden;
      }
  }
  EXPECT_GT(covered, 1000);
}

// Two triangles sharing an edge, each tilted its own way, as walls meeting
// in a row or at a corner; together a four-sided outline that may be bent
// inwards at an end of the shared edge. The cells along that edge are
// covered by the two together, which neither covers alone. A cell counts as
// covered only when the two hold all of it, every cell they hold well inside
// is counted, and it hides only what lies behind the farthest point of the
// faces over it.
TEST_F(CoarseDepthTest, twoFacesSharingAnEdgeTogetherCoverTheCellsAlongIt) {
  const Mat4 view = perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1});
  std::mt19937 random(2612);
  std::uniform_real_distribution<float> place(-10, 74), size(4, 40), turn(0, 6.2832f), share(-0.3f, 1.3f),
      deep(80, 200);
  struct Corner {
    float x, y, z;
  };
  using Half = std::array<Corner, 3>;
  // How far inside a triangle a point lies, in cells; negative outside.
  const auto inset = [](const Half& t, float x, float y) {
    const float area = (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y);
    float least = 1e9f;
    for (std::size_t k = 0; k < 3; ++k) {
      const Corner &p = t[k], &q = t[(k + 1) % 3];
      const float d = ((q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x)) / std::hypot(q.x - p.x, q.y - p.y);
      least = std::min(least, area > 0 ? d : -d);
    }
    return least;
  };
  // The depth of a triangle's plane where the point (x, y) of the screen meets it.
  const auto depthOn = [&](const Half& t, float x, float y) {
    const Vec3 p0 = onCell(view, t[0].x, t[0].y, t[0].z);
    const Vec3 n =
        cross(onCell(view, t[1].x, t[1].y, t[1].z) - p0, onCell(view, t[2].x, t[2].y, t[2].z) - p0);
    return dot(n, p0) / dot(n, onCell(view, x, y, 1));
  };
  int covered = 0, alongTheCut = 0;
  for (int round = 0; round < 120; ++round) {
    depth.clear(view);
    // The shared edge from `a` to `b`, a corner off each side of it.
    const float angle = turn(random), length = size(random);
    const Corner a{place(random), place(random) * 0.75f, deep(random)};
    const Corner b{a.x + length * std::cos(angle), a.y + length * std::sin(angle), deep(random)};
    const auto off = [&](float sideways) {
      const float along = share(random), away = sideways * size(random);
      return Corner{a.x + (b.x - a.x) * along - std::sin(angle) * away,
                    a.y + (b.y - a.y) * along + std::cos(angle) * away, deep(random)};
    };
    const std::array<Half, 2> halves{{{a, b, off(1)}, {b, a, off(-1)}}};
    for (const Half& half : halves) {
      Vec3 quad[4];
      for (std::size_t k = 0; k < 4; ++k) {
        const Corner& c = half[std::min<std::size_t>(k, 2)];
        quad[k] = onCell(view, c.x, c.y, c.z);
      }
      depth.addQuad(quad);
    }
    for (int y = 0; y < CoarseDepth::kHeight; ++y)
      for (int x = 0; x < CoarseDepth::kWidth; ++x) {
        // Over points across the cell: how far inside the two it lies at
        // least, alone and together, and the farthest the faces reach.
        float held = 1e9f, heldByOne[2] = {1e9f, 1e9f}, farthest = 0;
        for (int i = 0; i <= 8; ++i)
          for (int j = 0; j <= 8; ++j) {
            const float px = float(x) + float(i) / 8, py = float(y) + float(j) / 8;
            const float in[2] = {inset(halves[0], px, py), inset(halves[1], px, py)};
            held = std::min(held, std::max(in[0], in[1]));
            for (std::size_t k = 0; k < 2; ++k) {
              heldByOne[k] = std::min(heldByOne[k], in[k]);
              if (in[k] >= 0) farthest = std::max(farthest, depthOn(halves[k], px, py));
            }
          }
        const Vec3 speck{0.01f, 0.01f, 0.01f};
        const Vec3 behind = onCell(view, float(x) + 0.5f, float(y) + 0.5f, 500);
        const bool hidden = !depth.mayBeVisible(behind - speck, behind + speck);
        if (held < 0) {
          EXPECT_FALSE(hidden) << "round " << round << " cell " << x << " " << y;
        } else if (held > 0.05f) {
          EXPECT_TRUE(hidden) << "round " << round << " cell " << x << " " << y;
        }
        if (hidden) {
          const Vec3 before = onCell(view, float(x) + 0.5f, float(y) + 0.5f, farthest - 2);
          EXPECT_TRUE(depth.mayBeVisible(before - speck, before + speck))
              << "round " << round << " cell " << x << " " << y << " farthest " << farthest;
        }
        covered += hidden;
        alongTheCut += hidden && heldByOne[0] < 0 && heldByOne[1] < 0;
      }
  }
  EXPECT_GT(covered, 1000);
  EXPECT_GT(alongTheCut, 100);
}

// Two long thin triangles meeting along an edge and both reaching back past
// its end: around that end a narrow notch between them stays open, though
// every corner of the cell holding it lies in one of them. That cell stays
// open; one farther along the edge is covered.
TEST_F(CoarseDepthTest, aSeamEndingInANotchLeavesTheCellAroundTheNotchOpen) {
  const Mat4 view = perspective(60, 4.0f / 3.0f, 10000) * lookAt({0, 0, 0}, {0, 0, 1});
  depth.clear(view);
  const auto at = [&](float x, float y) { return onCell(view, x, y, 100); };
  const Vec3 above[4] = {at(30.5f, 20.5f), at(50.5f, 20.5f), at(10.5f, 24.5f), at(10.5f, 24.5f)};
  const Vec3 below[4] = {at(50.5f, 20.5f), at(30.5f, 20.5f), at(10.5f, 16.5f), at(10.5f, 16.5f)};
  depth.addQuad(above);
  depth.addQuad(below);
  const auto hidden = [&](int x, int y) {
    const Vec3 probe = onCell(view, float(x) + 0.5f, float(y) + 0.5f, 500), speck{0.01f, 0.01f, 0.01f};
    return !depth.mayBeVisible(probe - speck, probe + speck);
  };
  EXPECT_FALSE(hidden(30, 20));
  EXPECT_TRUE(hidden(40, 20));
}

}  // namespace
}  // namespace vex::tv
