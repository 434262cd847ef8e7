#include "game/window/gameengine.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHideEvent>
#include <QVBoxLayout>
#include <QWindow>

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

  session_ = std::make_unique<GameSession>(level, launcher, cursor_, *this, files);
  inputFeed_ =
      std::make_unique<InputFeed>([this]() { return session_ ? session_->inputEngine.get() : nullptr; });
  session_->FormCreate();
}

// GL objects die with the context current; the idle loop must not call into
// a window that is gone.
TForm1::~TForm1() {
  destroying_ = true;
  if (idleInstalled_) idle_.SetHandler({});
  inputFeed_.reset();
  surface_->makeCurrent();
  session_.reset();
  surface_.reset();
}

void TForm1::startspel() {
  // The engine needs a native window to bind its context to.
  view_->create();
  if (gameStarted_) {
    if (idleInstalled_) idle_.SetHandler({});
    idleInstalled_ = false;
    surface_->makeCurrent();
    session_ = std::make_unique<GameSession>(level_, launcher_, cursor_, *this, files_);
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
