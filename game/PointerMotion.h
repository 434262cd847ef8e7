#pragma once
// Mouse motion measured from the pointer's position. The game puts the
// pointer back in the middle of its window every frame; motion the pointer
// made since the last look and before it was put is kept for the next look,
// and the reference after a put is the place it was put, not a second look
// (which would swallow whatever the mouse did in between).

namespace vex {

struct PointerPoint {
  int x = 0, y = 0;
};

class PointerMotion {
 public:
  // Measuring starts here; nothing is pending.
  void reset(PointerPoint now) {
    reference_ = now;
    pending_ = {};
  }
  // The pointer stands at `now`: the motion since the last look.
  PointerPoint look(PointerPoint now) {
    const PointerPoint delta{now.x - reference_.x + pending_.x, now.y - reference_.y + pending_.y};
    reset(now);
    return delta;
  }
  // The pointer stands at `now` and is about to be put at `to`.
  void put(PointerPoint now, PointerPoint to) {
    pending_.x += now.x - reference_.x;
    pending_.y += now.y - reference_.y;
    reference_ = to;
  }

 private:
  PointerPoint reference_;
  PointerPoint pending_;
};

}  // namespace vex
