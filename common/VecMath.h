#pragma once
// The arithmetic of three-float vectors, shared by the engine and the model
// builder, and the engine's few helpers beyond it (finite, unit length, turns about y).

#include <cmath>

#include "common/Vec3.h"

namespace vex {

inline Vec3 operator+(Vec3 a, Vec3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s) {
  return {a.x * s, a.y * s, a.z * s};
}
inline float dot(Vec3 a, Vec3 b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float length(Vec3 a) {
  return std::sqrt(dot(a, a));
}

inline bool isFinite(Vec3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// Zero stays zero rather than turning into NaN.
inline Vec3 normalisedOrZero(Vec3 a) {
  const float l = length(a);
  return l > 0 && std::isfinite(l) ? a * (1.0f / l) : Vec3{};
}

// Rotation about y by t radians: x' = x cos t + z sin t, z' = -x sin t + z cos t.
inline Vec3 rotateY(Vec3 p, float t) {
  const float c = std::cos(t), s = std::sin(t);
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}
inline Vec3 unrotateY(Vec3 p, float t) {
  return rotateY(p, -t);
}

}  // namespace vex
