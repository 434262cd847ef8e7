#pragma once
// The launcher's media player as the game uses it: close whatever is open,
// name a file, open it, play it once. The launcher shows Open's error; tests
// put a recording player in its place.

#include <optional>
#include <string>

namespace vex {

class MusicPlayer {
 public:
  virtual ~MusicPlayer() = default;
  virtual void Close() = 0;
  virtual void SetFileName(const std::string& gamePath) = 0;
  // Nothing when the file is ready to play, else the reason it is not
  // ("file not found", "Invalid data found when processing input", ...).
  virtual std::optional<std::string> Open() = 0;
  virtual void Play() = 0;  // once, no repeat; does nothing unless opened
  // The game paused: the music stops where it is, and goes on from there.
  virtual void SetPaused(bool /*paused*/) {}
  // 0 silent to 1 as the file holds it; kept for every later piece.
  virtual void SetVolume(float /*gain*/) {}
};

}  // namespace vex
