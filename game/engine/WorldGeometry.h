#pragma once
// The faces of every mesh as one vertex list sorted by texture, ready for a
// single upload: the level draws as one call per texture, and as one call per
// mesh and texture when each mesh must be drawn alone. Positions stay in mesh
// space; each vertex names its mesh, whose place is looked up when drawing,
// so a moving door needs no new upload.

#include <functional>
#include <vector>

#include "game/engine/MeshData.h"
#include "game/engine/SquareTree.h"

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
  int pieced = -1;  // into WorldGeometry::pieced when the range is one wide flat face
  int merged = -1;  // into WorldGeometry::merged when its face joins a larger rectangle
};

// Flat faces of neighbouring meshes joined into one rectangle (FlatMerging.h),
// drawn in their place in a frame that draws every one of them where it was
// when joined. Six vertices, after every batch.
struct MergedFace {
  int firstVertex = 0;
  std::vector<int> meshes;     // whose faces it covers
  std::vector<Vec3> placedAt;  // where each of those meshes stood
};

// A wide flat face, like the ground, cut into a tree of squares (SquareTree.h)
// so that what nearer faces hide of it need not be drawn. The squares'
// vertices follow every batch, six a square by the numbering of squareOfTree;
// the face's own stay in its batch and range for drawing it whole.
struct PiecedFace {
  static constexpr int kSizes = 7;  // 1 to 64 squares across
  static constexpr int kFinest = squaresAcross(kSizes - 1);
  int range = -1;  // into WorldGeometry::ranges
  int mesh = -1;
  int meshFace = -1;  // its place among the mesh's faces
  int firstVertex = 0;
  // Mesh space; the rows run from corner 0 towards corner 3, the columns
  // from corner 0 towards corner 1.
  Vec3 corner[4];
  // The bounds in mesh space of the square of `size` at (row, column).
  void bounds(int size, int row, int column, Vec3& lo, Vec3& hi) const;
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
  std::vector<PiecedFace> pieced;
  std::vector<MergedFace> merged;
};

// Flat faces are joined only when `repeats` tells that their texture repeats
// (given none, never).
WorldGeometry buildWorldGeometry(const std::vector<MeshData*>& meshes,
                                 const std::function<bool(int)>& repeats = {});

// Brightness 0.55..1 by how squarely a face meets a fixed light; both sides
// alike, and walls facing east-west differ from those facing north-south.
float faceShade(Vec3 normal);
Vec3 faceNormal(const Face& face);

}  // namespace vex::tv
