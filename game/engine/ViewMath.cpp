/*
 * Builds the column-major 4x4 matrices the engine draws with, reading and writing them only
 * through `at(row, column)`. `viewProjection` joins the pieces: `perspective` times the camera
 * turn, where `lookAt` adds the move that brings the eye to the origin and `lookDirection` leaves
 * it out for the sky.
 */
#include "game/engine/ViewMath.h"

#include <cmath>
#include <numbers>

#include "common/VecMath.h"

namespace vex::tv {

Mat4 Mat4::identity() {
  Mat4 out;
  for (int i = 0; i < 4; ++i) out.at(i, i) = 1;
  return out;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 out;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      float sum = 0;
      // Row r of `a` times column c of `b`, so `a * b` applies `b` first to a column vector.
      for (int k = 0; k < 4; ++k) sum += a.at(r, k) * b.at(k, c);
      out.at(r, c) = sum;
    }
  return out;
}

std::array<float, 4> transform(const Mat4& matrix, Vec3 p) {
  std::array<float, 4> out{};
  for (int r = 0; r < 4; ++r)
    out[static_cast<std::size_t>(r)] =
        matrix.at(r, 0) * p.x + matrix.at(r, 1) * p.y + matrix.at(r, 2) * p.z + matrix.at(r, 3);
  return out;
}

Mat4 perspective(float fovDegrees, float aspect, float farDistance) {
  constexpr float nearDistance = 1;
  // Cotangent of half the vertical angle: 60 degrees gives 1/tan(30°) ≈ 1.732.
  const float f = 1.0f / std::tan(fovDegrees * std::numbers::pi_v<float> / 360.0f);
  // A zero, negative or non-finite aspect falls back to 1 rather than dividing x by it.
  if (!(aspect > 0) || !std::isfinite(aspect)) aspect = 1;
  Mat4 out;
  out.at(0, 0) = f / aspect;
  out.at(1, 1) = f;
  // Depth -1 at distance 1 in front of the eye and +1 at farDistance; with w = -z (row 3), the
  // camera looks down -z.
  out.at(2, 2) = (farDistance + nearDistance) / (nearDistance - farDistance);
  out.at(2, 3) = 2 * farDistance * nearDistance / (nearDistance - farDistance);
  out.at(3, 2) = -1;
  return out;
}

Mat4 lookDirection(Vec3 eye, Vec3 target) {
  Vec3 forward = normalisedOrZero(target - eye);
  // An eye on its target gives no direction, so +x is used.
  if (forward == Vec3{}) forward = {1, 0, 0};
  Vec3 up{0, 1, 0};
  // Near straight up or down, `cross(up, forward)` would be nearly zero.
  if (std::fabs(forward.y) > 0.9999f) up = {0, 0, 1};
  // In this left-handed world up x forward points to the viewer's right.
  const Vec3 right = normalisedOrZero(cross(up, forward));
  const Vec3 trueUp = cross(forward, right);
  Mat4 out = Mat4::identity();
  const Vec3 rows[3] = {right, trueUp, forward * -1.0f};
  for (int r = 0; r < 3; ++r) {
    out.at(r, 0) = rows[r].x;
    out.at(r, 1) = rows[r].y;
    out.at(r, 2) = rows[r].z;
  }
  return out;
}

Mat4 lookAt(Vec3 eye, Vec3 target) {
  Mat4 out = lookDirection(eye, target);
  for (int r = 0; r < 3; ++r)
    out.at(r, 3) = -(out.at(r, 0) * eye.x + out.at(r, 1) * eye.y + out.at(r, 2) * eye.z);
  return out;
}

Mat4 actorModel(Vec3 position, float turnY, Vec3 scale) {
  const float c = std::cos(turnY), s = std::sin(turnY);
  Mat4 out = Mat4::identity();
  out.at(0, 0) = c * scale.x;
  out.at(0, 2) = s * scale.z;
  out.at(1, 1) = scale.y;
  out.at(2, 0) = -s * scale.x;
  out.at(2, 2) = c * scale.z;
  out.at(0, 3) = position.x;
  out.at(1, 3) = position.y;
  out.at(2, 3) = position.z;
  return out;
}

Mat4 viewProjection(const CameraView& camera, float aspect, bool atInfinity) {
  const Mat4 view = atInfinity ? lookDirection(camera.eye, camera.target) : lookAt(camera.eye, camera.target);
  return perspective(camera.fovDegrees, aspect, camera.farDistance) * view;
}

}  // namespace vex::tv
