#pragma once
// What the game changes on the launcher window while it runs and when it
// ends: the heads-up strip, the end picture, the music and closing.

#include <string>

namespace vex {

class LauncherLink {
 public:
  virtual ~LauncherLink() = default;
  virtual void SetHealthBarWidth(int pixels) = 0;
  virtual void SetAmmoBarWidth(int pixels) = 0;
  virtual void SetScoreText(const std::string& text) = 0;
  virtual void SetScoreRed() = 0;                                // colour value 255
  virtual void LoadEndPicture(const std::string& gamePath) = 0;  // into Einde
  virtual void PlayMusic(const std::string& gamePath) = 0;       // close, name, open, play
  // The game paused or resumed: the music stops where it is and goes on.
  virtual void PauseMusic(bool /*paused*/) {}
  // Score height 35, font size 30, left 390; client height 1000; Einde visible.
  virtual void ShowEndScreen() = 0;
  virtual void CloseEditorGrid() = 0;
  virtual void CloseLauncher() = 0;
};

}  // namespace vex
