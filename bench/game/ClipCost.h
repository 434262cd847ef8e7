#pragma once
// What the planes that cut off the hidden parts of walls cost the game's
// thread: worked out again whenever the eye moves, and whenever a mesh moves
// (a door).

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

struct ClipCost {
  double movingEyeUs = 0;  // per frame, the eye one step further each frame
  double meshMovedUs = 0;  // per frame in which a mesh moved, the eye still
};

// Medians over the eye walking across every cell of `level` at eye height,
// every face in view (more than any frame draws).
ClipCost microsecondsOfClipPlanes(const LevelData& level, const DataFiles& files);

}  // namespace vex::bench
