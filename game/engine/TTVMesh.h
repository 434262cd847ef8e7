#pragma once
// A game-side handle onto a named mesh of the scene.

#include <string>
#include <vector>

#include "game/engine/EngineTypes.h"

namespace vex::tv {

class TTVScene;

// One face as built: four corners (a triangle repeats its last corner),
// texture coordinates and the texture index.
struct Face {
  Vec3 corner[4];
  float u[4] = {}, v[4] = {};
  int texture = -1;
};

class TTVMesh {
 public:
  explicit TTVMesh(TTVScene& scene);

  void AttachMesh(MeshHandle mesh);
  void AddWall(int texture, float x1, float z1, float x2, float z2, float height, float altitude, float tileU,
               float tileV, int, bool);
  void AddFloor(int texture, float x1, float z1, float x2, float z2, float altitude, float tileU, float tileV,
                int option, bool);
  void AddQuad(int texture, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float tileU, float tileV, int, bool);
  void AddBox(float sizeX, float sizeY, float sizeZ, bool);
  void SetMeshPosition(float x, float y, float z);
  void MoveMesh(float dx, float dy, float dz);
  void SetMeshTexture(int texture, float value);
  void RenderMesh();

  // --- for tests ---
  MeshHandle handle() const { return mesh_; }
  std::string Name() const;
  Vec3 Position() const;
  std::vector<Face> Faces() const;  // in mesh space, before the position

 private:
  TTVScene& scene_;
  MeshHandle mesh_ = nullptr;
};

}  // namespace vex::tv
