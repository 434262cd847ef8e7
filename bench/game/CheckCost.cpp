/*
 * Times the level check and fingerprints its answers. The median helper runs checkLevel five times
 * on one level. The random helpers rebuild the crowded level of each consecutive seed and check it
 * once, either keeping the mean and worst time or printing one line per seed. Each printed line
 * carries a digest folded over the result's fields in a fixed order, so two builds can be compared
 * line by line.
 */
#include "CheckCost.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "RandomLevel.h"
#include "game/check/LevelCheck.h"

namespace vex::bench {

namespace {

// FNV-1a over the bytes of a value.
template <typename T>
void mix(std::uint64_t& digest, const T& value) {
  // Folds in all sizeof(T) bytes of the value as it sits in memory, one byte at a time.
  const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    digest ^= bytes[i];
    digest *= 0x100000001b3ull;
  }
}

std::uint64_t digestOf(const check::CheckResult& result) {
  std::uint64_t digest = 0xcbf29ce484222325ull;
  mix(digest, result.finish);
  for (const check::Finding& f : result.findings) {
    mix(digest, f.kind);
    mix(digest, f.cell.row);
    mix(digest, f.cell.column);
    mix(digest, f.slot);
  }
  // One byte per cell, so a reachable set of a different size also changes the digest.
  for (const bool cell : result.reachableCells) mix(digest, cell);
  for (const check::RoutePoint& p : result.route) {
    mix(digest, p.x);
    mix(digest, p.z);
    mix(digest, p.waitFrames);
  }
  mix(digest, result.placesExplored);
  return digest;
}

// The level argument is built by the caller before this runs, so only checkLevel and the
// assignment are timed.
double millisecondsOf(const LevelData& level, const DataFiles& files, check::CheckResult& result) {
  const auto began = std::chrono::steady_clock::now();
  result = check::checkLevel(level, files);
  const auto ended = std::chrono::steady_clock::now();
  return std::chrono::duration<double, std::milli>(ended - began).count();
}

}  // namespace

std::optional<double> medianMillisecondsOfLevelCheck(const LevelData& level, const DataFiles& files) {
  constexpr int kRuns = 5;
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    check::CheckResult result;
    ms.push_back(millisecondsOf(level, files, result));
    // A check that explored no places but still reports a finish is taken as unmeasurable, and no
    // figure is given.
    if (result.placesExplored == 0 && result.finish != check::FinishState::Missing) return std::nullopt;
  }
  std::sort(ms.begin(), ms.end());
  // With five sorted runs this is ms[2], the third fastest.
  return ms[ms.size() / 2];
}

LevelData crowdedLevelOfSeed(std::uint64_t seed) {
  soak::SoakRandom random(seed);
  return soak::crowdedLevel(random);
}

RandomCheckCost millisecondsOfRandomLevelChecks(std::uint64_t first, int count, const DataFiles& files) {
  RandomCheckCost cost;
  double total = 0;
  // With count 0 the mean, worst time and worst seed all stay 0.
  for (int i = 0; i < count; ++i) {
    const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
    check::CheckResult result;
    const double ms = millisecondsOf(crowdedLevelOfSeed(seed), files, result);
    total += ms;
    // Strictly greater, so on a tie the earlier seed stays the worst.
    if (ms > cost.worstMs) {
      cost.worstMs = ms;
      cost.worstSeed = seed;
    }
  }
  if (count > 0) cost.meanMs = total / count;
  return cost;
}

void printRandomLevelChecks(std::uint64_t first, int count, const DataFiles& files) {
  for (int i = 0; i < count; ++i) {
    const std::uint64_t seed = first + static_cast<std::uint64_t>(i);
    check::CheckResult result;
    const double ms = millisecondsOf(crowdedLevelOfSeed(seed), files, result);
    std::printf("seed %llu: %.1f ms, %zu places, digest %016llx\n", static_cast<unsigned long long>(seed), ms,
                result.placesExplored, static_cast<unsigned long long>(digestOf(result)));
    // Flushed per line, so the lines already printed survive if a later check is stopped.
    std::fflush(stdout);
  }
}

}  // namespace vex::bench
