#pragma once
// The application's idle event: the installed handler runs whenever the
// event queue is empty. A handler that sets `done` to false asks to be
// called again at once; one that leaves it true waits for the next message.

#include <functional>

#include <QObject>
#include <QTimer>

namespace vex {

class IdleLoop : public QObject {
  Q_OBJECT
 public:
  using Handler = std::function<void(bool& done)>;

  explicit IdleLoop(QObject* parent = nullptr);
  // Replaces the handler; an empty handler stops idle processing.
  void SetHandler(Handler handler);
  bool HasHandler() const { return static_cast<bool>(handler_); }
  // One idle pass, as the event loop would run it (tests call this directly).
  void RunOnce();

 private:
  Handler handler_;
  QTimer timer_;
};

}  // namespace vex
