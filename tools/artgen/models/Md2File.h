#pragma once
// Writes MD2 model files: ident "IDP2", version 8, one or more skin names,
// skin coordinates, triangles and frames of compressed vertices, no GL commands.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tools/artgen/models/Geometry.h"
#include "tools/artgen/models/MeshBuilder.h"

namespace vex::artgen {

struct Md2Frame {
  std::string name;          // at most 15 characters
  std::vector<V3> vertices;  // model space, y up
};

struct Md2Model {
  int skinWidth = 0, skinHeight = 0;
  std::vector<std::string> skins;  // at most 63 characters each
  std::vector<std::array<std::int16_t, 2>> skinPoints;
  struct Triangle {
    std::array<std::uint16_t, 3> vertex;
    std::array<std::uint16_t, 3> skinPoint;
  };
  std::vector<Triangle> triangles;
  std::vector<Md2Frame> frames;
};

// The skin points and triangles of `mesh`, with no frames yet.
Md2Model md2FromMesh(const Mesh& mesh, std::string skinName);

// The file's bytes. A file vertex (x, y, z) is the model-space (x, z, y); each
// frame stores its own scale and translation for the 8-bit coordinates.
std::vector<std::uint8_t> encodeMd2(const Md2Model& model);

// The 162 directions the normal index of a vertex picks from: the corners of an
// icosahedron whose faces were split twice, in file axes, in the order made.
const std::vector<V3>& md2NormalTable();

}  // namespace vex::artgen
