#pragma once
// The scene's camera: where the eye is and what it looks at. Setting it moves
// the view every renderer draws the scene from.

#include "game/engine/EngineTypes.h"

namespace vex::tv {

class TTVScene;

class TTVCamera {
 public:
  explicit TTVCamera(TTVScene& scene);
  void SetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ);
  Vec3 Eye() const { return eye_; }
  Vec3 Target() const { return target_; }

 private:
  TTVScene& scene_;
  Vec3 eye_, target_{1, 0, 0};
};

}  // namespace vex::tv
