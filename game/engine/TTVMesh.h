#pragma once
// A game-side handle onto a named mesh of the scene.

#include <string>
#include <vector>

#include "game/engine/EngineTypes.h"
#include "game/engine/MeshData.h"

namespace vex::tv {

class TTVScene;

// A point on the ground plane, and how often a picture repeats across a face.
struct GroundPoint {
  float x = 0, z = 0;
};
struct Tiles {
  float u = 1, v = 1;  // along the first edge, down the second
};

// A vertical wall from `from` to `to`, `height` high with its foot at
// `altitude`; seen from its first corner's side, `from` is on the left. The
// fields keep the order of the game's wall calls.
struct WallSpan {
  GroundPoint from, to;
  float height = 0;
  float altitude = 0;
  Tiles tiles;
};

class TTVMesh {
 public:
  explicit TTVMesh(TTVScene& scene);

  void AttachMesh(MeshHandle mesh);
  void AddWall(int texture, const WallSpan& wall);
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
