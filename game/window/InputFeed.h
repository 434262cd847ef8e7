#pragma once
// Keyboard, mouse buttons and wheel of every program window, fed into the
// game's input engine. Installed on the application, it sees each event once,
// as the platform hands it to a top-level or embedded window; auto-repeated
// presses are dropped, so a key is held from its press to its release.

#include <array>
#include <functional>

#include <QObject>

#include "game/engine/TTVInputEngine.h"

namespace vex {

// The keys of the game window that are no game input: P pauses and
// resumes, Ctrl+, opens the options.
enum class GameShortcut { Pause, Options };

class InputFeed : public QObject {
 public:
  // `target` answers the input engine of the running game, or null.
  explicit InputFeed(std::function<tv::TTVInputEngine*()> target, QObject* parent = nullptr);
  ~InputFeed() override;

  // Called on a shortcut's press while a game takes input; it answers
  // whether it took the key (then the game does not see it).
  void SetShortcuts(std::function<bool(GameShortcut)> shortcuts) { shortcuts_ = std::move(shortcuts); }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void releaseAll();

  std::function<tv::TTVInputEngine*()> target_;
  std::function<bool(GameShortcut)> shortcuts_;
  std::array<bool, 2> shortcutTaken_{};  // by GameShortcut
  int wheelEighths_ = 0;                 // wheel turn not yet a whole notch (120 a notch)
};

}  // namespace vex
