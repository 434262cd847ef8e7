#pragma once
// The pointer as the windows use it: counted show and hide requests (the
// pointer shows while shows have caught up with hides) and moving it.

namespace vex {

class CursorControl {
 public:
  virtual ~CursorControl() = default;
  // Returns the display count after the request; the pointer shows while it is >= 0.
  virtual int ShowCursor(bool show) = 0;
  virtual void SetCursorPos(int x, int y) = 0;  // screen pixels
};

// Counting without a screen; the Qt implementation builds on it.
class CountingCursor : public CursorControl {
 public:
  int ShowCursor(bool show) override { return show ? ++count_ : --count_; }
  void SetCursorPos(int x, int y) override {
    lastX_ = x;
    lastY_ = y;
  }
  int count() const { return count_; }
  bool visible() const { return count_ >= 0; }
  int lastX() const { return lastX_; }
  int lastY() const { return lastY_; }

 private:
  int count_ = 0;
  int lastX_ = 0, lastY_ = 0;
};

}  // namespace vex
