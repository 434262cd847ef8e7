#pragma once
// Whether a model's faces close around its inside in every key frame, and
// which way round they run seen from outside. Of such a model the faces that
// turn away from the eye are always covered by those that turn towards it, so
// the renderer may leave them out: on a software rasteriser the weapon before
// the eye costs half as much.

#include "game/engine/Md2Model.h"

namespace vex::tv {

enum class OutsideTurn {
  Unknown,   // open, or parts that disagree: both sides must be drawn
  Positive,  // (b - a) x (c - a) of each face points out of the model
  Negative,  // it points into the model
};

// Vertices at the same place in every key frame count as one, whatever their
// index; faces with two corners at one place throughout are left out (they
// show nothing).
OutsideTurn outsideTurn(const Md2Model& model);

}  // namespace vex::tv
