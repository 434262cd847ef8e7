#pragma once
// GLSL 3.30 sources of the renderer's three programs.

namespace vex::tv::shaders {

// Level faces: positions in mesh space, the mesh's place and whether it is
// drawn this frame read from a buffer texture indexed by the vertex's mesh;
// the plane that cuts off the face's hidden part from one indexed by its face.
inline constexpr char kWorldVertex[] = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in float aShade;
layout(location = 3) in float aMesh;
layout(location = 4) in float aFace;
uniform mat4 uViewProj;
uniform samplerBuffer uMeshes;
uniform samplerBuffer uClips;
uniform bool uCutHidden;
out vec2 vUv;
flat out float vShade;
void main() {
  vec4 place = texelFetch(uMeshes, int(aMesh + 0.5));
  vec4 clip = texelFetch(uClips, int(aFace + 0.5));
  vec3 world = aPos + place.xyz;
  vUv = aUv;
  vShade = aShade;
  // Written whether or not the clip distance is switched on: a driver may cut
  // by it all the same.
  gl_ClipDistance[0] = uCutHidden ? dot(clip.xyz, world) + clip.w : 1.0;
  // A mesh not asked for this frame collapses to a point outside the view.
  gl_Position = place.w > 0.5 ? uViewProj * vec4(world, 1.0) : vec4(0.0, 0.0, 2.0, 1.0);
}
)";

// MD2 actors: two key frames blended, then scaled, turned and placed.
inline constexpr char kActorVertex[] = R"(#version 330 core
layout(location = 0) in vec3 aPosA;
layout(location = 1) in vec3 aNormalA;
layout(location = 2) in vec3 aPosB;
layout(location = 3) in vec2 aUv;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform float uBlend;
uniform vec3 uLight;
out vec2 vUv;
flat out float vShade;
void main() {
  vec3 n = mat3(uModel) * aNormalA;
  float len = length(n);
  vShade = len > 0.0 ? 0.55 + 0.45 * abs(dot(n / len, uLight)) : 0.8;
  vUv = aUv;
  gl_Position = uViewProj * uModel * vec4(mix(aPosA, aPosB, uBlend), 1.0);
}
)";

// The sky box: a cube around the eye pushed to the far plane, so it is
// behind everything however near its corners are. Each piece of it (six
// vertices) is cut by two planes through the eye, read from a buffer texture.
inline constexpr char kSkyVertex[] = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uViewProj;
uniform samplerBuffer uClips;
out float gl_ClipDistance[2];
out vec2 vUv;
flat out float vShade;
void main() {
  vUv = aUv;
  vShade = 1.0;
  int piece = gl_VertexID / 6;
  vec4 a = texelFetch(uClips, 2 * piece);
  vec4 b = texelFetch(uClips, 2 * piece + 1);
  gl_ClipDistance[0] = dot(a.xyz, aPos) + a.w;
  gl_ClipDistance[1] = dot(b.xyz, aPos) + b.w;
  vec4 p = uViewProj * vec4(aPos, 1.0);
  gl_Position = p.xyww;
}
)";

// The shade is the face's own (flat, every corner alike): one value less to
// interpolate per pixel.
inline constexpr char kTexturedFragment[] = R"(#version 330 core
in vec2 vUv;
flat in float vShade;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
  fragColour = vec4(texture(uTexture, vUv).rgb * vShade, 1.0);
}
)";

}  // namespace vex::tv::shaders
