/*
 * Returns the zombie model from the chain gun, shotgun and blaster entry points.
 */
#include "tools/artgen/models/ModelArt.h"
namespace vex::artgen {
ModelArt makeChainGun() {
  return makeZombie();
}
ModelArt makeShotgun() {
  return makeZombie();
}
ModelArt makeBlaster() {
  return makeZombie();
}
}  // namespace vex::artgen
