/*
 * Fills each function pointer in the list through the surface's lookup of its gl-prefixed name,
 * stopping at the first one that comes back null.
 */
#include "game/engine/GlFunctions.h"

namespace vex::tv {

bool GlFunctions::load(GlSurface& surface, std::string& error) {
#define VEX_GL_LOAD(type, name)                                   \
  name = reinterpret_cast<type>(surface.procAddress("gl" #name)); \
  if (!name) {                                                    \
    error = "OpenGL function gl" #name " is missing";             \
    return false;                                                 \
  }
  VEX_GL_FUNCTIONS(VEX_GL_LOAD)
#undef VEX_GL_LOAD
  return true;
}

}  // namespace vex::tv
