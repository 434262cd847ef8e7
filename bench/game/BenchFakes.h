#pragma once
// A launcher and a window that do nothing: the benchmarks drive the game
// without a player.

#include "game/GameSession.h"
#include "game/LauncherLink.h"

namespace vex::bench {

class NullLauncher : public LauncherLink {
 public:
  void SetHealthBarWidth(int) override {}
  void SetAmmoBarWidth(int) override {}
  void SetScoreText(const std::string&) override {}
  void SetScoreRed() override {}
  void LoadEndPicture(const std::string&) override {}
  void PlayMusic(const std::string&) override {}
  void ShowEndScreen() override {}
  void CloseEditorGrid() override {}
  void CloseLauncher() override {}
};

class HeadlessWindow : public GameWindowLink {
 public:
  Bounds WindowBounds() const override { return {0, 152, 1029, 587}; }
  bool ProgramIsActive() const override { return false; }
  void HideGameWindow() override {}
  void CloseGameWindow() override {}
  tv::GlSurface* Surface() override { return nullptr; }
};

}  // namespace vex::bench
