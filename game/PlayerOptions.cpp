#include "game/PlayerOptions.h"

#include <algorithm>
#include <cmath>

namespace vex {

PlayerOptions clamped(PlayerOptions o) {
  o.mouseSensitivity = std::clamp(o.mouseSensitivity, kLeastSensitivity, kMostSensitivity);
  o.musicVolume = std::clamp(o.musicVolume, kLeastVolume, kMostVolume);
  int scale = kWindowScales.front();
  for (int step : kWindowScales)
    if (step <= o.windowScale) scale = step;
  o.windowScale = scale;
  return o;
}

WindowSize gameWindowSize(const PlayerOptions& options) {
  const int scale = clamped(options).windowScale;
  return {kGameWindowWidth * scale / 100, kGameWindowHeight * scale / 100};
}

bool hudOverGame(const PlayerOptions& options) {
  return options.fullScreen || clamped(options).windowScale != 100;
}

float musicGain(const PlayerOptions& options) {
  if (options.musicMuted) return 0.0f;
  return static_cast<float>(clamped(options).musicVolume) / 100.0f;
}

namespace {

// Whole counts of `hundredths`, the rest kept in it (rounding towards zero,
// so a motion and its opposite cancel).
std::int32_t takeWhole(std::int64_t& hundredths) {
  const std::int64_t whole = hundredths / 100;
  hundredths -= whole * 100;
  constexpr std::int64_t limit = 1 << 24;
  return static_cast<std::int32_t>(std::clamp(whole, -limit, limit));
}

}  // namespace

MouseScaler::Motion MouseScaler::scale(const PlayerOptions& options, std::int32_t dx, std::int32_t dy) {
  const std::int64_t sensitivity = clamped(options).mouseSensitivity;
  carryX_ += std::int64_t{dx} * sensitivity;
  carryY_ += std::int64_t{dy} * sensitivity * (options.invertMouseY ? -1 : 1);
  return {takeWhole(carryX_), takeWhole(carryY_)};
}

}  // namespace vex
