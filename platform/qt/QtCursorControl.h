#pragma once
// The counted pointer for the program's own windows: while the count is below
// zero every window of the program shows a blank pointer.

#include "platform/CursorControl.h"

namespace vex {

class QtCursorControl : public CursorControl {
 public:
  QtCursorControl() = default;
  ~QtCursorControl() override;
  QtCursorControl(const QtCursorControl&) = delete;
  QtCursorControl& operator=(const QtCursorControl&) = delete;

  int ShowCursor(bool show) override;
  void SetCursorPos(int x, int y) override;
  int count() const { return count_; }
  bool visible() const { return count_ >= 0; }

 private:
  int count_ = 0;
  bool blanked_ = false;  // our override cursor is installed
};

}  // namespace vex
