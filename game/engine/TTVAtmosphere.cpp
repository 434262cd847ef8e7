/*
 * Holds six sky-box face textures, an on/off switch and an optional walled-in box, and hands them
 * to the engine's renderer each time the sky is drawn; nothing is drawn while disabled or
 * headless.
 */
#include "game/engine/TTVAtmosphere.h"

#include "game/engine/Renderer.h"
#include "game/engine/SceneState.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"

namespace vex::tv {

TTVAtmosphere::TTVAtmosphere(TTVScene& scene) : scene_(scene) {}

void TTVAtmosphere::SetSkyBoxTextures(int front, int back, int left, int right, int top, int bottom) {
  const int faces[6] = {front, back, left, right, top, bottom};
  for (int i = 0; i < 6; ++i) faces_[i] = faces[i];
}

// The second argument is ignored; only the switch takes effect.
void TTVAtmosphere::EnableSkyBox(bool enable, bool) {
  enabled_ = enable;
}

void TTVAtmosphere::RenderSky() {
  if (!enabled_) return;
  Renderer* renderer = scene_.engine().renderer();
  if (!renderer) return;
  renderer->drawSky(scene_.state(),
                    {{faces_[0], faces_[1], faces_[2], faces_[3], faces_[4], faces_[5]}, walledIn_});
}

}  // namespace vex::tv
