#include "game/engine/Renderer.h"

namespace vex::tv {

std::unique_ptr<Renderer> createGlRenderer(GlSurface&, std::string& error) {
  error = "the OpenGL renderer is not built yet";
  return nullptr;
}

}  // namespace vex::tv
