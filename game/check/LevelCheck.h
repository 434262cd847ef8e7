#pragma once
// The level check: can the player get from the start to the finish? It
// explores the level the way the player moves, on the level's own world built
// headless, and says which places can be reached and what stands in the way.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::check {

enum class FinishState { Reachable, Unreachable, Missing };

enum class FindingKind {
  NoStart,               // the start lies outside the play area
  StartStuck,            // no step away from the start is free
  DoorWithoutTrigger,    // the door's trigger lies outside the play area
  TriggerUnreachable,    // the player never stands on the trigger
  DoorOpensFromBehind,   // the trigger can only be reached through its own door
  StairBandUnreachable,  // the player never enters the stair's band
  SpawnNeverMet,         // information: an enemy kind appears where the player never comes
};

enum class EnemySpawn { Zombie, Chicken, Snake };

struct Finding {
  FindingKind kind = FindingKind::NoStart;
  CellPos cell;  // the cell it concerns; outside 0..19 for a place outside the grid
  int slot = 0;  // the door or stair slot 1..8, or the EnemySpawn for a spawn
  bool warning() const { return kind != FindingKind::SpawnNeverMet; }
  friend bool operator==(const Finding&, const Finding&) = default;
};

// A place on the way to the finish; the player stands still there for
// `waitFrames` frames (on a trigger, while its door sinks).
struct RoutePoint {
  float x = 0;
  float z = 0;
  int waitFrames = 0;
};

struct CheckResult {
  FinishState finish = FinishState::Missing;
  std::vector<Finding> findings;
  std::array<bool, kCellCount> reachableCells{};  // cells the player can stand in
  std::vector<RoutePoint> route;                  // from the start to the finish, when reachable
  std::size_t placesExplored = 0;                 // places (with eye heights) the exploration visited
  bool hasWarnings() const;
};

// How the check saves work. Every way gives the same answers; the tests hold
// the quick way to the plain one.
struct CheckOptions {
  // false: the plain way, each probe asked on its own with the player's own
  // probe test, every probe answer forgotten when a door opens, a sunk door
  // tried face by face by every probe.
  bool shortcuts = true;
};

// Runs the check. `files` only gives the world its pictures; the check needs none.
CheckResult checkLevel(const LevelData& level, const DataFiles& files = DataFiles(),
                       CheckOptions options = {});

// The cell that holds a world position (x, z): the cell's west and north edges
// belong to it, as the editor stores corners.
CellPos cellAt(const LevelData& level, float x, float z);

// "finish: reachable", "finish: unreachable" or "finish: missing".
std::string finishLine(FinishState finish);
// "warning: ..." or "note: ..." with the cell as (column, row), counted from 0
// at the north-west.
std::string findingLine(const Finding& finding);

}  // namespace vex::check
