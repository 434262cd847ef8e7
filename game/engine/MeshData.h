#pragma once
// The geometry behind a named mesh. Owned by the scene; TTVMesh is a handle.

#include <string>
#include <vector>

#include "game/engine/TTVMesh.h"

namespace vex::tv {

struct MeshData {
  std::string name;
  int index = 0;  // creation order within the scene
  Vec3 position;
  std::vector<Face> faces;  // mesh space
  int texture = -1;         // the last SetMeshTexture; boxes added later take it
  // Set once the mesh is moved after the hit grid indexed it: from then on it
  // is hit-tested by its current position instead of through the grid.
  bool moving = false;
};

}  // namespace vex::tv
