/*
 * Lists the OpenGL entry points once, as an X-macro, and expands that list twice: here into one
 * null-initialised function pointer member per entry, and in the loader into one lookup per entry.
 * Adding a function takes one X line with its pointer type and its name without the gl prefix; the
 * member and its lookup follow from that line.
 */
#pragma once
// The OpenGL 3.3 core entry points the renderer uses, fetched through the
// window's surface. Only the Gl* files include this.

#include <GL/glcorearb.h>

#include <string>

#include "game/engine/EngineTypes.h"

namespace vex::tv {

// Each entry pairs the pointer type from glcorearb.h with the bare name. A caller passes a macro X
// taking (type, name), and that name token becomes both the member's name and, prefixed with gl
// and stringised, the symbol looked up. The last line has no trailing backslash, so new entries go
// above it or the list ends early.
#define VEX_GL_FUNCTIONS(X)                                    \
  X(PFNGLGETSTRINGPROC, GetString)                             \
  X(PFNGLGETINTEGERVPROC, GetIntegerv)                         \
  X(PFNGLGETERRORPROC, GetError)                               \
  X(PFNGLVIEWPORTPROC, Viewport)                               \
  X(PFNGLCLEARCOLORPROC, ClearColor)                           \
  X(PFNGLCLEARPROC, Clear)                                     \
  X(PFNGLENABLEPROC, Enable)                                   \
  X(PFNGLDISABLEPROC, Disable)                                 \
  X(PFNGLDEPTHFUNCPROC, DepthFunc)                             \
  X(PFNGLDEPTHMASKPROC, DepthMask)                             \
  X(PFNGLDEPTHRANGEPROC, DepthRange)                           \
  X(PFNGLFRONTFACEPROC, FrontFace)                             \
  X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
  X(PFNGLCREATESHADERPROC, CreateShader)                       \
  X(PFNGLSHADERSOURCEPROC, ShaderSource)                       \
  X(PFNGLCOMPILESHADERPROC, CompileShader)                     \
  X(PFNGLGETSHADERIVPROC, GetShaderiv)                         \
  X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)               \
  X(PFNGLDELETESHADERPROC, DeleteShader)                       \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram)                     \
  X(PFNGLATTACHSHADERPROC, AttachShader)                       \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation)           \
  X(PFNGLLINKPROGRAMPROC, LinkProgram)                         \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv)                       \
  X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)             \
  X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                     \
  X(PFNGLUSEPROGRAMPROC, UseProgram)                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLUNIFORM1IPROC, Uniform1i)                             \
  X(PFNGLUNIFORM1FPROC, Uniform1f)                             \
  X(PFNGLUNIFORM3FPROC, Uniform3f)                             \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv)               \
  X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                 \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray)                 \
  X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays)           \
  X(PFNGLGENBUFFERSPROC, GenBuffers)                           \
  X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBUFFERDATAPROC, BufferData)                           \
  X(PFNGLBUFFERSUBDATAPROC, BufferSubData)                     \
  X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer)         \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray) \
  X(PFNGLDRAWARRAYSPROC, DrawArrays)                           \
  X(PFNGLMULTIDRAWARRAYSPROC, MultiDrawArrays)                 \
  X(PFNGLDRAWELEMENTSPROC, DrawElements)                       \
  X(PFNGLGENTEXTURESPROC, GenTextures)                         \
  X(PFNGLBINDTEXTUREPROC, BindTexture)                         \
  X(PFNGLTEXIMAGE2DPROC, TexImage2D)                           \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri)                     \
  X(PFNGLDELETETEXTURESPROC, DeleteTextures)                   \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture)                     \
  X(PFNGLTEXBUFFERPROC, TexBuffer)                             \
  X(PFNGLGENSAMPLERSPROC, GenSamplers)                         \
  X(PFNGLBINDSAMPLERPROC, BindSampler)                         \
  X(PFNGLSAMPLERPARAMETERIPROC, SamplerParameteri)             \
  X(PFNGLDELETESAMPLERSPROC, DeleteSamplers)

// Holds one pointer per entry, all null until load succeeds. After a failed load, the entries
// before the missing one are set and the rest stay null, so a caller cannot count on any of them.
struct GlFunctions {
// Expands to one member per entry, such as a PFNGLCLEARPROC named Clear that callers invoke as
// gl.Clear(...).
#define VEX_GL_MEMBER(type, name) type name = nullptr;
  VEX_GL_FUNCTIONS(VEX_GL_MEMBER)
#undef VEX_GL_MEMBER

  // Fetches every entry point; false with the first missing name in `error`.
  bool load(GlSurface& surface, std::string& error);
};

}  // namespace vex::tv
