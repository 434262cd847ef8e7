#pragma once
// What the game window draws over its 3D view with widgets of its own: the
// heads-up strip when the launcher's is not beside the game (full screen or
// a larger scale), and the "Gepauzeerd" screen. Both are native child
// windows, so they stay above the GL view's own window.

#include <QPixmap>
#include <QWidget>

#include "game/window/HudMirror.h"

namespace vex {

// The pictures of the launcher's strip, as the launcher shows them.
struct StripPictures {
  QPixmap banner, healthBar, ammoBar;
};

// The heads-up strip: banner, health bar, ammunition bar and score where the
// launcher lays them out, shrunk only when the view is narrow.
class HudOverlay : public QWidget {
 public:
  explicit HudOverlay(QWidget* parent);
  void SetPictures(StripPictures pictures);
  void SetValues(const HudValues& values);
  // Sized for a game view of this width, at its top left.
  void FitTo(QSize view);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  StripPictures pictures_;
  HudValues values_;
};

// The paused game: the last frame, dimmed, and what to press.
class PauseOverlay : public QWidget {
 public:
  explicit PauseOverlay(QWidget* parent);
  void SetFrame(QPixmap frame) { frame_ = std::move(frame); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap frame_;
};

}  // namespace vex
