#pragma once
// Matrices for drawing, column-major as GL takes them. The world is x east,
// z north, y up: a left-handed frame, so looking north puts east on the right.

#include <array>

#include "common/Vec3.h"

namespace vex::tv {

struct Mat4 {
  std::array<float, 16> m{};  // column-major: m[column * 4 + row]
  float& at(int row, int column) { return m[static_cast<std::size_t>(column * 4 + row)]; }
  float at(int row, int column) const { return m[static_cast<std::size_t>(column * 4 + row)]; }
  static Mat4 identity();
};

Mat4 operator*(const Mat4& a, const Mat4& b);

// Clip-space (x, y, z, w) of a point.
std::array<float, 4> transform(const Mat4& matrix, Vec3 point);

// Vertical field of view in degrees, near plane 1.
Mat4 perspective(float fovDegrees, float aspect, float farDistance);
// The camera at `eye` looking at `target`, y up.
Mat4 lookAt(Vec3 eye, Vec3 target);
// The same turn without the move, for the sky at infinity.
Mat4 lookDirection(Vec3 eye, Vec3 target);
// Model to world for an actor: scaled, turned about y (x' = x cos t + z sin t,
// z' = -x sin t + z cos t), then placed.
Mat4 actorModel(Vec3 position, float turnY, Vec3 scale);

// Where a scene is seen from: the camera and its frustum.
struct CameraView {
  Vec3 eye, target{1, 0, 0};
  float fovDegrees = 60;
  float farDistance = 10000;
};

// World to clip space for a picture `aspect` times as wide as high; at
// infinity the eye's place is left out (for the sky).
Mat4 viewProjection(const CameraView& camera, float aspect, bool atInfinity);

}  // namespace vex::tv
