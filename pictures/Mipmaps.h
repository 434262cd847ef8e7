#pragma once
// The smaller copies of a picture that a texture samples from far away.

#include "pictures/Picture.h"

namespace vex::pictures {

// The next smaller level: each side halved (rounded down, at least 1), every
// pixel the mean, rounded to the nearest, of the 2 x 2 pixels it covers. A
// side of 1 stays 1, its one row or column counted twice; on an odd side the
// last row or column has no pixel of the smaller level over it. An empty or
// malformed picture gives an empty one.
Image halved(const Image& image);

}  // namespace vex::pictures
