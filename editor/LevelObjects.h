#pragma once
// Which of the level's slots hold an object, and where a stored world
// position sits on the editor grid. The editor reads a level's objects back
// through these, so that an opened level shows what the game will build.

#include "editor/EditorView.h"
#include "level/LevelData.h"

namespace vex {

// One object standing on the grid: its kind and, for stairs, boxes, doors
// and triggers, its slot (0-based).
struct PlacedObject {
  enum class Kind { Start, Finish, Zombie, Chicken, Snake, Door, Trigger, Box, Stair };
  Kind kind;
  int slot = 0;
  friend bool operator==(const PlacedObject&, const PlacedObject&) = default;
};

// The cell 1..400 a marker stands on; 0 when it is hidden or off the grid
// (parked beside it).
int markerCell(const MarkerView& marker);

// Where a box that is not placed is parked: outside every play area.
inline constexpr float kUnplacedBox = 1500.0f;

// A stair slot is in use once it has a code or a position.
bool stairSlotUsed(const LevelData& level, int slot);
// A door slot is in use once it has a direction, a position or a trigger.
bool doorSlotUsed(const LevelData& level, int slot);
// A box is placed unless it is parked at (1500, 1500).
bool boxPlaced(const LevelData& level, int slot);

// The first slot not in use (a box not placed), -1 when every one is.
int firstFreeStair(const LevelData& level);
int firstFreeDoor(const LevelData& level);
int firstUnplacedBox(const LevelData& level);

// Said when a request finds every slot of its kind in use.
inline constexpr const char* kAllStairsUsed = "Alle 8 trappen staan al in het level; wis er eerst een.";
inline constexpr const char* kAllDoorsUsed = "Alle 8 deuren staan al in het level; wis er eerst een.";
inline constexpr const char* kAllBoxesUsed = "Alle 4 dozen staan al in het level; wis er eerst een.";

// The cell 1..400 whose square holds world point (x, z) for half width
// `halfExtent` (a cell's north-west corner belongs to it); 0 outside the grid.
int cellAtWorld(float x, float z, float halfExtent);

// Canvas position of a marker standing for an object stored at (x, z):
// objects stored at a cell's centre (start, finish, spawns) sit 15, 7 into
// the cell, those stored at its corner (stairs, boxes, doors, triggers) 5, 5,
// as the markers following the pointer put them. Positions far off the grid
// are kept on the canvas.
void placeCentreMarker(MarkerView& marker, float x, float z, float halfExtent);
void placeCornerMarker(MarkerView& marker, float x, float z, float halfExtent);

}  // namespace vex
