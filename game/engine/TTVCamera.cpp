#include "game/engine/TTVCamera.h"

#include "game/engine/SceneState.h"

namespace vex::tv {

TTVCamera::TTVCamera(TTVScene& scene) : scene_(scene) {
  scene_.impl().eye = eye_;
  scene_.impl().target = target_;
}

void TTVCamera::SetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ) {
  eye_ = {eyeX, eyeY, eyeZ};
  target_ = {targetX, targetY, targetZ};
  scene_.impl().eye = eye_;
  scene_.impl().target = target_;
}

}  // namespace vex::tv
