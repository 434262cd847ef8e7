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

class NearestFirst {
 public:
  // Into `order`, the vertex numbers of `model` drawn three a triangle in the
  // order of its file (triangle t at 3t, 3t + 1, 3t + 2), nearest triangle
  // first as seen through `toClip` (model to clip space), with the model
  // blended between key frames `from` and `to` at `weight`. Key frames or
  // vertices out of range leave `order` empty.
  void order(const Md2Model& model, int from, int to, float weight, const Mat4& toClip,
             std::vector<std::uint32_t>& order);

 private:
  // What does not change with the view, worked out again only for another
  // model or pose: the triangles' middles and their planes.
  bool groupByPlane(const Md2Model& model, int from, int to, float weight);

  const Md2Model* model_ = nullptr;
  int from_ = -1, to_ = -1;
  float weight_ = 0;
  bool grouped_ = false;
  std::vector<Vec3> middles_;              // per triangle
  std::vector<std::uint32_t> byPlane_;     // triangles by plane, each plane's in the order of the file
  std::vector<std::uint32_t> planeStart_;  // per plane, into byPlane_, and the end
  std::vector<std::pair<float, std::uint32_t>> planeDepth_;  // scratch: per plane, its nearest depth
};

}  // namespace vex::tv
