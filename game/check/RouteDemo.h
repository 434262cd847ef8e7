#pragma once
// The check's route played as a demo: the keys a player presses to walk from
// the start along the route's places, waiting where the route waits.

#include <vector>

#include "common/DataFiles.h"
#include "game/Demo.h"
#include "game/check/LevelCheck.h"
#include "level/LevelData.h"

namespace vex::check {

// The level as the check explores it: the same world without enemies.
LevelData withoutEnemies(const LevelData& level);

// Steers a headless game of the level without enemies along the route and
// returns the frames it fed: a turn with Left or Right while standing, then
// one frame of Up that lands on the next place, then frames of no time while
// the speed runs out. Where the player cannot stand (the start inside a wall)
// the turn is made with the mouse in the frame that steps. Stops when the
// game ends.
Demo routeDemo(const LevelData& level, const std::vector<RoutePoint>& route,
               const DataFiles& files = DataFiles());

}  // namespace vex::check
