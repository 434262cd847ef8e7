#pragma once
// A linked shader program and the uniforms the renderer sets on it.

#include <string>

#include "game/engine/GlFunctions.h"

namespace vex::tv {

struct Program {
  GLuint id = 0;
  GLint viewProj = -1, model = -1, blend = -1, light = -1, texture = -1, meshes = -1, clips = -1,
        cutHidden = -1;
};

// Compiles and links; false with the driver's log in `error`. Samplers are
// bound once here: pictures on unit 0, the mesh places on unit 1, the
// faces' clip planes on unit 2.
bool compileProgram(const GlFunctions& gl, Program& program, const char* vertex, const char* fragment,
                    std::string& error);

}  // namespace vex::tv
