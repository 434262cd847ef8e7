// Any bytes as an MD2 model: the loader must give a model whose every index
// stays inside its own tables and whose every vertex is finite, or a message.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "game/engine/Md2Model.h"

namespace {

bool finite(const vex::Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool wellFormed(const vex::tv::Md2Model& model) {
  if (model.frames.empty()) return false;
  const std::size_t vertexCount = model.frames.front().vertices.size();
  for (const auto& frame : model.frames) {
    if (frame.vertices.size() != vertexCount) return false;
    for (const vex::Vec3& v : frame.vertices) {
      if (!finite(v)) return false;
    }
  }
  for (const auto& triangle : model.triangles) {
    for (std::size_t k = 0; k < 3; ++k) {
      if (triangle.vertex[k] >= vertexCount || triangle.texCoord[k] >= model.texCoords.size()) return false;
    }
  }
  for (const auto& animation : model.animations) {
    if (animation.first < 0 || animation.last < animation.first ||
        animation.last >= static_cast<int>(model.frames.size()))
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const vex::tv::Md2Result result = vex::tv::loadMd2(std::span<const std::uint8_t>(data, size));
  if (result.model ? !wellFormed(*result.model) : result.error.empty()) std::abort();
  return 0;
}
