#pragma once
// Stand-ins for the launcher, the pointer and the game window, so a game runs
// headless: every call is recorded for the tests to read.

#include <string>
#include <vector>

#include "game/GameSession.h"
#include "game/LauncherLink.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"

namespace vex::testing {

// Records every launcher call as one line of text, e.g. "LoadEndPicture textures/win.jpg".
class FakeLauncher : public LauncherLink {
 public:
  void SetHealthBarWidth(int pixels) override {
    healthBarWidth = pixels;
    record("SetHealthBarWidth " + std::to_string(pixels));
  }
  void SetAmmoBarWidth(int pixels) override {
    ammoBarWidth = pixels;
    record("SetAmmoBarWidth " + std::to_string(pixels));
  }
  void SetScoreText(const std::string& text) override {
    scoreText = text;
    record("SetScoreText " + text);
  }
  void SetScoreRed() override { record("SetScoreRed"); }
  void LoadEndPicture(const std::string& gamePath) override { record("LoadEndPicture " + gamePath); }
  void PlayMusic(const std::string& gamePath) override { record("PlayMusic " + gamePath); }
  void PauseMusic(bool paused) override { record(paused ? "PauseMusic" : "ResumeMusic"); }
  void ShowEndScreen() override { record("ShowEndScreen"); }
  void CloseEditorGrid() override { record("CloseEditorGrid"); }
  void CloseLauncher() override { record("CloseLauncher"); }

  int count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls)
      if (c == call) ++n;
    return n;
  }
  std::vector<std::string> calls;
  int healthBarWidth = 233;
  int ammoBarWidth = 0;
  std::string scoreText;

 private:
  void record(std::string call) { calls.push_back(std::move(call)); }
};

// The game window without a screen: hiding runs FormHide as the real window
// does, closing is only counted. Attach the session once it exists.
class FakeWindow : public GameWindowLink {
 public:
  Bounds WindowBounds() const override { return bounds; }
  bool ProgramIsActive() const override { return active; }
  void HideGameWindow() override {
    ++hideCount;
    if (!visible) return;  // hiding a hidden window raises no hide event
    visible = false;
    if (session) session->FormHide();
  }
  void CloseGameWindow() override { ++closeCount; }
  tv::GlSurface* Surface() override { return nullptr; }

  GameSession* session = nullptr;
  Bounds bounds{0, 152, 1029, 587};
  bool active = true;
  bool visible = true;
  int hideCount = 0;
  int closeCount = 0;
};

// A whole headless game around a level: the fakes, and the session wired to
// them. FormCreate has run; call session.startspel() to build the world.
struct HeadlessGame {
  explicit HeadlessGame(const LevelData& fixture, DataFiles files = DataFiles())
      : level(fixture), session(level, launcher, cursor, window, std::move(files)) {
    window.session = &session;
    session.FormCreate();
  }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  LevelData level;
  FakeLauncher launcher;
  CountingCursor cursor;
  FakeWindow window;
  GameSession session;
};

// A level with nothing placed: the launcher's start values and the given size.
inline LevelData emptyLevel(float levelSize) {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = levelSize;
  return level;
}

}  // namespace vex::testing
