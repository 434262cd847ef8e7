#include "game/engine/ViewMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vex::tv {
namespace {

// Normalised device x, y of a world point seen from `eye` towards `target`.
std::array<float, 2> onScreen(Vec3 eye, Vec3 target, Vec3 point) {
  const Mat4 m = perspective(60, 16.0f / 9.0f, 10000) * lookAt(eye, target);
  const auto clip = transform(m, point);
  return {clip[0] / clip[3], clip[1] / clip[3]};
}

struct ViewCase {
  const char* what;
  Vec3 target;     // from the origin at eye height 40
  Vec3 rightSide;  // a point that must show right of the middle
};

TEST(ViewMath, theWorldIsLeftHandedEastIsRightWhenLookingNorth) {
  const ViewCase cases[] = {
      {"north", {0, 40, 100}, {50, 40, 200}},
      {"east", {100, 40, 0}, {200, 40, -50}},
      {"south", {0, 40, -100}, {-50, 40, -200}},
      {"west", {-100, 40, 0}, {-200, 40, 50}},
  };
  for (const ViewCase& c : cases) {
    const auto p = onScreen({0, 40, 0}, c.target, c.rightSide);
    EXPECT_GT(p[0], 0.05f) << c.what;
    EXPECT_NEAR(p[1], 0, 1e-4f) << c.what;
  }
}

TEST(ViewMath, upIsUpAndTheTargetIsInTheMiddle) {
  const Vec3 eye{10, 40, 10}, target{10, 40, 110};
  const auto middle = onScreen(eye, target, {10, 40, 500});
  EXPECT_NEAR(middle[0], 0, 1e-5f);
  EXPECT_NEAR(middle[1], 0, 1e-5f);
  EXPECT_GT(onScreen(eye, target, {10, 100, 300})[1], 0.05f);
  EXPECT_LT(onScreen(eye, target, {10, 0, 300})[1], -0.05f);
}

TEST(ViewMath, depthRunsFromTheNearPlaneToTheFarPlane) {
  const Mat4 m = perspective(60, 1, 10000) * lookAt({0, 0, 0}, {0, 0, 1});
  const auto nearPoint = transform(m, {0, 0, 1});
  const auto farPoint = transform(m, {0, 0, 10000});
  EXPECT_NEAR(nearPoint[2] / nearPoint[3], -1, 1e-4f);
  EXPECT_NEAR(farPoint[2] / farPoint[3], 1, 1e-4f);
}

TEST(ViewMath, lookingStraightUpOrAtTheEyeItselfStaysFinite) {
  for (const Vec3 target : {Vec3{0, 100, 0}, Vec3{0, -100, 0}, Vec3{0, 0, 0}}) {
    const Mat4 m = lookAt({0, 0, 0}, target);
    for (float v : m.m) EXPECT_TRUE(std::isfinite(v));
  }
}

TEST(ViewMath, actorModelTurnsAsTheHitTestDoes) {
  const float t = 0.7f;
  const Mat4 m = actorModel({5, 6, 7}, t, {2, 3, 4});
  const auto p = transform(m, {1, 1, 1});
  // Scaled (2, 3, 4), turned: x' = x cos t + z sin t, z' = -x sin t + z cos t, then placed.
  EXPECT_NEAR(p[0], 5 + 2 * std::cos(t) + 4 * std::sin(t), 1e-5f);
  EXPECT_NEAR(p[1], 9, 1e-5f);
  EXPECT_NEAR(p[2], 7 - 2 * std::sin(t) + 4 * std::cos(t), 1e-5f);
}

}  // namespace
}  // namespace vex::tv
