#pragma once
// Vector helpers of the engine beyond the shared arithmetic.

#include <cmath>

#include "common/VecMath.h"

namespace vex::tv {

inline bool isFinite(Vec3 a) {
  return std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(a.z);
}

// Zero stays zero rather than turning into NaN.
inline Vec3 normalised(Vec3 a) {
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

}  // namespace vex::tv
