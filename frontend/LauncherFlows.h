#pragma once
// The designer's and player's ways back and forth that the launcher offers
// on top of its one-way screens: opening a level in the editor, coming back
// from a test game, playing again, going back to the story screen, and the
// question before closing. A launcher without them (tests of its own
// layout) behaves as it always did.

#include <string>

namespace vex {

class LauncherFlows {
 public:
  virtual ~LauncherFlows() = default;
  virtual void EditLevelFile() = 0;      // "Level bewerken", "Level openen": ask for a file, open it
  virtual void FreshLevelStarted() = 0;  // "Zelf level maken" showed the editor
  virtual void LevelSaved(const std::string& path) = 0;  // "Level opslaan" wrote the level
  virtual void TestPlayEnded() = 0;                      // a game started from the editor is over
  virtual void PlayAgain() = 0;                          // "Opnieuw" on the end screen
  virtual void BackToStory() = 0;                        // "Menu" on the end screen
  virtual bool MayCloseLauncher() = 0;                   // false: the user kept the program open
};

}  // namespace vex
