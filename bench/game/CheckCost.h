#pragma once
// What the level check costs on a level.

#include <optional>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

// Milliseconds of one whole level check (building the world included), the
// median of a few runs.
std::optional<double> medianMillisecondsOfLevelCheck(const LevelData& level, const DataFiles& files);

}  // namespace vex::bench
