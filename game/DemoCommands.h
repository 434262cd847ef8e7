#pragma once
// The demo actions of the command line:
//
//   vexhold --record DEMO FILE.lvl               play FILE, write every frame's input to DEMO
//   vexhold --playdemo DEMO FILE.lvl             play DEMO in the game window
//   vexhold --playdemo DEMO FILE.lvl --headless  the same without any window or GL
//   ... [--state OUT.jsonl]                      one JSON line of state per frame
//
// The windowed modes need the game window; they only hang a frame driver
// on its session (attachRecorder, attachReplay). The headless mode is whole.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "common/DataFiles.h"
#include "game/DemoPlayer.h"

namespace vex {

// Largest demo file read (about an hour of play at 200 frames a second).
inline constexpr std::uintmax_t kDemoMaxFileBytes = 64u << 20;

// Reads a demo file; on failure nothing and the reason in `error`. A
// malformed line is no failure here: the demo carries its own error.
std::optional<Demo> loadDemoFile(const std::filesystem::path& path, std::string& error);

// --playdemo DEMO FILE.lvl --headless [--state OUT]: 0 when the whole demo
// played (or the game ended within it), 1 when a file could not be read or
// written, 2 when the demo stopped at a malformed line. Prints one summary
// line ("frames: 1500, outcome: won, score: 14964") on `out`, errors on `err`.
int runHeadlessReplay(const std::filesystem::path& demoPath, const std::filesystem::path& levelPath,
                      const std::optional<std::filesystem::path>& statePath, const DataFiles& files,
                      std::ostream& out, std::ostream& err);

// A frame driver hung on a running game and the files it writes; keep it
// alive as long as the game runs.
struct AttachedDemo {
  std::ofstream demoFile;
  std::ofstream stateFile;
  std::unique_ptr<FrameDriver> driver;
};

// --record DEMO: opens DEMO and records every frame of `session` into it.
// Nothing (and the reason in `error`) when DEMO cannot be written.
std::unique_ptr<AttachedDemo> attachRecorder(GameSession& session, const std::filesystem::path& demoPath,
                                             std::string& error);

// --playdemo DEMO [--state OUT] with a window: `session` takes its frames
// from the demo; past its end the game goes on with the window's input.
std::unique_ptr<AttachedDemo> attachReplay(GameSession& session, const Demo& demo,
                                           const std::optional<std::filesystem::path>& statePath,
                                           std::string& error);

}  // namespace vex
