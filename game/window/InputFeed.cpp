/*
 * Sees every application event and turns key, button and wheel events on windows into calls on the
 * engine that target_ returns, doing nothing while that is null. Shortcut keys go to shortcuts_
 * first; a key it takes never reaches the engine, release included. Wheel turns add up to whole
 * notches, and losing activity drops the remainder and releases all input.
 */
#include "game/window/InputFeed.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <optional>

#include "game/window/QtScanCodes.h"

namespace vex {

namespace {

constexpr int kWheelNotch = 120;

// Engine numbers: left 1, right 2, middle 3; 0 marks any other button, which is dropped.
int buttonNumber(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return 1;
    case Qt::RightButton:
      return 2;
    case Qt::MiddleButton:
      return 3;
    default:
      return 0;
  }
}

// P alone, or Ctrl with the comma; nothing else is a shortcut.
std::optional<GameShortcut> shortcutOf(const QKeyEvent& key) {
  // The keypad flag is masked off, so it alone does not stop a key matching.
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (key.key() == Qt::Key_P && mods == Qt::NoModifier) return GameShortcut::Pause;
  if (key.key() == Qt::Key_Comma && mods == Qt::ControlModifier) return GameShortcut::Options;
  return std::nullopt;
}

}  // namespace

InputFeed::InputFeed(std::function<tv::TTVInputEngine*()> target, QObject* parent)
    : QObject(parent), target_(std::move(target)) {
  if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
  if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    // Keys released while another program has the keyboard never reach us.
    connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
      if (state != Qt::ApplicationActive) releaseAll();
    });
  }
}

InputFeed::~InputFeed() {
  if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(this);
}

void InputFeed::releaseAll() {
  wheelEighths_ = 0;
  if (tv::TTVInputEngine* input = target_()) input->ReleaseAll();
}

bool InputFeed::eventFilter(QObject* watched, QEvent* event) {
  // Widgets receive the same event again from their window; count it once.
  if (!watched->isWindowType()) return false;
  tv::TTVInputEngine* input = target_();
  if (!input) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->isAutoRepeat()) break;
      if (const auto shortcut = shortcutOf(*key); shortcut && shortcuts_) {
        // A press that acted takes its release with it.
        bool& taken = shortcutTaken_[static_cast<std::size_t>(*shortcut)];
        // The callback is asked on the press only; the release reuses its answer.
        if (event->type() == QEvent::KeyPress) taken = shortcuts_(*shortcut);
        if (taken) {
          // Cleared on release, so a later release without a taken press reaches the engine.
          if (event->type() == QEvent::KeyRelease) taken = false;
          return true;
        }
      }
      const int code = directInputScanCode(key->key(), key->nativeScanCode());
      // Keys with no scan code (-1) are dropped.
      if (code > 0) input->OnKey(code, event->type() == QEvent::KeyPress);
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
      const int button = buttonNumber(static_cast<QMouseEvent*>(event)->button());
      if (button > 0) input->OnButton(button, event->type() == QEvent::MouseButtonPress);
      break;
    }
    case QEvent::Wheel: {
      wheelEighths_ += static_cast<QWheelEvent*>(event)->angleDelta().y();
      // Division keeps the sign: 200 gives 1 notch and keeps 80; -200 gives -1 and keeps -80.
      const int notches = wheelEighths_ / kWheelNotch;
      wheelEighths_ -= notches * kWheelNotch;
      if (notches != 0) input->OnWheel(notches);
      break;
    }
    default:
      break;
  }
  // Apart from a taken shortcut, every event goes on to its receiver; the feed only watches.
  return false;
}

}  // namespace vex
