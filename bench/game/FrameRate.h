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

// Where a frame of the level went, in milliseconds averaged over a round.
// Wall time on the game's thread, except `cpu`: processor time of the whole
// process (the rasteriser's threads too) per frame, which a busy machine
// disturbs far less than frames a second.
struct FrameBreakdown {
  double logic = 0;       // the game's frame apart from the renderer: input, rules, queueing meshes
  double culling = 0;     // choosing and ordering what to draw
  double submission = 0;  // clearing, uploads and GL calls
  double swap = 0;        // showing the frame; a software rasteriser draws inside it
  double cpu = 0;
};

struct FrameRates {
  double full = 0;                       // the level
  double empty = 0;                      // sky and ground of the same size
  double naive = 0;                      // the level, one draw call per mesh
  int drawCalls = 0;                     // of the level's last frame
  FrameBreakdown fullFrame, emptyFrame;  // of the fastest round of each
};

// Runs GameIdle with nobody at the controls in 1029 x 587 game windows,
// one per case, shown in turn for alternating rounds so that a busy machine slows every case
// alike; each figure is the best round. Nothing when the engine cannot draw
// (no display). With a `screenshot` path the level's window is saved there.
std::optional<FrameRates> measureFrameRates(const LevelData& level, const DataFiles& files, View view,
                                            const std::string& screenshot = {});

// Draws `seconds` of frames of one case alone (the level, or sky and ground
// of its size), or only `maxFrames` frames when that is above 0, for a
// profiler to watch (bench/profile-frames.sh, bench/callgrind-frames.sh):
// where the frames went, and their rate in `fps`. Nothing when the engine cannot draw.
std::optional<FrameBreakdown> drawFramesAlone(const LevelData& level, const DataFiles& files, View view,
                                              bool emptyLevel, double seconds, int maxFrames, double& fps);

}  // namespace vex::bench
