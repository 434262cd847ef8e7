#pragma once
// Frames a second of the real game frame drawn into the game window.

#include <optional>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

struct FrameRate {
  double framesPerSecond = 0;
  int drawCalls = 0;  // of the last frame
};

// Runs GameIdle on `level` in a shown 1029 x 587 game window with nobody at the
// controls; nothing when no GL context can be had (no display).
std::optional<FrameRate> measureFrameRate(const LevelData& level, const DataFiles& files, bool naiveDrawing);

}  // namespace vex::bench
