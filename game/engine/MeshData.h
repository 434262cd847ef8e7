#pragma once
// The geometry of the scene's meshes: a face as built, and the faces, place and
// texture behind a named mesh. Owned by the scene; TTVMesh is a handle onto it.

#include <string>
#include <vector>

#include "game/engine/EngineTypes.h"

namespace vex::tv {

// One face as built: four corners (a triangle repeats its last corner),
// texture coordinates and the texture index.
struct Face {
  Vec3 corner[4];
  float u[4] = {}, v[4] = {};
  int texture = -1;
};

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
