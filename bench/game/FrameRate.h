#pragma once
// Frames a second of the real game frame drawn into the game window.

#include <optional>
#include <string>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

// Where the eye is: where the game puts the player at the start, or high
// above the south-west corner looking across the whole level.
enum class View { Start, Overview };

struct FrameRates {
  double full = 0;    // the level
  double empty = 0;   // sky and ground of the same size
  double naive = 0;   // the level, one draw call per mesh
  int drawCalls = 0;  // of the level's last frame
};

// Runs GameIdle with nobody at the controls in 1029 x 587 game windows,
// one per case, shown in turn for alternating rounds so that a busy machine slows every case
// alike; each figure is the best round. Nothing when the engine cannot draw
// (no display). With a `screenshot` path the level's window is saved there.
std::optional<FrameRates> measureFrameRates(const LevelData& level, const DataFiles& files, View view,
                                            const std::string& screenshot = {});

}  // namespace vex::bench
