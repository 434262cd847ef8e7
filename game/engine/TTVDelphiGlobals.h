#pragma once
// Engine-wide look-ups the game makes by name: textures by the name they were
// loaded under, whatever the letter case.

#include <string_view>

namespace vex::tv {

class TTVScene;

class TTVDelphiGlobals {
 public:
  explicit TTVDelphiGlobals(TTVScene& scene);
  // Index of the texture loaded under this name, whatever its letter case;
  // -1 when none was loaded (drawn as the placeholder).
  int TextureIndex(std::string_view name) const;
  void GlobalsTick(bool) {}

 private:
  TTVScene& scene_;
};

}  // namespace vex::tv
