#pragma once
// What the player's collision probes cost the scene.

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

// Median nanoseconds of 60 scene hit tests (the quietest of a few passes) along the player's probe segments,
// with the player standing at the centre of every cell of `level` in turn.
double medianNanosecondsOf60Probes(const LevelData& level, const DataFiles& files);

}  // namespace vex::bench
