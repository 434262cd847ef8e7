/*
 * Times each frame from a mark, set by the first frameStarted and then by every frameEnded, clamps
 * it or swaps in the fixed time, and adds it to game time.
 */
#include "game/engine/FrameClock.h"

#include <algorithm>
#include <cmath>

namespace vex::tv {

void FrameClock::frameStarted(Clock::time_point now) {
  if (!mark_) mark_ = now;
}

void FrameClock::frameEnded(Clock::time_point now) {
  if (fixedMs_) {
    frameTimeMs_ = *fixedMs_;
  } else {
    const auto elapsed = mark_ ? std::chrono::duration<float, std::milli>(now - *mark_).count() : 0.0f;
    frameTimeMs_ = std::clamp(elapsed, 0.0f, kLongestFrameMs);
  }
  mark_ = now;
  gameClockMs_ += frameTimeMs_;
}

void FrameClock::paused(Clock::time_point now) {
  if (!pausedAt_) pausedAt_ = now;
}

void FrameClock::resumed(Clock::time_point now) {
  if (!pausedAt_) return;
  // Moving the mark forward by the paused span keeps paused time out of the frame that was
  // running.
  if (mark_ && now > *pausedAt_) *mark_ += now - *pausedAt_;
  pausedAt_.reset();
}

void FrameClock::setFixed(std::optional<float> ms) {
  if (ms && !(std::isfinite(*ms) && *ms >= 0)) ms = 0.0f;
  fixedMs_ = ms;
}

}  // namespace vex::tv
