#include "tools/artgen/models/WeaponView.h"

#include <cmath>

namespace vex::artgen {

Affine gunInView(float forward, float right, float up) {
  const double a = -91.0;  // the game's fixed part of the weapon's turn, radians
  const auto c = static_cast<float>(std::cos(a)), s = static_cast<float>(std::sin(a));
  // (forward, right) = M (x, z) with M = [[c, s], [s, -c]], which is its own inverse.
  const auto toModel = [&](float f, float r) { return V3{c * f + s * r, 0, s * f - c * r}; };
  const V3 gunX = toModel(-1, 0), gunZ = toModel(0, 1);  // gun -x is forward, gun +z is right
  V3 origin = toModel(forward, right);
  origin.y = up;
  return basis(gunX, {0, 1, 0}, gunZ, origin);
}

}  // namespace vex::artgen
