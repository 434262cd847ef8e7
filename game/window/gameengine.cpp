#include "game/window/gameengine.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "game/FrameDriver.h"

namespace vex {

namespace {

PointerPoint pointerNow() {
  const QPoint at = QCursor::pos();
  return {at.x(), at.y()};
}

}  // namespace

TForm1::TForm1(LevelData& level, LauncherLink& launcher, CursorControl& cursor, IdleLoop& idle,
               const DataFiles& files, QWidget* parent, Swap swap)
    : QWidget(parent),
      level_(level),
      launcher_(launcher),
      idle_(idle),
      files_(files),
      cursor_(cursor, [this](int x, int y) { pointerMoving(x, y); }) {
  setWindowTitle("Ghoulcrypt");
  move(0, 152);
  resize(1029, 587);

  view_ = new QWindow;
  view_->setSurfaceType(QSurface::OpenGLSurface);
  view_->setFormat(WindowGlSurface::requiredFormat(swap == Swap::WithRefresh));
  QWidget* container = QWidget::createWindowContainer(view_, this);
  container->setFocusPolicy(Qt::StrongFocus);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(container);
  surface_ = std::make_unique<WindowGlSurface>(*view_, swap == Swap::WithRefresh);

  hudOverlay_ = new HudOverlay(this);
  pauseOverlay_ = new PauseOverlay(this);
  hud_ = std::make_unique<HudMirror>(launcher,
                                     [this](const HudValues& values) { hudOverlay_->SetValues(values); });
  session_ = std::make_unique<GameSession>(level, *hud_, cursor_, *this, files);
  inputFeed_ =
      std::make_unique<InputFeed>([this]() { return session_ ? session_->inputEngine.get() : nullptr; });
  inputFeed_->SetShortcuts([this](GameShortcut which) { return shortcut(which); });
  session_->FormCreate();
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state != Qt::ApplicationActive) {
        pauseWhenInactive();
      } else if (pausedByFocus_) {
        SetPaused(false);  // the player is back: play goes on where it was
      }
    });
  }
}

// Switching between the program's own windows passes through a moment
// without an active window; only a program still inactive a little later
// has lost the focus. A replay plays on: it takes no input from the player.
void TForm1::pauseWhenInactive() {
  QTimer::singleShot(150, this, [this] {
    const FrameDriver* driver = session_->frameDriver;
    if (ProgramIsActive() || session_->idleHandler() != IdleHandler::Game || paused()) return;
    if (driver != nullptr && driver->feedsInput()) return;
    SetPaused(true);
    pausedByFocus_ = paused();
  });
}

// Keys typed into a dialog (the options among them) are the dialog's.
bool TForm1::shortcut(GameShortcut which) {
  if (session_->idleHandler() != IdleHandler::Game || QApplication::activeModalWidget() != nullptr)
    return false;
  switch (which) {
    case GameShortcut::Pause:
      SetPaused(!paused());
      return true;
    case GameShortcut::Options:
      emit optionsRequested();
      return true;
  }
  return false;
}

void TForm1::SetPaused(bool pause) {
  pausedByFocus_ = false;
  if (pause == paused()) return;
  if (pause) {
    // The last frame stays on screen, dimmed, under the overlay.
    if (QScreen* screen = view_->screen(); screen && view_->isExposed())
      pauseOverlay_->SetFrame(screen->grabWindow(view_->winId()));
  }
  session_->SetPaused(pause);
  if (pause != paused()) return;  // a game that is over does not pause
  pauseOverlay_->setGeometry(rect());
  pauseOverlay_->setVisible(pause);
  if (pause) {
    pauseOverlay_->raise();
  } else {
    // What the pointer did during the pause is no motion of the game.
    pointerMotion_.reset(pointerNow());
  }
  hudOverlay_->raise();
  emit pausedChanged(pause);
}

