#include "game/DemoPlayer.h"

#include "game/FrameState.h"

namespace vex {

// --- recording ------------------------------------------------------------------

DemoRecorder::DemoRecorder(std::ostream& out) : out_(out) {
  out_ << kDemoHeader << '\n';
  out_.flush();
}

void DemoRecorder::inputRead(const GameSession&, const DemoFrame& frame) {
  out_ << writeDemoLine(frame) << '\n';
  out_.flush();
  ++frames_;
}

// --- replaying ----------------------------------------------------------------------

DemoFeeder::DemoFeeder(std::vector<DemoFrame> frames, std::ostream* stateOut)
    : frames_(frames.begin(), frames.end()), stateOut_(stateOut) {}

// Only changes are fed: the input engine keeps keys and the button held
// between frames, and the wheel as a running count.
void DemoFeeder::frameStarts(GameSession& session) {
  if (finished()) {
    // Past the demo's end the game goes on with the window's own input:
    // nothing the demo held stays held.
    if (current_) session.inputEngine->ReleaseAll();
    current_.reset();
    return;
  }
  const DemoFrame frame = frames_.front();
  frames_.pop_front();
  ++fed_;
  current_ = frame.frameTime;
  session.engine->SetFixedFrameTime(frames_.empty() ? frame.frameTime : frames_.front().frameTime);
  tv::TTVInputEngine& in = *session.inputEngine;
  for (std::size_t code = 0; code < frame.keys.size(); ++code) {
    if (frame.keys.test(code) != held_.keys.test(code))
      in.OnKey(static_cast<int>(code), frame.keys.test(code));
  }
  in.OnMouseMotion(frame.mouseDX, frame.mouseDY);
  if (frame.button1 != held_.button1) in.OnButton(1, frame.button1);
  if (frame.wheel != held_.wheel) in.OnWheel(frame.wheel - held_.wheel);
  held_ = frame;
}

void DemoFeeder::inputDone(const GameSession& session) {
  if (stateOut_ == nullptr) return;
  // Flushed every frame: a replay that is closed or killed keeps every frame it played.
  *stateOut_ << frameStateJson(session, fed_) << '\n' << std::flush;
}

}  // namespace vex
