#include "game/engine/SkyWindow.h"

#include "common/VecMath.h"

namespace vex::tv {

namespace {

// How far, in world units, the opening is taken to be wider than the walls'
// tops from inside and narrower from above: the sky is cut a little beyond
// where the walls end, so that rounding in the rasteriser can never leave a
// pixel that neither the walls nor the sky fill.
constexpr float kMargin = 4;
// How far past their common plane the two parts of a piece drawn twice reach
// (a distance the shader reads for a direction about a unit long).
constexpr float kOverlap = 2e-3f;

}  // namespace

SkyWindow::SkyWindow(const WalledIn& box, Vec3 eye) {
  if (!isFinite(eye) || !isFinite(box.lo) || !isFinite(box.hi)) return;
  const bool overGround = eye.x > box.lo.x && eye.x < box.hi.x && eye.z > box.lo.z && eye.z < box.hi.z;
  if (!overGround) return;
  // From inside, the opening is taken larger and lower; from above, smaller.
  float grow = 0, rim = box.hi.y;
  if (eye.y > box.lo.y && eye.y < box.hi.y - 2 * kMargin) {
    seen_ = Seen::FromInside;
    grow = kMargin;
    rim = box.hi.y - kMargin;
  } else if (eye.y > box.hi.y + kMargin && eye.x > box.lo.x + 2 * kMargin && eye.x < box.hi.x - 2 * kMargin &&
             eye.z > box.lo.z + 2 * kMargin && eye.z < box.hi.z - 2 * kMargin) {
    seen_ = Seen::FromAbove;
    grow = -kMargin;
  } else {
    return;
  }
  const float x0 = box.lo.x - grow, x1 = box.hi.x + grow, z0 = box.lo.z - grow, z1 = box.hi.z + grow;
  if (!(x0 < x1) || !(z0 < z1)) {
    seen_ = Seen::Nothing;
    return;
  }
  const Vec3 corner[4] = {{x0, rim, z0}, {x1, rim, z0}, {x1, rim, z1}, {x0, rim, z1}};
  const Vec3 middle{(x0 + x1) / 2, rim, (z0 + z1) / 2};
  for (std::size_t i = 0; i < 4; ++i) {
    Vec3 n = normalisedOrZero(cross(corner[i] - eye, corner[(i + 1) % 4] - eye));
    if (dot(n, middle - eye) < 0) n = n * -1.0f;
    normals_[i] = n;
  }
}

SkyPieceCut SkyWindow::cut(const std::array<Vec3, 4>& directions) const {
  SkyPieceCut out;
  if (seen_ == Seen::Nothing) return out;
  // For each plane, whether every corner lies on its positive side, and
  // whether every corner lies on its negative side. The piece is the convex
  // hull of its corners, so what holds for all of them holds for all of it.
  std::array<bool, 4> allIn{}, allOut{};
  for (std::size_t i = 0; i < 4; ++i) {
    allIn[i] = allOut[i] = true;
    for (const Vec3& d : directions) {
      const float side = dot(normals_[i], d);
      allIn[i] = allIn[i] && side > 0;
      allOut[i] = allOut[i] && side < 0;
    }
  }
  const auto keep = [](Vec3 n) { return ClipPlane{n.x, n.y, n.z, 0}; };
  std::size_t used = 0;
  if (seen_ == Seen::FromInside) {
    // The sky shows only through the opening: on the positive side of all four.
    for (std::size_t i = 0; i < 4; ++i) {
      if (allOut[i]) return {.hidden = true};
      if (allIn[i]) continue;
      if (used == out.planes.size()) out.exact = false;
      if (used < out.planes.size()) out.planes[used++] = keep(normals_[i]);
    }
    return out;
  }
  // From above, what passes through the opening meets the ground or a wall's
  // inner side: the sky shows only off the positive side of some plane. A
  // piece within three of them shows only off the fourth; one within two,
  // off the third or, on its positive side, off the fourth.
  std::size_t across = 0;
  std::array<std::size_t, 4> straddled{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (allOut[i]) return out;  // shows whole
    if (!allIn[i]) straddled[across++] = i;
  }
  if (across == 0) return {.hidden = true};
  const Vec3 first = normals_[straddled[0]];
  if (across == 1) out.planes[0] = keep(first * -1.0f);
  if (across == 2) {
    out.planes[0] = keep(first * -1.0f);
    out.planes[0].d = kOverlap;
    out.again = true;
    out.againPlanes = {keep(first), keep(normals_[straddled[1]] * -1.0f)};
    out.againPlanes[0].d = kOverlap;
  }
  out.exact = across <= 2;
  return out;
}

}  // namespace vex::tv
