/*
 * Keeps the eye and target both in the camera and in the scene state, writing them through on
 * construction and on every SetCamera so renderers reading the state see the current view.
 */
#include "game/engine/TTVCamera.h"

#include "game/engine/SceneState.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {

TTVCamera::TTVCamera(TTVScene& scene) : scene_(scene) {
  scene_.state().camera.eye = eye_;
  scene_.state().camera.target = target_;
}

void TTVCamera::SetCamera(float eyeX, float eyeY, float eyeZ, float targetX, float targetY, float targetZ) {
  eye_ = {eyeX, eyeY, eyeZ};
  target_ = {targetX, targetY, targetZ};
  scene_.state().camera.eye = eye_;
  scene_.state().camera.target = target_;
}

}  // namespace vex::tv
