#pragma once
// Which key frames of a model an actor shows at a given moment of game time.
// Plays one animation (a run of key frames) looping, interpolating linearly
// between neighbours, the last frame blending back into the first.

#include "game/engine/Md2Model.h"

namespace vex::tv {

struct KeyBlend {
  int from = 0, to = 0;  // key frames
  float weight = 0;      // 0 shows `from`, 1 would show `to`
};

class AnimationPlayer {
 public:
  // Any number is accepted; one the model lacks shows key frame 0.
  void select(int number, double clockMs);
  int number() const { return number_; }
  void start(float keyFramesPerSecond, double clockMs);
  void halt(double clockMs);
  bool playing() const { return playing_; }

  KeyBlend blend(const Md2Model* model, double clockMs) const;
  // The interpolated global key frame, e.g. 12.5 between frames 12 and 13.
  float frame(const Md2Model* model, double clockMs) const;

 private:
  double phase(double clockMs) const;  // key frames since the animation started

  int number_ = 0;
  bool playing_ = false;
  float speed_ = 0;
  double startMs_ = 0;
  double heldPhase_ = 0;
};

}  // namespace vex::tv
