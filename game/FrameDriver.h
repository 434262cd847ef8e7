#pragma once
// What replays and recordings hook into the frame: a driver sees every frame
// start (so it can set the frame time and feed input before anything moves)
// and the input that the player step read.

#include <optional>

#include "game/Demo.h"

namespace vex {

class GameSession;

class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  // First thing of every game frame, before the enemies move.
  virtual void frameStarts(GameSession&) {}
  // True while the driver feeds the input: its mouse motion is taken even
  // when no window of the program is active.
  virtual bool feedsInput() const { return false; }
  // The frame time the player step takes this frame instead of the engine's
  // (which tells the length of the previous frame): a replay gives each
  // frame the time its demo line says.
  virtual std::optional<float> frameTime() const { return std::nullopt; }
  // The frame time and input the player step read this frame.
  virtual void inputRead(const GameSession&, const DemoFrame&) {}
  // The player step of this frame is done (the frame's state is final).
  virtual void inputDone(const GameSession&) {}
};

}  // namespace vex
