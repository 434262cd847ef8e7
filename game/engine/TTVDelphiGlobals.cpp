/*
 * Forwards texture name look-ups to the scene, which searches its registry without regard to
 * letter case.
 */
#include "game/engine/TTVDelphiGlobals.h"

#include "game/engine/TTVScene.h"

namespace vex::tv {

TTVDelphiGlobals::TTVDelphiGlobals(TTVScene& scene) : scene_(scene) {}

int TTVDelphiGlobals::TextureIndex(std::string_view name) const {
  return scene_.TextureIndexOf(name);
}

}  // namespace vex::tv
