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

}  // namespace vex::soak
