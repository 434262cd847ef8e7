#pragma once
// A whole game without a window or GL: the real session and frame loop, the
// launcher and window as stand-ins that remember what they were told, input
// fed frame by frame from a demo. Tests, the soak and `--playdemo --headless`
// play on it.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/DataFiles.h"
#include "game/Demo.h"
#include "game/DemoPlayer.h"
#include "game/GameSession.h"
#include "game/LauncherLink.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"

namespace vex {

// The launcher as a headless game sees it: it remembers what it was told.
class RecordingLauncher : public LauncherLink {
 public:
  void SetHealthBarWidth(int pixels) override { healthBar = pixels; }
  void SetAmmoBarWidth(int pixels) override { ammoBar = pixels; }
  void SetScoreText(const std::string& text) override { scoreText = text; }
  void SetScoreRed() override { scoreRed = true; }
  void LoadEndPicture(const std::string& gamePath) override { endPicture = gamePath; }
  void PlayMusic(const std::string& gamePath) override { music.push_back(gamePath); }
  void PauseMusic(bool paused) override { musicPaused = paused; }
  void ShowEndScreen() override { ++endScreenShown; }
  void CloseEditorGrid() override { editorClosed = true; }
  void CloseLauncher() override { launcherClosed = true; }

  int healthBar = 233;
  int ammoBar = 0;
  std::string scoreText = "Score";
  bool scoreRed = false;
  std::string endPicture;
  std::vector<std::string> music;
  bool musicPaused = false;
  int endScreenShown = 0;
  bool editorClosed = false;
  bool launcherClosed = false;
};

// A game window with no screen: fixed bounds, always active, no surface.
class HeadlessWindow : public GameWindowLink {
 public:
  Bounds WindowBounds() const override { return {0, 152, 1029, 587}; }
  bool ProgramIsActive() const override { return active; }
  void HideGameWindow() override;
  void CloseGameWindow() override;
  tv::GlSurface* Surface() override { return nullptr; }

  GameSession* session = nullptr;  // its FormHide runs when the window hides
  LauncherLink* launcher = nullptr;
  bool active = true;
  bool hidden = false;
  bool closed = false;
};

struct ReplayResult {
  std::size_t frames = 0;  // game frames played
  Outcome outcome = Outcome::Playing;
  bool windowClosed = false;
  std::optional<std::string> error;  // the demo's own error, when it stopped early
};

// A whole game without a window: the level is copied, the session built and
// started as the launcher would start it.
class HeadlessGame {
 public:
  explicit HeadlessGame(const LevelData& level, DataFiles files = DataFiles());
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Plays the demo from the current frame on. Stops when the demo ends, when
  // the window closes, or once the end screen has been laid out.
  ReplayResult play(const Demo& demo, std::ostream* stateOut = nullptr);
  // One game frame with this time and input; false (and nothing played) once
  // the game is over or the window closed. A game that has just ended gets its
  // end-screen pass here too.
  bool frame(const DemoFrame& input, std::ostream* stateOut = nullptr);
  bool over() const;
  std::size_t framesPlayed() const { return feeder.framesFed(); }
  void runPass();

  LevelData level;
  RecordingLauncher launcher;
  CountingCursor cursor;
  HeadlessWindow window;
  GameSession session;
  DemoFeeder feeder;
};

}  // namespace vex
