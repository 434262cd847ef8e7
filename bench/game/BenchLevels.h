#pragma once
// The levels the benchmarks measure.

#include "level/LevelData.h"

namespace vex::bench {

// Every cell in use carries walls, the four floor heights take turns in
// bands, and every stair, door and box slot is used. `levelSize` 1000 gives
// the 20 x 20 "Heel groot" level committed as bench/levels/full.lvl.
LevelData wallsEverywhereLevel(float levelSize);

// Sky and ground only: nothing placed, no cell code.
LevelData emptyLevelOfSize(float levelSize);

}  // namespace vex::bench
