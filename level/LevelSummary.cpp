// The one-line description of a level.

#include <array>
#include <charconv>
#include <string>

#include "level/LevelSummary.h"

namespace vex {

namespace {

// Shortest text that reads back as the same float: "150", "-950", "0.5".
std::string shortReal(float value) {
  std::array<char, 32> buffer{};
  // Without a format, to_chars writes the shortest text that reads back as the same float, and 32
  // bytes hold any such text.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), result.ptr);
}

std::string point(const Vec3& spot) {
  return "(" + shortReal(spot.x) + ", " + shortReal(spot.z) + ")";
}

}  // namespace

std::string describeLevel(const LevelData& level) {
  int wallSegments = 0;
  int raisedCells = 0;
  int unknownCodes = 0;
  for (const std::int32_t code : level.grid) {
    // A code that fails the check adds neither segments nor raised cells and is only counted here.
    if (!isValidCellCode(code)) {
      ++unknownCodes;
      continue;
    }
    const WallSegments segments = wallSegmentsOf(wallPieceOf(code));
    wallSegments +=
        int{segments.west} + int{segments.north} + int{segments.diagNwSe} + int{segments.diagNeSw};
    // Any floor level from 1 to 3 counts as raised.
    if (floorLevelOf(code) > 0) ++raisedCells;
  }
  int stairs = 0;
  // A stair slot, and below a door slot, counts only when its value is positive.
  for (const std::int32_t code : level.stairCode) stairs += code > 0 ? 1 : 0;
  int doors = 0;
  for (const std::int32_t direction : level.doorDir) doors += direction > 0 ? 1 : 0;

  std::string enemies;
  if (level.hasZombie) enemies += " zombie";
  if (level.hasChicken) enemies += " chicken";
  if (level.hasSnake) enemies += " snake";
  // Each name carries its own leading space, so the joined text reads "enemies zombie snake", or
  // "enemies none" when no flag is set.
  if (enemies.empty()) enemies = " none";

  std::string text = "size " + shortReal(level.levelSize) + ", wall segments " +
                     std::to_string(wallSegments) + ", raised cells " + std::to_string(raisedCells) +
                     ", stairs " + std::to_string(stairs) + ", doors " + std::to_string(doors) + ", enemies" +
                     enemies + ", start " + point(level.startPos) + ", finish " + point(level.finishPos);
  // This part is appended only when at least one code is unknown.
  if (unknownCodes > 0) text += ", unknown cell codes " + std::to_string(unknownCodes);
  return text;
}

}  // namespace vex
