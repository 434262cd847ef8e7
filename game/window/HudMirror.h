#pragma once
// The launcher as the game window hands it to its game: every call goes on
// to the launcher, and the heads-up values (health and ammunition bars,
// score) are also kept for the display drawn over the game view when the
// launcher's strip is not beside it.

#include <functional>
#include <string>

#include "game/LauncherLink.h"

namespace vex {

struct HudValues {
  int healthBar = 233;  // pixels, as the strip's bar is wide
  int ammoBar = 0;
  std::string score = "Score";
  bool scoreRed = false;
  friend bool operator==(const HudValues&, const HudValues&) = default;
};

class HudMirror : public LauncherLink {
 public:
  // `changed` runs after every change of the values.
  HudMirror(LauncherLink& launcher, std::function<void(const HudValues&)> changed)
      : launcher_(launcher), changed_(std::move(changed)) {}

  const HudValues& values() const { return values_; }
  // A new game: the strip's start values.
  void Reset() { update(HudValues{}); }

  void SetHealthBarWidth(int pixels) override;
  void SetAmmoBarWidth(int pixels) override;
  void SetScoreText(const std::string& text) override;
  void SetScoreRed() override;
  void LoadEndPicture(const std::string& gamePath) override { launcher_.LoadEndPicture(gamePath); }
  void PlayMusic(const std::string& gamePath) override { launcher_.PlayMusic(gamePath); }
  void PauseMusic(bool paused) override { launcher_.PauseMusic(paused); }
  void ShowEndScreen() override { launcher_.ShowEndScreen(); }
  void CloseEditorGrid() override { launcher_.CloseEditorGrid(); }
  void CloseLauncher() override { launcher_.CloseLauncher(); }

 private:
  void update(HudValues next);

  LauncherLink& launcher_;
  std::function<void(const HudValues&)> changed_;
  HudValues values_;
};

}  // namespace vex
