#pragma once
// The parts of the player step that decide where a player can stand: the
// contact probes at a point, the sweep of a long step, and the eye height the
// stairs give at a point. The player step uses them every frame; the level
// check explores a level with the very same functions.

#include <optional>

#include "common/Vec3.h"
#include "game/engine/EngineTypes.h"
#include "game/engine/TTVScene.h"
#include "level/LevelData.h"

namespace vex {

// Whether any of the eleven probes from an eye at `origin` meets the level.
bool probesMeetLevelAt(tv::TTVScene& scene, tv::HitInfo& hit, const Vec3& origin);

// The same answer, asked of the scene for all eleven probes at once and
// without a hit record: cheaper where many places are asked (the level check).
bool anyProbeMeetsLevelAt(tv::TTVScene& scene, const Vec3& origin);

// Steps up to this long are tested by the probes of the frame alone.
inline constexpr double kLongestUnsweptStep = 20;

// The probes reach 10 units around the eye, so a wall lies between two
// frames' probes only when the step is longer than 20 units (a slow frame:
// walking is 0.6 units a millisecond). Such a step is also probed at points
// at most 10 units apart along the way, at the eye height of `to`. Shorter
// steps, which is every step at 60 frames a second (about 10 units), are not
// swept (false), so a player passes wall ends as the probes let him.
bool stepCrossesLevel(tv::TTVScene& scene, tv::HitInfo& hit, const Vec3& from, const Vec3& to);

// The eye height the stairs give a player at (x, z): the band of the highest
// stair slot that holds the point; nothing outside every band.
std::optional<float> stairEyeHeightAt(const LevelData& level, float x, float z);

}  // namespace vex
