#pragma once
// A strict little MD2 reader for checking the generated models: header,
// skins, skin points, triangles and decoded frames, with every offset and
// index checked. Vertices come out in model space: file (x, y, z) -> (x, z, y).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vex::modeltest {

struct P3 {
  float x = 0, y = 0, z = 0;
};

struct Md2Data {
  int skinWidth = 0, skinHeight = 0;
  std::vector<std::string> skins;
  std::vector<std::array<std::int16_t, 2>> skinPoints;
  struct Triangle {
    std::uint16_t vertex[3];
    std::uint16_t skinPoint[3];
  };
  std::vector<Triangle> triangles;
  struct Frame {
    std::string name;
    std::vector<P3> vertices;
    std::vector<std::uint8_t> normals;
  };
  std::vector<Frame> frames;
};

struct Md2Read {
  std::optional<Md2Data> model;
  std::string error;
};

Md2Read readMd2(std::span<const std::uint8_t> bytes);

// Consecutive frames whose names agree without their trailing digits.
struct Animation {
  std::string name;
  int first = 0, last = 0;  // key frames, inclusive
};
std::vector<Animation> animationsOf(const Md2Data& model);

struct Box {
  P3 low, high;
};
Box boundsOf(const Md2Data::Frame& frame);
Box boundsOf(const Md2Data& model, int firstFrame, int lastFrame);

std::vector<std::uint8_t> readFile(const std::string& path);

}  // namespace vex::modeltest
