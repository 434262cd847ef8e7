#pragma once
// The faces of every mesh as one vertex list sorted by texture, ready for a
// single upload: the level draws as one call per texture, and as one call per
// mesh and texture when each mesh must be drawn alone. Positions stay in mesh
// space; each vertex names its mesh, whose place is looked up when drawing,
// so a moving door needs no new upload.

#include <vector>

#include "game/engine/MeshData.h"

namespace vex::tv {

struct WorldVertex {
  float x, y, z;
  float u, v;
  float shade;  // gentle light by face direction
  float mesh;   // index of the mesh in the scene
  float face;   // index into WorldGeometry::faces
};

// A face as drawn: its mesh and its corners in mesh space.
struct WorldFace {
  int mesh;
  Vec3 corner[4];
};

struct TextureBatch {
  int texture;
  int first, count;  // vertices
};

struct MeshRange {
  int mesh, texture;
  int first, count;
};

// Where a mesh's faces lie around its origin.
struct MeshExtent {
  Vec3 centre;
  float radius = 0;
};

struct WorldGeometry {
  std::vector<WorldVertex> vertices;
  std::vector<TextureBatch> batches;
  std::vector<MeshRange> ranges;    // sorted by texture, then mesh
  std::vector<MeshExtent> extents;  // by mesh index
  std::vector<WorldFace> faces;     // in the order of the vertices
};

WorldGeometry buildWorldGeometry(const std::vector<MeshData*>& meshes);

// Brightness 0.55..1 by how squarely a face meets a fixed light; both sides
// alike, and walls facing east-west differ from those facing north-south.
float faceShade(Vec3 normal);
Vec3 faceNormal(const Face& face);

}  // namespace vex::tv
