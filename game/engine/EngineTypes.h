#pragma once
// Values shared by the engine objects.

#include <memory>
#include <string>

#include "common/Vec3.h"

namespace vex::tv {

using vex::Vec3;

// Filled by the hit tests; the game never reads it. A scene hit test reports
// a hit it found, not necessarily the nearest.
struct HitInfo {
  bool hit = false;
  Vec3 point;
  float distance = 0;
};

// What the engine needs of a window to draw into it. The game window
// implements it with a GL 3.3 core context; a null surface means headless.
class GlSurface {
 public:
  virtual ~GlSurface() = default;
  virtual bool makeCurrent() = 0;
  virtual void swapBuffers() = 0;
  virtual int width() const = 0;   // pixels
  virtual int height() const = 0;  // pixels
  virtual void* procAddress(const char* name) = 0;
};

struct MeshData;  // scene-owned geometry behind a named mesh
using MeshHandle = MeshData*;

}  // namespace vex::tv
