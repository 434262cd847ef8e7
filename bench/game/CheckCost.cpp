#include "CheckCost.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/check/LevelCheck.h"

namespace vex::bench {

std::optional<double> medianMillisecondsOfLevelCheck(const LevelData& level, const DataFiles& files) {
  constexpr int kRuns = 5;
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    const auto began = std::chrono::steady_clock::now();
    const check::CheckResult result = check::checkLevel(level, files);
    const auto ended = std::chrono::steady_clock::now();
    if (result.placesExplored == 0 && result.finish != check::FinishState::Missing) return std::nullopt;
    ms.push_back(std::chrono::duration<double, std::milli>(ended - began).count());
  }
  std::sort(ms.begin(), ms.end());
  return ms[ms.size() / 2];
}

}  // namespace vex::bench
