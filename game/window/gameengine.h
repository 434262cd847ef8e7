#pragma once
// The game window "Ghoulcrypt": a GL view of the game it owns. The frame loop
// runs in the application's idle handler and draws straight into the window.

#include <memory>

#include <QWidget>

#include "common/DataFiles.h"
#include "game/GameSession.h"
#include "game/LauncherLink.h"
#include "game/PlayerOptions.h"
#include "game/PointerMotion.h"
#include "game/RecentringCursor.h"
#include "game/window/GameOverlays.h"
#include "game/window/HudMirror.h"
#include "game/window/InputFeed.h"
#include "game/window/WindowGlSurface.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"
#include "platform/qt/IdleLoop.h"

class QWindow;

namespace vex {

class TForm1 : public QWidget, public GameWindowLink {
  Q_OBJECT
 public:
  // The idle loop must outlive the window. Frames wait for the display's
  // refresh where it offers one; benchmarks ask for frames as fast as they come.
  enum class Swap { WithRefresh, AsFastAsPossible };
  TForm1(LevelData& level, LauncherLink& launcher, CursorControl& cursor, IdleLoop& idle,
         const DataFiles& files, QWidget* parent = nullptr, Swap swap = Swap::WithRefresh);
  ~TForm1() override;

  // Builds the engine and the world and installs the frame loop. The window
  // should be shown first, so that the engine finds a window to draw into.
  // A second game gets a fresh session: values, enemies and engine objects
  // start anew, as they did for the first.
  void startspel();
  // Ends the game without an end screen and hides the window (a test game
  // left for the editor, the end screen left for the story screen).
  void StopGame();
  GameSession& session() { return *session_; }

  // P, losing the focus, or the options dialog: no frame runs while paused.
  void SetPaused(bool paused);
  bool paused() const { return session_->paused(); }
  // Sensitivity and inversion for the game; scale and full screen for the
  // window, with the heads-up strip drawn over the view where the launcher's
  // is not beside it.
  void ApplyOptions(const PlayerOptions& options);
  // Whether the launcher's strip stands beside the game window (it does
  // until one of them is moved); without it the strip is drawn over the view.
  void SetStripBeside(bool beside);
  void SetStripPictures(StripPictures pictures) { hudOverlay_->SetPictures(std::move(pictures)); }
  // Whether the heads-up strip is drawn over the view while the window shows.
  bool HudShown() const { return !hudOverlay_->isHidden(); }

 signals:
  // Ctrl+, in the game.
  void optionsRequested();
  void pausedChanged(bool paused);

 public:
  // --- GameWindowLink ---
  Bounds WindowBounds() const override;
  bool ProgramIsActive() const override;
  void HideGameWindow() override;
  void CloseGameWindow() override;
  tv::GlSurface* Surface() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void FormClose();
  void runIdle(bool& done);
  void feedMouseMotion();
  void pointerMoving(int x, int y);
  bool shortcut(GameShortcut which);
  void pauseWhenInactive();

  LevelData& level_;
  LauncherLink& launcher_;
  IdleLoop& idle_;
  DataFiles files_;
  bool gameStarted_ = false;
  QWindow* view_ = nullptr;  // owned by its container widget
  std::unique_ptr<WindowGlSurface> surface_;
  RecentringCursor cursor_;
  HudOverlay* hudOverlay_ = nullptr;      // owned by the window
  PauseOverlay* pauseOverlay_ = nullptr;  // owned by the window
  std::unique_ptr<HudMirror> hud_;
  std::unique_ptr<GameSession> session_;
  std::unique_ptr<InputFeed> inputFeed_;
  PointerMotion pointerMotion_;
  bool idleInstalled_ = false;
  bool pausedByFocus_ = false;
  PlayerOptions options_;
  bool stripBeside_ = true;  // resumes when the program is active again
  bool destroying_ = false;
};

}  // namespace vex
