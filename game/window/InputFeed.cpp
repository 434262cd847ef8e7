#include "game/window/InputFeed.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include "game/window/QtScanCodes.h"

namespace vex {

namespace {

constexpr int kWheelNotch = 120;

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
      const int code = directInputScanCode(key->key(), key->nativeScanCode());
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
      const int notches = wheelEighths_ / kWheelNotch;
      wheelEighths_ -= notches * kWheelNotch;
      if (notches != 0) input->OnWheel(notches);
      break;
    }
    default:
      break;
  }
  return false;
}

}  // namespace vex
