/*
 * Builds a program from vertex and fragment sources. Each shader is compiled and checked, then
 * both are attached and linked. After that the uniform locations are looked up and the sampler
 * units are set while the program is bound.
 */
#include "game/engine/GlProgram.h"

namespace vex::tv {

bool compileProgram(const GlFunctions& gl, Program& program, const char* vertex, const char* fragment,
                    std::string& error) {
  // Returns 0 on failure, a value no successful CreateShader gives, after putting the log in error
  // and deleting the shader.
  const auto shader = [&](GLenum kind, const char* source) -> GLuint {
    const GLuint id = gl.CreateShader(kind);
    gl.ShaderSource(id, 1, &source, nullptr);
    gl.CompileShader(id);
    GLint ok = 0;
    gl.GetShaderiv(id, GL_COMPILE_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl.GetShaderInfoLog(id, sizeof log - 1, nullptr, log);
      error = std::string("shader does not compile: ") + log;
      gl.DeleteShader(id);
      return 0;
    }
    return id;
  };
  const GLuint vs = shader(GL_VERTEX_SHADER, vertex);
  if (!vs) return false;
  const GLuint fs = shader(GL_FRAGMENT_SHADER, fragment);
  if (!fs) {
    gl.DeleteShader(vs);
    return false;
  }
  program.id = gl.CreateProgram();
  gl.AttachShader(program.id, vs);
  gl.AttachShader(program.id, fs);
  gl.LinkProgram(program.id);
  // Deleting after linking only flags the shaders, and the linked program keeps what it needs.
  gl.DeleteShader(vs);
  gl.DeleteShader(fs);
  GLint ok = 0;
  gl.GetProgramiv(program.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl.GetProgramInfoLog(program.id, sizeof log - 1, nullptr, log);
    error = std::string("shaders do not link: ") + log;
    return false;
  }
  // A uniform the shaders lack or optimise away gives -1, which is why the sampler assignments
  // below skip negative locations.
  program.viewProj = gl.GetUniformLocation(program.id, "uViewProj");
  program.model = gl.GetUniformLocation(program.id, "uModel");
  program.blend = gl.GetUniformLocation(program.id, "uBlend");
  program.light = gl.GetUniformLocation(program.id, "uLight");
  program.texture = gl.GetUniformLocation(program.id, "uTexture");
  program.meshes = gl.GetUniformLocation(program.id, "uMeshes");
  program.clips = gl.GetUniformLocation(program.id, "uClips");
  program.cutHidden = gl.GetUniformLocation(program.id, "uCutHidden");
  gl.UseProgram(program.id);
  if (program.texture >= 0) gl.Uniform1i(program.texture, 0);
  if (program.meshes >= 0) gl.Uniform1i(program.meshes, 1);
  if (program.clips >= 0) gl.Uniform1i(program.clips, 2);
  return true;
}

}  // namespace vex::tv
