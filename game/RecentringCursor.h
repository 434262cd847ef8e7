#pragma once
// The pointer as the game window hands it to its game: every request goes to
// the program's pointer, and a move is reported to the window, which measures
// mouse motion from the last place the pointer was put.

#include <functional>

#include "platform/CursorControl.h"

namespace vex {

class RecentringCursor : public CursorControl {
 public:
  RecentringCursor(CursorControl& pointer, std::function<void()> moved)
      : pointer_(pointer), moved_(std::move(moved)) {}
  int ShowCursor(bool show) override { return pointer_.ShowCursor(show); }
  void SetCursorPos(int x, int y) override {
    pointer_.SetCursorPos(x, y);
    if (moved_) moved_();
  }

 private:
  CursorControl& pointer_;
  std::function<void()> moved_;
};

}  // namespace vex
