#pragma once
// Keyboard, mouse buttons and wheel of every program window, fed into the
// game's input engine. Installed on the application, it sees each event once,
// as the platform hands it to a top-level or embedded window; auto-repeated
// presses are dropped, so a key is held from its press to its release.

#include <functional>

#include <QObject>

#include "game/engine/TTVInputEngine.h"

namespace vex {

class InputFeed : public QObject {
 public:
  // `target` answers the input engine of the running game, or null.
  explicit InputFeed(std::function<tv::TTVInputEngine*()> target, QObject* parent = nullptr);
  ~InputFeed() override;

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void releaseAll();

  std::function<tv::TTVInputEngine*()> target_;
  int wheelEighths_ = 0;  // wheel turn not yet a whole notch (120 a notch)
};

}  // namespace vex