void TForm1::ApplyOptions(const PlayerOptions& options) {
  const PlayerOptions o = clamped(options);
  options_ = o;
  session_->options = o;
  const WindowSize size = gameWindowSize(o);
  const bool wasFullScreen = windowState().testFlag(Qt::WindowFullScreen);
  if (o.fullScreen) {
    setWindowState(windowState() | Qt::WindowFullScreen);
    // Without a window manager nobody else makes the window cover the screen.
    if (QScreen* s = screen()) setGeometry(s->geometry());
    if (isVisible()) raise();
  } else {
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (wasFullScreen) move(0, 152);  // back where the game window stands
    resize(size.width, size.height);
  }
  SetStripBeside(stripBeside_);
}

void TForm1::SetStripBeside(bool beside) {
  stripBeside_ = beside;
  hudOverlay_->setVisible(hudOverGame(options_, beside));
  hudOverlay_->FitTo(size());
  hudOverlay_->raise();
}

// Full screen, the game covers the launcher's strip (it draws the strip
// itself). Without a window manager the window made last stays on top, so
// the game window raises itself once it is on the screen.
void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  QTimer::singleShot(0, this, [this] {
    if (windowState().testFlag(Qt::WindowFullScreen)) raise();
  });
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  hudOverlay_->FitTo(size());
  pauseOverlay_->setGeometry(rect());
}

// GL objects die with the context current; the idle loop must not call into
// a window that is gone.
TForm1::~TForm1() {
  destroying_ = true;
  if (idleInstalled_) idle_.SetHandler({});
  inputFeed_.reset();
  surface_->makeCurrent();
  session_.reset();
  hud_.reset();
  surface_.reset();
}

void TForm1::startspel() {
  // The engine needs a native window to bind its context to.
  view_->create();
  if (gameStarted_) {
    if (idleInstalled_) idle_.SetHandler({});
    idleInstalled_ = false;
    surface_->makeCurrent();
    session_ = std::make_unique<GameSession>(level_, *hud_, cursor_, *this, files_);
    session_->options = options_;
    hud_->Reset();
    session_->FormCreate();
    // The window's creation hid the pointer once for every game to come.
    cursor_.ShowCursor(true);
  }
  gameStarted_ = true;
  session_->startspel();
  pointerMotion_.reset(pointerNow());
  idle_.SetHandler([this](bool& done) { runIdle(done); });
  idleInstalled_ = true;
}

void TForm1::StopGame() {
  // The pointer and the music as they were before the pause: what follows
  // the game takes them on from there.
  SetPaused(false);
  if (idleInstalled_) idle_.SetHandler({});
  idleInstalled_ = false;
  if (isVisible()) hide();
}

void TForm1::runIdle(bool& done) {
  if (session_->idleHandler() == IdleHandler::Game) feedMouseMotion();
  session_->RunIdle(done);
}

// Re-centring the pointer is no motion: its own motion events are not read,
// the reference simply moves with it.
void TForm1::feedMouseMotion() {
  const PointerPoint delta = pointerMotion_.look(pointerNow());
  if (!ProgramIsActive() || !session_->inputEngine) return;
  if (delta.x != 0 || delta.y != 0) session_->inputEngine->OnMouseMotion(delta.x, delta.y);
}

void TForm1::pointerMoving(int x, int y) {
  pointerMotion_.put(pointerNow(), {x, y});
}

GameWindowLink::Bounds TForm1::WindowBounds() const {
  const QRect frame = frameGeometry();
  return {frame.left(), frame.top(), frame.width(), frame.height()};
}

bool TForm1::ProgramIsActive() const {
  return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

void TForm1::HideGameWindow() {
  hide();
}

void TForm1::CloseGameWindow() {
  close();
}

tv::GlSurface* TForm1::Surface() {
  return surface_.get();
}

void TForm1::FormClose() {
  launcher_.CloseLauncher();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  QWidget::closeEvent(event);
}

// Only our own hiding counts: minimising the window is no end of the game.
void TForm1::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (destroying_ || event->spontaneous()) return;
  session_->FormHide();
}

}  // namespace vex
