#pragma once
// Clip layout shared by the weapons: animation 0 idles, 1 fires.
#include <array>

#include "tools/artgen/models/ModelArt.h"

namespace vex::artgen {

enum WeaponClip { kWeaponIdle = 0, kWeaponFire = 1 };

// Where every weapon sits in the view: ahead, right, below the eye.
inline constexpr float kGunForward = 5.0f, kGunRight = 6.5f, kGunUp = -7.5f;

// A muzzle flash collapsed to a point is invisible; scale 1 shows it whole.
inline Affine flashAt(V3 muzzle, float size, float spin) {
  return translate(muzzle) * rotateX(spin) * scale(std::max(size, 0.001f)) * translate(muzzle * -1.0f);
}

}  // namespace vex::artgen
