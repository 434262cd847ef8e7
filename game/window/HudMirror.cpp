/*
 * Each setter forwards to the launcher first, then changes one field of a copy of the kept values;
 * update stores the copy and calls the change callback only when it differs, so repeating a value
 * notifies nothing.
 */
#include "game/window/HudMirror.h"

#include <algorithm>

namespace vex {

void HudMirror::update(HudValues next) {
  if (next == values_) return;
  values_ = std::move(next);
  if (changed_) changed_(values_);
}

void HudMirror::SetHealthBarWidth(int pixels) {
  launcher_.SetHealthBarWidth(pixels);
  HudValues next = values_;
  next.healthBar = std::max(pixels, 0);
  update(next);
}

void HudMirror::SetAmmoBarWidth(int pixels) {
  launcher_.SetAmmoBarWidth(pixels);
  HudValues next = values_;
  next.ammoBar = std::max(pixels, 0);
  update(next);
}

void HudMirror::SetScoreText(const std::string& text) {
  launcher_.SetScoreText(text);
  HudValues next = values_;
  next.score = text;
  update(next);
}

void HudMirror::SetScoreRed() {
  launcher_.SetScoreRed();
  HudValues next = values_;
  next.scoreRed = true;
  update(next);
}

}  // namespace vex
