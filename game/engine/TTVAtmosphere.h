#pragma once
// The sky box: six pictures on a cube around the eye, drawn behind everything.

namespace vex::tv {

class TTVScene;

class TTVAtmosphere {
 public:
  explicit TTVAtmosphere(TTVScene& scene);
  void SetSkyBoxTextures(int front, int back, int left, int right, int top, int bottom);
  void EnableSkyBox(bool, bool);
  void RenderSky();

 private:
  TTVScene& scene_;
  int faces_[6] = {-1, -1, -1, -1, -1, -1};
  bool enabled_ = false;
};

}  // namespace vex::tv
