/*
 * Keeps the player's options in range and derives the window size, the HUD placement, the music
 * gain and scaled mouse motion from them. Most readers pass the options through clamped first.
 * MouseScaler keeps leftover hundredths of a count between calls, so each call builds on the one
 * before.
 */
#include "game/PlayerOptions.h"

#include <algorithm>
#include <cmath>

namespace vex {

PlayerOptions clamped(PlayerOptions o) {
  o.mouseSensitivity = std::clamp(o.mouseSensitivity, kLeastSensitivity, kMostSensitivity);
  o.musicVolume = std::clamp(o.musicVolume, kLeastVolume, kMostVolume);
  // Relies on kWindowScales rising: the last step not above the request wins, so 160 gives 150,
  // and 90 falls back to the first step, 100.
  int scale = kWindowScales.front();
  for (int step : kWindowScales)
    if (step <= o.windowScale) scale = step;
  o.windowScale = scale;
  return o;
}

WindowSize gameWindowSize(const PlayerOptions& options) {
  const int scale = clamped(options).windowScale;
  // Integer arithmetic truncates, so at 125 % the width is 1029 * 125 / 100 = 1286.
  return {kGameWindowWidth * scale / 100, kGameWindowHeight * scale / 100};
}

bool stripBesideGame(const ScreenRect& strip, const ScreenRect& game) {
  constexpr long long kNear = 64;
  // Sums are taken in long long so edges near the int limits cannot overflow.
  const long long stripBottom = static_cast<long long>(strip.top) + strip.height;
  const long long gap = static_cast<long long>(game.top) - stripBottom;
  const long long overlap = std::min(static_cast<long long>(strip.left) + strip.width,
                                     static_cast<long long>(game.left) + game.width) -
                            std::max<long long>(strip.left, game.left);
  // A gap of 0 to 64 pixels either way counts. A 400-wide strip overlapping the game by 200
  // passes, because 2 * 200 >= 400.
  return strip.width > 0 && -kNear <= gap && gap <= kNear && 2 * overlap >= strip.width;
}

bool hudOverGame(const PlayerOptions& options, bool stripBeside) {
  return options.fullScreen || !stripBeside;
}

float musicGain(const PlayerOptions& options) {
  // Mute is checked before the volume, so it wins at any volume; volume 50 gives a gain of 0.5.
  if (options.musicMuted) return 0.0f;
  return static_cast<float>(clamped(options).musicVolume) / 100.0f;
}

namespace {

// Whole counts of `hundredths`, the rest kept in it (rounding towards zero,
// so a motion and its opposite cancel).
std::int32_t takeWhole(std::int64_t& hundredths) {
  // C++ division truncates toward zero: 250 gives 2 and leaves 50, while -250 gives -2 and leaves
  // -50.
  const std::int64_t whole = hundredths / 100;
  hundredths -= whole * 100;
  constexpr std::int64_t limit = 1 << 24;
  // The count handed out is limited to plus or minus 2^24; anything beyond that is dropped, not
  // carried.
  return static_cast<std::int32_t>(std::clamp(whole, -limit, limit));
}

}  // namespace

MouseScaler::Motion MouseScaler::scale(const PlayerOptions& options, std::int32_t dx, std::int32_t dy) {
  const std::int64_t sensitivity = clamped(options).mouseSensitivity;
  // At sensitivity 150, a motion of 1 adds 150 hundredths, so 1 comes out and 50 is kept. The next
  // motion of 1 brings the carry to 200, so 2 come out.
  carryX_ += std::int64_t{dx} * sensitivity;
  carryY_ += std::int64_t{dy} * sensitivity * (options.invertMouseY ? -1 : 1);
  return {takeWhole(carryX_), takeWhole(carryY_)};
}

}  // namespace vex
