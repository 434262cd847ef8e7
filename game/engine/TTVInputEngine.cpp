/*
 * Keeps the current key and button states plus tap flags set on each press, so a press released
 * before the frame polls still reads as held; FramePolled clears the taps after each frame's
 * reads. Mouse motion accumulates until ReadMouse consumes it, while the wheel count is never
 * reset.
 */
#include "game/engine/TTVInputEngine.h"

namespace vex::tv {

TTVInputEngine::TTVInputEngine(TTVEngine&) {}

bool TTVInputEngine::IsKeyDown(int scanCode) const {
  if (scanCode < 0 || scanCode >= static_cast<int>(keys_.size())) return false;
  const auto k = static_cast<std::size_t>(scanCode);
  return keys_[k] || tappedKeys_[k];
}

void TTVInputEngine::ReadMouse(int& dx, int& dy, bool& button1, bool& button2, bool& button3, int& wheel) {
  dx = dx_;
  dy = dy_;
  // Motion is consumed by each read; the wheel stays a running total.
  dx_ = dy_ = 0;
  button1 = buttons_[0] || tappedButtons_[0];
  button2 = buttons_[1] || tappedButtons_[1];
  button3 = buttons_[2] || tappedButtons_[2];
  wheel = wheel_;
}

void TTVInputEngine::OnKey(int scanCode, bool down) {
  if (scanCode < 0 || scanCode >= static_cast<int>(keys_.size())) return;
  const auto k = static_cast<std::size_t>(scanCode);
  keys_[k] = down;
  if (down) tappedKeys_[k] = true;
}

void TTVInputEngine::OnMouseMotion(int dx, int dy) {
  // Saturate rather than overflow when nobody reads the mouse for a long time.
  const auto add = [](int total, int step) {
    const long long sum = static_cast<long long>(total) + step;
    // Clamps each accumulated axis to plus or minus 2^24: 16,777,000 plus 1,000 gives 16,777,216.
    constexpr long long limit = 1 << 24;
    return static_cast<int>(sum > limit ? limit : sum < -limit ? -limit : sum);
  };
  dx_ = add(dx_, dx);
  dy_ = add(dy_, dy);
}

void TTVInputEngine::OnButton(int button, bool down) {
  // Buttons are numbered 1..3 and stored at 0..2; any other number is ignored.
  if (button < 1 || button > 3) return;
  const auto b = static_cast<std::size_t>(button - 1);
  buttons_[b] = down;
  if (down) tappedButtons_[b] = true;
}

void TTVInputEngine::OnWheel(int notches) {
  const long long sum = static_cast<long long>(wheel_) + notches;
  constexpr long long limit = 1 << 30;
  wheel_ = static_cast<int>(sum > limit ? limit : sum < -limit ? -limit : sum);
}

void TTVInputEngine::ReleaseAll() {
  keys_.fill(false);
  buttons_.fill(false);
  FramePolled();
}

void TTVInputEngine::FramePolled() {
  tappedKeys_.fill(false);
  tappedButtons_.fill(false);
}

}  // namespace vex::tv
