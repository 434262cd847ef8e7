#pragma once
// Where a first-person weapon sits. The game puts the weapon's origin at the
// eye and turns it by -heading - 91 radians about y (x' = x cos t + z sin t,
// z' = -x sin t + z cos t). Worked through, a model point (x, z) then lies
//   forward = x cos a + z sin a,  right = x sin a - z cos a,  with a = -91,
// whatever the heading: the turn is fixed relative to the view. The weapons
// are therefore built in "gun space" (barrel towards -x, +z on the right, y
// up, like the enemies) and carried into model space by the inverse of that
// turn, so the barrel points exactly along the view, not 6 degrees off.
#include "tools/artgen/models/Geometry.h"

namespace vex::artgen {

// Gun space to model space, with the gun's origin `forward` units ahead of the
// eye, `right` units to its right and `up` units above it (negative: below).
Affine gunInView(float forward, float right, float up);

}  // namespace vex::artgen
