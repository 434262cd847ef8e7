#pragma once
// The one level in memory: the grid of cell codes and the placed objects.
// Owned by the application and handed to the windows by reference.

#include <array>
#include <cstdint>

#include "common/Vec3.h"

namespace vex {

inline constexpr int kGridSide = 20;
inline constexpr int kCellCount = 400;
inline constexpr int kStairSlots = 8;
inline constexpr int kDoorSlots = 8;
inline constexpr int kBoxSlots = 4;
inline constexpr float kCellSize = 100.0f;

struct LevelData {
  float levelSize = 0;
  bool hasZombie = false;
  bool hasChicken = false;
  bool hasSnake = false;
  Vec3 startPos;
  Vec3 finishPos;
  Vec3 zombieStart;
  Vec3 chickenStart;
  Vec3 snakeStart;
  std::array<Vec3, kBoxSlots> boxPos{};
  std::array<float, kStairSlots> stairX{};
  std::array<float, kStairSlots> stairZ{};
  std::array<std::int32_t, kStairSlots> stairCode{};
  std::array<Vec3, kDoorSlots> doorPos{};
  std::array<std::int32_t, kDoorSlots> doorDir{};
  std::array<Vec3, kDoorSlots> triggerPos{};
  std::array<std::int32_t, kCellCount> grid{};

  friend bool operator==(const LevelData&, const LevelData&) = default;
};

// The values the launcher gives a fresh level when it is created: no enemy
// kinds, boxes parked at 1500 (outside every play area), start at (150, 150).
void resetToStartValues(LevelData& level);

// --- cells ---------------------------------------------------------------
struct CellPos {
  int row = 0;
  int column = 0;
};
inline constexpr int cellIndex(int row, int column) {
  return kGridSide * row + column;
}
inline constexpr CellPos cellOf(int index) {
  return {index / kGridSide, index % kGridSide};
}
inline constexpr int cellNumber(int index) {
  return index + 1;
}  // 1..400, as the editor tiles

struct CellRect {
  float west, east, south, north;
};
// World rectangle of cell (row, column) for half-width `levelSize`.
CellRect cellRect(int row, int column, float levelSize);
Vec3 cellNorthWest(int row, int column, float levelSize);
Vec3 cellCentre(int row, int column, float levelSize);

// --- cell codes: code = 20 * floor level + wall piece ----------------------
enum class FloorLevel { White = 0, Yellow = 1, Orange = 2, Red = 3 };
inline constexpr int floorLevelOf(int code) {
  return code / 20;
}
inline constexpr int wallPieceOf(int code) {
  return code % 20;
}
inline constexpr int cellCode(int floorLevel, int wallPiece) {
  return 20 * floorLevel + wallPiece;
}
// Altitude of a floor level in world units: 0, 30, 60, 80.
float floorAltitude(int floorLevel);
bool isValidCellCode(int code);

struct WallSegments {
  bool west = false;      // L
  bool north = false;     // T
  bool diagNwSe = false;  // '\'
  bool diagNeSw = false;  // '/'
  friend bool operator==(const WallSegments&, const WallSegments&) = default;
};
// Segments of a wall piece 0..11; any other piece has none.
WallSegments wallSegmentsOf(int wallPiece);

// --- stair codes: code = 10 * direction + kind -------------------------------
enum class StairDirection { North = 0, South = 1, West = 2, East = 3 };
inline constexpr int stairDirectionOf(int code) {
  return code / 10;
}
inline constexpr int stairKindOf(int code) {
  return code % 10;
}
inline constexpr int stairCode(int direction, int kind) {
  return 10 * direction + kind;
}
bool isValidStairCode(int code);

}  // namespace vex
