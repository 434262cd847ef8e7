#pragma once
// Recording and replaying games. A recorder writes every frame's time and the
// input the player step read; a feeder gives every frame its time and input
// from a demo, so the same states follow on every run. HeadlessGame plays a
// demo with no window and no GL, as fast as it runs.

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/DataFiles.h"
#include "game/Demo.h"
#include "game/FrameDriver.h"
#include "game/GameSession.h"
#include "game/LauncherLink.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"

namespace vex {

// Appends one demo line per frame to `out`, flushed, so a game that ends
// abruptly keeps what was played. Writes the header at once.
class DemoRecorder : public FrameDriver {
 public:
  explicit DemoRecorder(std::ostream& out);
  void inputRead(const GameSession& session, const DemoFrame& frame) override;
  std::size_t frames() const { return frames_; }

 private:
  std::ostream& out_;
  std::size_t frames_ = 0;
};

// Feeds a demo frame by frame: the held keys, mouse motion, first button and
// wheel to the input engine, and each line's frame time to the player step.
// The engine's clock ends every frame with the next line's time, since a
// recording read in each frame the length of the frame before: so the
// animations keep the recorded time too.
// With a state stream it writes one JSON line per frame after the player step.
class DemoFeeder : public FrameDriver {
 public:
  explicit DemoFeeder(std::vector<DemoFrame> frames = {}, std::ostream* stateOut = nullptr);
  void append(const DemoFrame& frame) { frames_.push_back(frame); }
  void setStateOut(std::ostream* stateOut) { stateOut_ = stateOut; }
  void frameStarts(GameSession& session) override;
  bool feedsInput() const override { return true; }
  std::optional<float> frameTime() const override { return current_; }
  void inputDone(const GameSession& session) override;
  bool finished() const { return frames_.empty(); }
  std::size_t framesFed() const { return fed_; }

 private:
  // Only the frames still to come: a game fed frame by frame for hours holds
  // one at a time.
  std::deque<DemoFrame> frames_;
  std::size_t fed_ = 0;
  std::ostream* stateOut_;
  DemoFrame held_;  // what the input engine holds now
  std::optional<float> current_;
};

// "playing", "won" or "lost", as the state lines and replay summaries write it.
const char* outcomeName(Outcome outcome);

// One JSON object (no line end) with the frame's state: player, game values,
// outcome, door drops and every enemy slot the level has.
std::string frameStateJson(const GameSession& session, std::size_t frame);

// The launcher as a headless game sees it: it remembers what it was told.
class RecordingLauncher : public LauncherLink {
 public:
  void SetHealthBarWidth(int pixels) override { healthBar = pixels; }
  void SetAmmoBarWidth(int pixels) override { ammoBar = pixels; }
  void SetScoreText(const std::string& text) override { scoreText = text; }
  void SetScoreRed() override { scoreRed = true; }
  void LoadEndPicture(const std::string& gamePath) override { endPicture = gamePath; }
  void PlayMusic(const std::string& gamePath) override { music.push_back(gamePath); }
  void ShowEndScreen() override { ++endScreenShown; }
  void CloseEditorGrid() override { editorClosed = true; }
  void CloseLauncher() override { launcherClosed = true; }

  int healthBar = 233;
  int ammoBar = 0;
  std::string scoreText = "Score";
  bool scoreRed = false;
  std::string endPicture;
  std::vector<std::string> music;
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
