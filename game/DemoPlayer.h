#pragma once
// Recording and replaying games. A recorder writes every frame's time and the
// input the player step read; a feeder gives every frame its time and input
// from a demo, so the same states follow on every run.

#include <cstddef>
#include <deque>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "game/Demo.h"
#include "game/FrameDriver.h"
#include "game/GameSession.h"

namespace vex {

// Appends one demo line per frame to `out`, flushed, so a game that ends
// abruptly keeps what was played. Writes the header at once.
class DemoRecorder : public FrameDriver {
 public:
  explicit DemoRecorder(std::ostream& out);
  void inputRead(const GameSession& session, const DemoFrame& frame) override;
  std::size_t frames() const { return frames_; }

 private:
  std::ostream& out_;
  std::size_t frames_ = 0;
};

// Feeds a demo frame by frame: the held keys, mouse motion, first button and
// wheel to the input engine, and each line's frame time to the player step.
// The engine's clock ends every frame with the next line's time, since a
// recording read in each frame the length of the frame before: so the
// animations keep the recorded time too.
// With a state stream it writes one JSON line per frame after the player step.
class DemoFeeder : public FrameDriver {
 public:
  explicit DemoFeeder(std::vector<DemoFrame> frames = {}, std::ostream* stateOut = nullptr);
  void append(const DemoFrame& frame) { frames_.push_back(frame); }
  void setStateOut(std::ostream* stateOut) { stateOut_ = stateOut; }
  void frameStarts(GameSession& session) override;
  bool feedsInput() const override { return true; }
  std::optional<float> frameTime() const override { return current_; }
  void inputDone(const GameSession& session) override;
  bool finished() const { return frames_.empty(); }
  std::size_t framesFed() const { return fed_; }

 private:
  // Only the frames still to come: a game fed frame by frame for hours holds
  // one at a time.
  std::deque<DemoFrame> frames_;
  std::size_t fed_ = 0;
  std::ostream* stateOut_;
  DemoFrame held_;  // what the input engine holds now
  std::optional<float> current_;
};

}  // namespace vex
