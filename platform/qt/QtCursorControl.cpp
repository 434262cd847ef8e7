#include "platform/qt/QtCursorControl.h"

#include <QCursor>
#include <QGuiApplication>

namespace vex {

QtCursorControl::~QtCursorControl() {
  if (blanked_ && QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
}

int QtCursorControl::ShowCursor(bool show) {
  count_ += show ? 1 : -1;
  // Only a change of visibility touches Qt, so the override stack holds at
  // most one cursor of ours however unbalanced the requests are.
  const bool blank = count_ < 0;
  if (blank != blanked_) {
    if (blank)
      QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    else
      QGuiApplication::restoreOverrideCursor();
    blanked_ = blank;
  }
  return count_;
}

void QtCursorControl::SetCursorPos(int x, int y) {
  QCursor::setPos(x, y);
}

}  // namespace vex
