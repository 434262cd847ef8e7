/*
 * Decides where a player can stand by casting short probe segments from an eye point to that point
 * plus each offset in kPlayerProbeOffsets against the level scene. probesMeetLevelAt stops at the
 * first probe that hits and leaves that contact in `hit`. anyProbeMeetsLevelAt sends every probe
 * end to the scene in one call. stepCrossesLevel runs probesMeetLevelAt at points along a long
 * step. stairEyeHeightAt reads the level's stair slots on their own.
 */
#include "game/PlayerMotion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/GameplayTables.h"

namespace vex {

bool probesMeetLevelAt(tv::TTVScene& scene, tv::HitInfo& hit, const Vec3& origin) {
  for (const Vec3& d : kPlayerProbeOffsets) {
    const Vec3 end{origin.x + d.x, origin.y + d.y, origin.z + d.z};
    // Stops at the first probe that hits, so `hit` describes that probe only; when none hits, the
    // function returns false.
    if (scene.SceneHitTest(origin, end, hit, 1, 3, false)) return true;
  }
  return false;
}

bool anyProbeMeetsLevelAt(tv::TTVScene& scene, const Vec3& origin) {
  std::array<Vec3, kPlayerProbeOffsets.size()> ends;
  for (std::size_t i = 0; i < ends.size(); ++i) {
    const Vec3& d = kPlayerProbeOffsets[i];
    ends[i] = Vec3{origin.x + d.x, origin.y + d.y, origin.z + d.z};
  }
  return scene.AnySegmentHits(origin, ends);
}

bool stepCrossesLevel(tv::TTVScene& scene, tv::HitInfo& hit, const Vec3& from, const Vec3& to) {
  constexpr double kProbeReach = 10;
  constexpr double kMostPieces = 1000;  // a frame is at most 250 ms: 15 pieces
  const double dx = double{to.x} - from.x;
  const double dz = double{to.z} - from.z;
  const double length = std::hypot(dx, dz);
  // Written as a negated comparison so a NaN length is rejected too. A step of 20 or less is not
  // swept.
  if (!(length > kLongestUnsweptStep) || !std::isfinite(length)) return false;
  // A step of 35 units gives ceil(3.5) = 4 pieces, so i runs 1 to 3 and probes at quarters, 8.75
  // units apart. Both end points are skipped. The cap bounds the loop for very long steps.
  const int pieces = static_cast<int>(std::min(std::ceil(length / kProbeReach), kMostPieces));
  for (int i = 1; i < pieces; ++i) {
    const double f = static_cast<double>(i) / pieces;
    // Every point along the way uses the destination's height, to.y, not a height between the two
    // ends.
    const Vec3 origin{static_cast<float>(from.x + f * dx), to.y, static_cast<float>(from.z + f * dz)};
    if (probesMeetLevelAt(scene, hit, origin)) return true;
  }
  return false;
}

std::optional<float> stairEyeHeightAt(const LevelData& level, float x, float z) {
  std::optional<float> eye;
  for (std::size_t slot = 0; slot < kStairSlots; ++slot) {
    if (level.stairCode[slot] <= 0) continue;
    // Later slots overwrite earlier ones, so the highest-numbered slot holding the point wins.
    if (const auto h = stairEyeHeight(level.stairCode[slot], level.stairX[slot], level.stairZ[slot], x, z))
      eye = h;
  }
  return eye;
}

}  // namespace vex
