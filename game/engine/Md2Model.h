#pragma once
// MD2 models read from bytes. Every count and offset in the file is checked
// against the data and against fixed caps before anything is allocated.

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/Vec3.h"

namespace vex::tv {

struct Md2Model {
  struct Triangle {
    std::array<std::uint16_t, 3> vertex;
    std::array<std::uint16_t, 3> texCoord;
  };
  struct Frame {
    std::string name;
    std::vector<Vec3> vertices;  // model space: file (x, y, z) becomes (x, z, y), y up
    Vec3 lo, hi;                 // bounding box of the vertices
  };
  // A run of frames whose names differ only in their trailing digits.
  struct Animation {
    std::string name;
    int first = 0, last = 0;  // key frames, inclusive
  };

  // As the file gives them; 1 or more wherever there are texture coordinates,
  // possibly 0 in a model without any.
  int skinWidth = 1, skinHeight = 1;
  std::vector<std::string> skins;
  std::vector<std::array<float, 2>> texCoords;  // 0..1 across the skin, v from its top row
  std::vector<Triangle> triangles;
  std::vector<Frame> frames;
  std::vector<Animation> animations;
};

struct Md2Result {
  std::shared_ptr<const Md2Model> model;
  std::string error;  // set when model is null
};

namespace md2caps {
inline constexpr int kMaxFrames = 1024;
inline constexpr int kMaxVertices = 4096;
inline constexpr int kMaxTriangles = 8192;
inline constexpr int kMaxTexCoords = 8192;
inline constexpr int kMaxSkins = 32;
inline constexpr int kMaxSkinSide = 8192;
// Frames times triangles: what a renderer has to hold for the whole model.
inline constexpr long long kMaxFrameTriangles = 2'000'000;
}  // namespace md2caps

Md2Result loadMd2(std::span<const std::uint8_t> bytes);

// "run12" -> "run"; a name of digits only stays as it is.
std::string animationBaseName(std::string_view frameName);

}  // namespace vex::tv
