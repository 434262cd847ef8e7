#pragma once
// Levels no editor would make: random cell codes (valid and not), stairs,
// doors and triggers with any codes and places, every enemy flag, and play
// areas of the usual sizes as well as odd ones.

#include <cstdint>
#include <random>

#include "level/LevelData.h"

namespace vex::soak {

// The soak's one source of randomness; the same seed gives the same run.
class SoakRandom {
 public:
  explicit SoakRandom(std::uint64_t seed) : engine_(seed) {}
  // low <= r <= high; computed from the raw engine so it is the same everywhere.
  std::int32_t between(std::int32_t low, std::int32_t high);
  float between(float low, float high);
  bool chance(int percent) { return between(0, 99) < percent; }

 private:
  std::mt19937_64 engine_;
};

LevelData randomLevel(SoakRandom& random);

// A 20 x 20 level the editor could make, crowded with what makes the player's
// height matter: raised floors of every level in patches, all eight stairs,
// all four boxes, doors with their triggers and walls here and there, the
// start and finish in cells of their own.
LevelData crowdedLevel(SoakRandom& random);

}  // namespace vex::soak
