#pragma once
// What the level check costs on a level, and on a fixed set of crowded random levels.

#include <cstdint>
#include <optional>
#include <string>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::bench {

// Milliseconds of one whole level check (building the world included), the
// median of a few runs.
std::optional<double> medianMillisecondsOfLevelCheck(const LevelData& level, const DataFiles& files);

// One check of each of the crowded random levels of seeds first..first+count-1
// (soak::crowdedLevel of a generator seeded with the seed).
struct RandomCheckCost {
  double meanMs = 0;
  double worstMs = 0;
  std::uint64_t worstSeed = 0;
};
RandomCheckCost millisecondsOfRandomLevelChecks(std::uint64_t first, int count, const DataFiles& files);

// The crowded random level of a seed.
LevelData crowdedLevelOfSeed(std::uint64_t seed);

// One line per level: its seed, milliseconds, and a digest of everything the
// check answered (finish, findings, reachable cells, route, places explored),
// for comparing two builds of the check.
void printRandomLevelChecks(std::uint64_t first, int count, const DataFiles& files);

}  // namespace vex::bench
