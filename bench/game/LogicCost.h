#pragma once
// What one frame of game logic costs without drawing: the enemy step and the
// player step, on a level with all seven enemies spawned and walking.

#include <optional>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

// Median nanoseconds of one frame's modelupdate + Input. The enemies come to
// cell centres near the start, the player walks and turns.
double medianNanosecondsOfLogicFrame(const LevelData& level, const DataFiles& files);

// Runs `frames` logic frames after the same set-up and warm-up, for a
// profiler to count (bench/callgrind-logic.sh counts `oneLogicFrame`).
void runLogicFrames(const LevelData& level, const DataFiles& files, int frames);

}  // namespace vex::bench
