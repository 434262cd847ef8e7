#pragma once
// The sky box: six pictures on a cube around the eye, drawn behind everything.

#include <optional>

#include "game/engine/SkyWindow.h"

namespace vex::tv {

class TTVScene;

class TTVAtmosphere {
 public:
  explicit TTVAtmosphere(TTVScene& scene);
  void SetSkyBoxTextures(int front, int back, int left, int right, int top, int bottom);
  void EnableSkyBox(bool, bool);
  // The level's ground and walls close `box` on every side but the top, so
  // the sky shows only through its opening; the renderer draws no more of it.
  void SetWalledIn(const WalledIn& box) { walledIn_ = box; }
  void RenderSky();

 private:
  TTVScene& scene_;
  int faces_[6] = {-1, -1, -1, -1, -1, -1};
  bool enabled_ = false;
  std::optional<WalledIn> walledIn_;
};

}  // namespace vex::tv
