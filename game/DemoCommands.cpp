/*
 * Connects the demo command-line actions to the game. loadDemoFile reads a size-limited file into
 * a Demo; runHeadlessReplay loads the demo and the level, plays them in a HeadlessGame and prints
 * a summary; attachRecorder and attachReplay hang a DemoRecorder or DemoFeeder on a running
 * GameSession. session.frameDriver points into the returned AttachedDemo, which owns the driver
 * and its streams.
 */
#include "game/DemoCommands.h"

#include <sstream>

#include "game/FrameState.h"
#include "game/HeadlessGame.h"
#include "level/LevelFileIo.h"

namespace vex {

std::optional<Demo> loadDemoFile(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    error = path.string() + ": cannot read the demo";
    return std::nullopt;
  }
  // The size is checked before any byte is read, so an oversized file costs no memory.
  if (size > kDemoMaxFileBytes) {
    error = path.string() + ": demo larger than " + std::to_string(kDemoMaxFileBytes >> 20) + " MiB";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A stream that failed to open stays failed without eof and is reported here; an empty file
  // passes, and readDemo returns its "empty file" error inside the Demo.
  if (!in && !in.eof()) {
    error = path.string() + ": cannot read the demo";
    return std::nullopt;
  }
  return readDemo(text.str());
}

int runHeadlessReplay(const std::filesystem::path& demoPath, const std::filesystem::path& levelPath,
                      const std::optional<std::filesystem::path>& statePath, const DataFiles& files,
                      std::ostream& out, std::ostream& err) {
  std::string error;
  const std::optional<Demo> demo = loadDemoFile(demoPath, error);
  if (!demo) {
    err << "vexhold: " << error << '\n';
    return 1;
  }
  LevelData level;
  resetToStartValues(level);
  if (const auto levelError = loadLevelFile(levelPath, level)) {
    err << "vexhold: " << levelPath.string() << ": " << *levelError << '\n';
    return 1;
  }
  std::ofstream state;
  if (statePath) {
    // Opened before playing, so an unwritable path returns 1 without running the demo; trunc
    // empties any old file.
    state.open(*statePath, std::ios::binary | std::ios::trunc);
    if (!state) {
      err << "vexhold: " << statePath->string() << ": cannot write the state file\n";
      return 1;
    }
  }
  HeadlessGame game(level, files);
  const ReplayResult result = game.play(*demo, statePath ? &state : nullptr);
  // Flushing after play brings out buffered write errors, which also give 1.
  if (statePath && !state.flush()) {
    err << "vexhold: " << statePath->string() << ": cannot write the state file\n";
    return 1;
  }
  // The summary is printed even when the demo stopped at a bad line, before 2 is returned.
  out << "frames: " << result.frames << ", outcome: " << outcomeName(result.outcome)
      << ", score: " << game.session.values.score << '\n';
  if (result.error) {
    err << "vexhold: " << demoPath.string() << ": " << *result.error << "; replay stopped there\n";
    return 2;
  }
  return 0;
}

std::unique_ptr<AttachedDemo> attachRecorder(GameSession& session, const std::filesystem::path& demoPath,
                                             std::string& error) {
  auto attached = std::make_unique<AttachedDemo>();
  attached->demoFile.open(demoPath, std::ios::binary | std::ios::trunc);
  if (!attached->demoFile) {
    error = demoPath.string() + ": cannot write the demo";
    return nullptr;
  }
  attached->driver = std::make_unique<DemoRecorder>(attached->demoFile);
  // The session keeps a raw pointer; the AttachedDemo lives on the heap, so moving the returned
  // unique_ptr leaves that pointer valid.
  session.frameDriver = attached->driver.get();
  return attached;
}

std::unique_ptr<AttachedDemo> attachReplay(GameSession& session, const Demo& demo,
                                           const std::optional<std::filesystem::path>& statePath,
                                           std::string& error) {
  auto attached = std::make_unique<AttachedDemo>();
  if (statePath) {
    attached->stateFile.open(*statePath, std::ios::binary | std::ios::trunc);
    if (!attached->stateFile) {
      error = statePath->string() + ": cannot write the state file";
      return nullptr;
    }
  }
  attached->driver = std::make_unique<DemoFeeder>(demo.frames, statePath ? &attached->stateFile : nullptr);
  session.frameDriver = attached->driver.get();
  return attached;
}

}  // namespace vex
