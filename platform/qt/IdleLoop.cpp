#include "platform/qt/IdleLoop.h"

namespace vex {

IdleLoop::IdleLoop(QObject* parent) : QObject(parent) {
  // A zero-interval timer fires when the queue is empty: Qt's idle.
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &IdleLoop::RunOnce);
}

void IdleLoop::SetHandler(Handler handler) {
  handler_ = std::move(handler);
  if (handler_)
    timer_.start();
  else
    timer_.stop();
}

void IdleLoop::RunOnce() {
  if (!handler_) return;
  bool done = true;
  Handler current = handler_;  // the handler may replace itself
  current(done);
  // A handler that leaves done set waits for the next message: slow the timer
  // so an end screen does not spin the processor.
  if (handler_) timer_.setInterval(done ? 50 : 0);
}

}  // namespace vex
