#pragma once
// Flat rectangles of neighbouring meshes, at one height and with one texture
// laid evenly across all of them, joined into larger rectangles: the raised
// floors of a maze's cells, seen from above, are hundreds of small squares
// whose every edge the rasteriser shades twice, once for each side, and whose
// diagonals once more. Plain C++, tested without GL.

#include <functional>
#include <vector>

#include "game/engine/MeshData.h"
#include "game/engine/WorldGeometry.h"

namespace vex::tv {

// A range of WorldGeometry holding one face alone, with its mesh's place.
struct FlatCandidate {
  int range;
  const Face* face;
  Vec3 place;
};

// Appends to `out` a MergedFace for each rectangle of two or more candidates
// that lie flat side by side, alike in size, height and texture, with texture
// coordinates that run on from one to the next up to whole repeats (so only
// for textures that `repeats`), and marks their ranges. Each candidate joins
// at most one rectangle.
void mergeFlatRectangles(const std::vector<FlatCandidate>& candidates,
                         const std::function<bool(int)>& repeats, WorldGeometry& out);

}  // namespace vex::tv
