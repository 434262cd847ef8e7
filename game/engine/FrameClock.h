#pragma once
// Frame durations and game time. A frame lasts from one PresentFrame to the
// next (the first from its ClearFrame), on a steady clock; replays fix it.

#include <chrono>
#include <optional>

namespace vex::tv {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  // A stall (loading, a dragged window) counts as at most this long, so the
  // player does not leap through walls in the frame after it.
  static constexpr float kLongestFrameMs = 250;

  void frameStarted(Clock::time_point now);
  void frameEnded(Clock::time_point now);
  void setFixed(std::optional<float> ms);
  // A paused game: the time between the two calls belongs to no frame, so
  // the frame running when the game paused goes on as if no time had passed.
  void paused(Clock::time_point now);
  void resumed(Clock::time_point now);

  float frameTime() const { return frameTimeMs_; }
  double gameClock() const { return gameClockMs_; }

 private:
  std::optional<Clock::time_point> mark_;
  std::optional<float> fixedMs_;
  std::optional<Clock::time_point> pausedAt_;
  float frameTimeMs_ = 0;
  double gameClockMs_ = 0;
};

}  // namespace vex::tv
