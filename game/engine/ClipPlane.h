#pragma once
// A plane that cuts off part of what is drawn, as the vertex shaders read it.

namespace vex::tv {

// Keeps the points with a x + b y + c z + d >= 0; the default keeps everything.
struct ClipPlane {
  float a = 0, b = 0, c = 0, d = 1;
  friend bool operator==(const ClipPlane&, const ClipPlane&) = default;
};

}  // namespace vex::tv
