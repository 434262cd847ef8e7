#pragma once
// The player's options: mouse sensitivity, inverted mouse, music volume and
// mute, window scale and full screen. Their ranges, their defaults (which are
// the game as it always played: a demo recorded with them replays the same)
// and what they do to mouse motion, the music and the window. Stored by the
// options dialog; every value read from there passes through `clamped`.

#include <array>
#include <cstdint>

namespace vex {

struct PlayerOptions {
  int mouseSensitivity = 100;  // percent of the mouse's own motion
  bool invertMouseY = false;   // mouse forward looks down
  int musicVolume = 100;       // percent
  bool musicMuted = false;
  int windowScale = 100;  // percent of the game window's 1029 x 587
  bool fullScreen = false;
  friend bool operator==(const PlayerOptions&, const PlayerOptions&) = default;
};

inline constexpr int kLeastSensitivity = 10;
inline constexpr int kMostSensitivity = 400;
inline constexpr int kLeastVolume = 0;
inline constexpr int kMostVolume = 100;
// The window scales in steps; 100 % is the game window as it always was.
inline constexpr std::array<int, 5> kWindowScales{100, 125, 150, 175, 200};
inline constexpr int kGameWindowWidth = 1029;
inline constexpr int kGameWindowHeight = 587;

// Every value within its range; a scale between steps goes to the nearest
// step below it (or the smallest).
PlayerOptions clamped(PlayerOptions options);

// The game window's client size at the options' scale (full screen aside).
struct WindowSize {
  int width = kGameWindowWidth;
  int height = kGameWindowHeight;
};
WindowSize gameWindowSize(const PlayerOptions& options);

// Outer bounds of a window on the screen, in pixels.
struct ScreenRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// The launcher's strip is beside the game when its lower edge lies within 64
// pixels of the game window's upper edge and the two overlap across at least
// half the strip's width (as the game window stands under it at every scale
// until someone moves one of them).
bool stripBesideGame(const ScreenRect& strip, const ScreenRect& game);

// True when the health bar, ammunition bar and score are drawn over the game
// view: in full screen, and whenever the launcher's strip is not beside it.
bool hudOverGame(const PlayerOptions& options, bool stripBeside);

// The music's gain, 0 to 1.
float musicGain(const PlayerOptions& options);

// Mouse motion as the player step takes it: scaled by the sensitivity, the
// vertical turned round when inverted. Whole counts come out; what a scale
// leaves over is carried into the next motion, so slow moves are not lost.
// Defaults pass motion through unchanged.
class MouseScaler {
 public:
  struct Motion {
    std::int32_t dx = 0, dy = 0;
    friend bool operator==(const Motion&, const Motion&) = default;
  };
  Motion scale(const PlayerOptions& options, std::int32_t dx, std::int32_t dy);

 private:
  std::int64_t carryX_ = 0, carryY_ = 0;  // hundredths of a count
};

}  // namespace vex
