#pragma once
// The pointer as the game window hands it to its game: every request goes to
// the program's pointer, and a move is announced to the window first, which
// measures mouse motion from the last place the pointer was put.

#include <functional>

#include "platform/CursorControl.h"

namespace vex {

class RecentringCursor : public CursorControl {
 public:
  // `moving(x, y)` runs just before the pointer is put at (x, y).
  RecentringCursor(CursorControl& pointer, std::function<void(int, int)> moving)
      : pointer_(pointer), moving_(std::move(moving)) {}
  int ShowCursor(bool show) override { return pointer_.ShowCursor(show); }
  void SetCursorPos(int x, int y) override {
    if (moving_) moving_(x, y);
    pointer_.SetCursorPos(x, y);
  }

 private:
  CursorControl& pointer_;
  std::function<void(int, int)> moving_;
};

}  // namespace vex
