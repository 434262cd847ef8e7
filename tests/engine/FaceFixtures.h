#pragma once
// Faces for engine tests, written out corner by corner.

#include "game/engine/MeshData.h"

namespace vex::tv::testing {

// A wall face 100 high from (x1, z1) to (x2, z2) on the ground.
inline Face wall(int texture, float x1, float z1, float x2, float z2) {
  Face f;
  f.corner[0] = {x1, 100, z1};
  f.corner[1] = {x2, 100, z2};
  f.corner[2] = {x2, 0, z2};
  f.corner[3] = {x1, 0, z1};
  f.texture = texture;
  return f;
}

}  // namespace vex::tv::testing
