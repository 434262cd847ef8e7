/*
 * Builds geometry into a scene mesh reached through a handle: walls, floors, quads and boxes each
 * add four-corner faces with tiled texture coordinates, and the mesh can be moved or retextured.
 * Every call does nothing until AttachMesh gives a non-null handle. Each change is reported to the
 * scene state, geometryChanged for new faces and textures and meshMoved for a new position, so the
 * scene's hit tests stay in step; RenderMesh queues the mesh with the renderer when one exists.
 */
#include "game/engine/TTVMesh.h"

#include "common/VecMath.h"
#include "game/engine/Renderer.h"
#include "game/engine/SceneState.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {

namespace {

// Corners in order around the face; texture coordinates run 0..tileU along
// the first edge and 0..tileV down the second, so a picture stands upright on
// a wall whose first corner is its top-left.
Face makeFace(int texture, Vec3 a, Vec3 b, Vec3 c, Vec3 d, float tileU, float tileV) {
  Face face;
  face.corner[0] = a;
  face.corner[1] = b;
  face.corner[2] = c;
  face.corner[3] = d;
  // Corners a, b, c, d get (0,0), (tileU,0), (tileU,tileV), (0,tileV); with tileU 2 the picture
  // repeats twice from a to b.
  const float u[4] = {0, tileU, tileU, 0}, v[4] = {0, 0, tileV, tileV};
  for (int i = 0; i < 4; ++i) {
    face.u[i] = u[i];
    face.v[i] = v[i];
  }
  face.texture = texture;
  return face;
}

}  // namespace

TTVMesh::TTVMesh(TTVScene& scene) : scene_(scene) {}

void TTVMesh::AttachMesh(MeshHandle mesh) {
  mesh_ = mesh;
}

void TTVMesh::AddWall(int texture, const WallSpan& wall) {
  if (!mesh_) return;
  // The structured binding follows WallSpan's field order, so `foot` is its altitude.
  const auto [from, to, height, foot, tiles] = wall;
  const float top = foot + height;
  // Corners run top-left at `from`, top-right at `to`, then down: from (0,0) to (4,0), height 3
  // and foot 1 gives y 4 along the top and y 1 along the bottom.
  mesh_->faces.push_back(makeFace(texture, {from.x, top, from.z}, {to.x, top, to.z}, {to.x, foot, to.z},
                                  {from.x, foot, from.z}, tiles.u, tiles.v));
  scene_.state().geometryChanged();
}

void TTVMesh::AddFloor(int texture, float x1, float z1, float x2, float z2, float altitude, float tileU,
                       float tileV, int, bool) {
  if (!mesh_) return;
  mesh_->faces.push_back(makeFace(texture, {x1, altitude, z1}, {x2, altitude, z1}, {x2, altitude, z2},
                                  {x1, altitude, z2}, tileU, tileV));
  scene_.state().geometryChanged();
}

void TTVMesh::AddQuad(int texture, Vec3 p1, Vec3 p2, Vec3 p3, Vec3 p4, float tileU, float tileV, int, bool) {
  if (!mesh_) return;
  // p1-p2 is one edge and p3-p4 the opposite one, so around the face it is p1, p2, p4, p3.
  mesh_->faces.push_back(makeFace(texture, p1, p2, p4, p3, tileU, tileV));
  scene_.state().geometryChanged();
}

void TTVMesh::AddBox(float sizeX, float sizeY, float sizeZ, bool) {
  if (!mesh_) return;
  // The box is centred on the mesh origin: size 2 spans -1..1 on that axis, and every face takes
  // the mesh's current texture with a single tile.
  const float x = sizeX / 2, y = sizeY / 2, z = sizeZ / 2;
  const int t = mesh_->texture;
  auto& f = mesh_->faces;
  f.push_back(makeFace(t, {-x, y, z}, {x, y, z}, {x, -y, z}, {-x, -y, z}, 1, 1));      // north
  f.push_back(makeFace(t, {x, y, -z}, {-x, y, -z}, {-x, -y, -z}, {x, -y, -z}, 1, 1));  // south
  f.push_back(makeFace(t, {x, y, z}, {x, y, -z}, {x, -y, -z}, {x, -y, z}, 1, 1));      // east
  f.push_back(makeFace(t, {-x, y, -z}, {-x, y, z}, {-x, -y, z}, {-x, -y, -z}, 1, 1));  // west
  f.push_back(makeFace(t, {-x, y, -z}, {x, y, -z}, {x, y, z}, {-x, y, z}, 1, 1));      // top
  f.push_back(makeFace(t, {-x, -y, z}, {x, -y, z}, {x, -y, -z}, {-x, -y, -z}, 1, 1));  // bottom
  scene_.state().geometryChanged();
}

void TTVMesh::SetMeshPosition(float x, float y, float z) {
  if (!mesh_) return;
  mesh_->position = {x, y, z};
  scene_.state().meshMoved(*mesh_);
}

void TTVMesh::MoveMesh(float dx, float dy, float dz) {
  if (!mesh_) return;
  mesh_->position = mesh_->position + Vec3{dx, dy, dz};
  scene_.state().meshMoved(*mesh_);
}

void TTVMesh::SetMeshTexture(int texture, float) {
  if (!mesh_) return;
  mesh_->texture = texture;
  // Faces already added are retextured too, not only those added later.
  for (Face& face : mesh_->faces) face.texture = texture;
  scene_.state().geometryChanged();
}

void TTVMesh::RenderMesh() {
  if (!mesh_) return;
  if (Renderer* r = scene_.engine().renderer()) r->queueMesh(scene_.state(), *mesh_);
}

std::string TTVMesh::Name() const {
  return mesh_ ? mesh_->name : std::string();
}
Vec3 TTVMesh::Position() const {
  return mesh_ ? mesh_->position : Vec3{};
}
std::vector<Face> TTVMesh::Faces() const {
  return mesh_ ? mesh_->faces : std::vector<Face>{};
}

}  // namespace vex::tv
