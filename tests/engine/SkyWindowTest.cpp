#include "game/engine/SkyWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "common/VecMath.h"

namespace vex::tv {
namespace {

// The level's box: ground at 0, walls 110 high round a square 2000 across.
constexpr WalledIn kBox{{-1000, 0, -1000}, {1000, 110, 1000}};

// Whether a look from `eye` along `d` can reach the sky: from inside the box
// it must leave through the opening; from outside it must miss the box.
bool reachesTheSky(Vec3 eye, Vec3 d) {
  const float o[3] = {eye.x, eye.y, eye.z}, v[3] = {d.x, d.y, d.z};
  const float lo[3] = {kBox.lo.x, kBox.lo.y, kBox.lo.z}, hi[3] = {kBox.hi.x, kBox.hi.y, kBox.hi.z};
  float enter = 0, leave = std::numeric_limits<float>::infinity();
  int leaveAxis = -1;
  bool leaveHigh = false;
  for (int a = 0; a < 3; ++a) {
    if (v[a] == 0) {
      if (o[a] < lo[a] || o[a] > hi[a]) return true;
      continue;
    }
    float t0 = (lo[a] - o[a]) / v[a], t1 = (hi[a] - o[a]) / v[a];
    const bool highLast = t1 > t0;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    if (t1 < leave) leave = t1, leaveAxis = a, leaveHigh = highLast;
  }
  if (enter > leave) return true;  // misses the box
  const bool inside =
      o[0] > lo[0] && o[0] < hi[0] && o[1] > lo[1] && o[1] < hi[1] && o[2] > lo[2] && o[2] < hi[2];
  return inside && leaveAxis == 1 && leaveHigh;  // out through the top
}

// The point of a piece at (s, t) across it.
Vec3 across(const std::array<Vec3, 4>& p, float s, float t) {
  const Vec3 top = p[0] + (p[1] - p[0]) * s, bottom = p[3] + (p[2] - p[3]) * s;
  return top + (bottom - top) * t;
}

bool keptBy(const std::array<ClipPlane, 2>& planes, Vec3 d) {
  for (const ClipPlane& p : planes)
    if (p.a * d.x + p.b * d.y + p.c * d.z + p.d < 0) return false;
  return true;
}
// Whether a look along `d` is drawn, by the piece or by its second drawing.
bool kept(const SkyPieceCut& cut, Vec3 d) {
  return keptBy(cut.planes, d) || (cut.again && keptBy(cut.againPlanes, d));
}

// A square piece of directions around `centre`, `size` across at unit distance.
std::array<Vec3, 4> pieceAround(Vec3 centre, float size) {
  const Vec3 c = normalisedOrZero(centre);
  const Vec3 helper = std::fabs(c.y) < 0.9f ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  const Vec3 u = normalisedOrZero(cross(helper, c)) * (size / 2),
             v = normalisedOrZero(cross(c, u)) * (size / 2);
  return {c - u - v, c + u - v, c + u + v, c - u + v};
}

// Whatever the eye and the piece, every look that reaches the sky is drawn:
// its piece is not left out and neither plane cuts it off. Pieces of many
// sizes round eyes inside the box and above it, many lying across the walls' tops.
TEST(SkyWindow, everyLookThatReachesTheSkyIsDrawn) {
  std::mt19937 random(17);
  std::uniform_real_distribution<float> unit(0, 1), side(-1, 1);
  int reaching = 0, cutAway = 0;
  for (int trial = 0; trial < 3000; ++trial) {
    const bool above = trial % 2 == 1;
    const Vec3 eye = above ? Vec3{side(random) * 990, 112 + unit(random) * 400, side(random) * 990}
                           : Vec3{side(random) * 999, 1 + unit(random) * 108, side(random) * 999};
    // Aim at a point of the walls' tops now and then, so that many pieces lie across them.
    Vec3 aim{side(random), side(random), side(random)};
    if (trial % 3 == 0) aim = Vec3{side(random) * 1000, 110, trial % 2 ? 1000.0f : -1000.0f} - eye;
    const auto piece = pieceAround(aim, 0.02f + unit(random) * 0.6f);
    const SkyWindow window(kBox, eye);
    const SkyPieceCut cut = window.cut(piece);
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 10; ++j) {
        const Vec3 d = across(piece, float(i) / 10, float(j) / 10);
        const bool sky = reachesTheSky(eye, d);
        reaching += sky;
        cutAway += !sky && (cut.hidden || !kept(cut, d));
        if (!sky) continue;
        ASSERT_FALSE(cut.hidden) << "trial " << trial;
        ASSERT_TRUE(kept(cut, d)) << "trial " << trial << " at " << i << ", " << j;
      }
  }
  // Both kinds of look were met, and much of what cannot show was cut away.
  EXPECT_GT(reaching, 10000);
  EXPECT_GT(cutAway, 50000);
}

struct Case {
  const char* name;
  Vec3 eye, look;
  bool hidden, cut, twice;  // left out; drawn cut by a plane; drawn in two parts
};

// A piece a tenth across, pointing along `look`: left out where it cannot
// show, cut where it lies across the walls' tops, whole where nothing is known.
TEST(SkyWindow, whatIsLeftOutAndWhatIsCut) {
  const Case cases[] = {
      {"from inside, down at the ground", {0, 50, 0}, {0.1f, -1, 0.2f}, true, false, false},
      {"from inside, level at a far wall", {0, 50, 0}, {0, 0, 1}, true, false, false},
      {"from inside, straight up through the opening", {0, 50, 0}, {0, 1, 0}, false, false, false},
      {"from inside, across the far wall's top", {0, 50, 0}, {0, 0.06f, 1}, false, true, false},
      {"from above, down into the box", {-950, 250, -950}, {1, -1, 1}, true, false, false},
      {"from above, up at the sky", {-950, 250, -950}, {0.3f, 1, 0.3f}, false, false, false},
      {"from above, across the far wall's top", {0, 250, 0}, {0, -0.14f, 1}, false, true, false},
      {"from above, across the far corner", {0, 250, 0}, {1, -0.1f, 1}, false, true, true},
      {"from beside the box", {1500, 50, 0}, {-1, 0, 0}, false, false, false},
      {"from just below the walls' tops", {0, 107, 0}, {0, -1, 0}, false, false, false},
  };
  for (const Case& c : cases) {
    const SkyPieceCut cut = SkyWindow(kBox, c.eye).cut(pieceAround(c.look, 0.1f));
    EXPECT_EQ(cut.hidden, c.hidden) << c.name;
    const bool planes = !(cut.planes[0] == ClipPlane{}) || !(cut.planes[1] == ClipPlane{});
    EXPECT_EQ(planes, c.cut) << c.name;
    EXPECT_EQ(cut.again, c.twice) << c.name;
  }
}

}  // namespace
}  // namespace vex::tv
