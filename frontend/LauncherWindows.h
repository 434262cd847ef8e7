#pragma once
// What the launcher does with the two other windows of the program: the game
// window it shows and starts, and the editor grid it shows, hides and closes.
// The program hands it the real windows; tests hand it a recorder.

namespace vex {

class LauncherWindows {
 public:
  virtual ~LauncherWindows() = default;
  virtual void ShowGameWindow() = 0;
  virtual void startspel() = 0;
  virtual void ShowEditorGrid() = 0;
  virtual void HideEditorGrid() = 0;
  virtual void CloseEditorGrid() = 0;
};

}  // namespace vex
