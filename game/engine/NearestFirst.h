#pragma once
// The order in which to draw a model's triangles so that the depth test turns
// away those hidden behind its own nearer parts before they are shaded:
// nearest first. The weapon before the eye covers a fifth of the picture, and
// drawn in the order of its file it shaded many blocks twice. Plain C++,
// tested without GL.

#include <cstdint>
#include <vector>

#include "game/engine/Md2Model.h"
#include "game/engine/ViewMath.h"

namespace vex::tv {

// Into `order`, the vertex numbers of `model` drawn three a triangle in the
// order of its file (triangle t at 3t, 3t + 1, 3t + 2), nearest triangle
// first as seen through `toClip` (model to clip space), with the model blended
// between key frames `from` and `to` at `weight`. Key frames out of range
// leave `order` empty.
void nearestFirst(const Md2Model& model, int from, int to, float weight, const Mat4& toClip,
                  std::vector<std::uint32_t>& order);

}  // namespace vex::tv
