#pragma once
// Segment intersection primitives shared by the scene and actor hit tests.
// Both sides of a face count; a segment lying in a face's plane does not hit it.

#include <optional>

#include "common/Vec3.h"

namespace vex::tv {

// Parameter t in [0, 1] along from->to where the segment meets triangle
// (a, b, c), or nothing. Touching an edge counts as a hit.
std::optional<float> segmentTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c);

// The same for a face of four corners in order around it (a triangle repeats
// its last corner); split along the a-c diagonal.
std::optional<float> segmentQuad(Vec3 from, Vec3 to, const Vec3 (&corner)[4]);

// Parameter where the segment enters the box [lo, hi], or nothing. A segment
// that starts inside hits at 0.
std::optional<float> segmentBox(Vec3 from, Vec3 to, Vec3 lo, Vec3 hi);

}  // namespace vex::tv
