#pragma once
// The sloped face of a stair over the cell whose north-west corner is (X, Z).

#include <array>
#include <cstdint>
#include <optional>

#include "common/Vec3.h"

namespace vex {

// Corners p1..p4 of the face of `code` (p1-p2 one edge, p3-p4 the opposite
// one); nothing for a code outside the stair table.
std::optional<std::array<Vec3, 4>> stairFace(std::int32_t code, float X, float Z);

}  // namespace vex
