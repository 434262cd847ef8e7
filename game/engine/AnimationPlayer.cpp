/*
 * Keeps the clock state of one looping animation and turns a game time into two neighbouring key
 * frames and a weight. select and start reset the start time and the held phase. halt freezes the
 * phase, so later calls give the same pose. blend wraps the phase into the animation's run of
 * frames, and frame adds the weight to the first of the two.
 */
#include "game/engine/AnimationPlayer.h"

#include <cmath>

namespace vex::tv {

void AnimationPlayer::select(int number, double clockMs) {
  number_ = number;
  // A new animation begins at its first frame, still running if one was.
  startMs_ = clockMs;
  heldPhase_ = 0;
}

void AnimationPlayer::start(float keyFramesPerSecond, double clockMs) {
  // An infinite or NaN speed becomes 0, which holds the animation at its first frame.
  speed_ = std::isfinite(keyFramesPerSecond) ? keyFramesPerSecond : 0.0f;
  startMs_ = clockMs;
  heldPhase_ = 0;
  playing_ = true;
}

void AnimationPlayer::halt(double clockMs) {
  // A second halt keeps the phase stored by the first.
  if (!playing_) return;
  heldPhase_ = phase(clockMs);
  playing_ = false;
}

double AnimationPlayer::phase(double clockMs) const {
  if (!playing_) return heldPhase_;
  return (clockMs - startMs_) / 1000.0 * speed_;
}

KeyBlend AnimationPlayer::blend(const Md2Model* model, double clockMs) const {
  // An unknown number gives the default blend: key frame 0, weight 0.
  if (!model || number_ < 0 || number_ >= static_cast<int>(model->animations.size())) return {};
  const Md2Model::Animation& a = model->animations[static_cast<std::size_t>(number_)];
  const int count = a.last - a.first + 1;
  // Example: frames 40..45 give count 6, so phase 13.25 becomes 1.25, from 41 to 42 with weight
  // 0.25; p = 5.5 blends 45 back to 40.
  double p = std::fmod(phase(clockMs), double(count));
  if (!std::isfinite(p)) p = 0;
  // A clock before the start gives a negative phase, which this wraps into 0..count.
  if (p < 0) p += count;
  int step = static_cast<int>(std::floor(p));
  if (step >= count) step = count - 1;  // fmod rounding at the very end
  KeyBlend out;
  out.from = a.first + step;
  out.to = step + 1 < count ? out.from + 1 : a.first;
  out.weight = static_cast<float>(p - step);
  return out;
}

float AnimationPlayer::frame(const Md2Model* model, double clockMs) const {
  const KeyBlend b = blend(model, clockMs);
  return static_cast<float>(b.from) + b.weight;
}

}  // namespace vex::tv
