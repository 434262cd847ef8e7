/*
 * Meets a segment with a triangle, a four-cornered face and an upright box, each answer a
 * parameter along from->to. The triangle test solves for barycentric u, v and the segment's t,
 * allowing each a small slack past its range. The face is two triangles, and the box is cut axis
 * by axis.
 */
#include "game/engine/SegmentTests.h"

#include <algorithm>
#include <cmath>

#include "common/VecMath.h"

namespace vex::tv {

std::optional<float> segmentTriangle(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
  const Vec3 dir = to - from;
  const Vec3 e1 = b - a, e2 = c - a;
  const Vec3 p = cross(dir, e2);
  const float det = dot(e1, p);
  // Relative threshold: a segment (nearly) in the plane grazes the face and
  // does not count, whatever the scale of the coordinates.
  // In double: squares of tiny or huge lengths leave float's range.
  const auto norm2 = [](Vec3 w) { return double(w.x) * w.x + double(w.y) * w.y + double(w.z) * w.z; };
  // The squares make the test free of scale: doubling every coordinate multiplies both sides by
  // 2^6. The negated form also turns away a NaN determinant.
  if (!(double(det) * det > 1e-14 * norm2(dir) * norm2(e1) * norm2(e2))) return std::nullopt;
  const float inv = 1.0f / det;
  const Vec3 s = from - a;
  const float u = dot(s, p) * inv;
  constexpr float slack = 1e-5f;
  // u and v weigh corners b and c; the slack keeps a touch on an edge through float rounding.
  if (!(u >= -slack && u <= 1 + slack)) return std::nullopt;
  const Vec3 q = cross(s, e1);
  const float v = dot(dir, q) * inv;
  if (!(v >= -slack && u + v <= 1 + slack)) return std::nullopt;
  const float t = dot(e2, q) * inv;
  if (!(t >= -slack && t <= 1 + slack)) return std::nullopt;
  // Under the slack, t may fall slightly outside [0, 1]; clamping keeps the answer within it.
  return std::clamp(t, 0.0f, 1.0f);
}

std::optional<float> segmentQuad(Vec3 from, Vec3 to, const Vec3 (&corner)[4]) {
  const auto first = segmentTriangle(from, to, corner[0], corner[1], corner[2]);
  // A repeated last corner would make the second triangle degenerate, so only the first is tested.
  if (corner[3] == corner[2]) return first;
  const auto second = segmentTriangle(from, to, corner[0], corner[2], corner[3]);
  // Both halves can report a hit along the shared a-c diagonal; the nearer one wins.
  if (first && second) return std::min(*first, *second);
  return first ? first : second;
}

std::optional<float> segmentBox(Vec3 from, Vec3 to, Vec3 lo, Vec3 hi) {
  const float start[3] = {from.x, from.y, from.z};
  const float delta[3] = {to.x - from.x, to.y - from.y, to.z - from.z};
  const float low[3] = {lo.x, lo.y, lo.z};
  const float high[3] = {hi.x, hi.y, hi.z};
  float enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (!std::isfinite(start[axis]) || !std::isfinite(delta[axis])) return std::nullopt;
    // A segment parallel to this pair of planes lies between them for every t or misses the box.
    if (delta[axis] == 0) {
      if (start[axis] < low[axis] || start[axis] > high[axis]) return std::nullopt;
      continue;
    }
    float t0 = (low[axis] - start[axis]) / delta[axis];
    float t1 = (high[axis] - start[axis]) / delta[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (!(enter <= leave)) return std::nullopt;
  }
  // A start inside leaves enter at 0, so such a segment hits at 0.
  return enter;
}

}  // namespace vex::tv
