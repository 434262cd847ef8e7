#pragma once
// The game's point and direction type: three floats in world units.

namespace vex {

// Three 32-bit floats in world units: x east, z north, y up.
struct Vec3 {
  float x = 0, y = 0, z = 0;
  friend bool operator==(const Vec3&, const Vec3&) = default;
};

}  // namespace vex
