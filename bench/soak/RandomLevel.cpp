/*
 * Builds levels for the soak. randomLevel fills every field of a LevelData with a mix of values
 * the editor writes and values it never would. crowdedLevel lays patchy raised floors over the
 * grid and puts stairs, boxes, doors and triggers on cell corners. Both start from
 * resetToStartValues, so any field they leave alone keeps its start value. Every draw comes from
 * the one SoakRandom passed in, so the order of the calls here fixes the sequence for a seed:
 * adding, removing or reordering a draw changes every level after it.
 */
#include "RandomLevel.h"

#include <array>
#include <cstddef>

namespace vex::soak {

std::int32_t SoakRandom::between(std::int32_t low, std::int32_t high) {
  // The span is computed in 64 bits so that high - low cannot overflow int32. For example, low -50
  // and high 200 give a span of 251, the modulo yields 0..250, and adding low gives -50..200.
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low) + 1;
  return static_cast<std::int32_t>(low + static_cast<std::int64_t>(engine_() % span));
}

float SoakRandom::between(float low, float high) {
  // Keeps the top 53 bits of the draw and scales them by 2^-53, giving a double in [0, 1) that is
  // then stretched over low..high.
  const double unit = static_cast<double>(engine_() >> 11) * 0x1.0p-53;
  return static_cast<float>(low + (high - low) * unit);
}

namespace {

// The sizes the editor offers, and some it never would.
constexpr std::array<float, 10> kSizes = {250, 500, 1000, 1, 37.5f, 100, 333, 777.25f, 999, 1500};

// Mostly inside the play area, sometimes on its edge or far outside it.
Vec3 randomPlace(SoakRandom& random, float size) {
  // In nine cases out of ten the place stays within the play area. Otherwise it reaches up to 4 *
  // size + 1000, so size 250 gives up to ±2000. Height is 0 in four cases out of five.
  const float reach = random.chance(90) ? size : 4 * size + 1000;
  return {random.between(-reach, reach), random.chance(80) ? 0.0f : random.between(-100.0f, 200.0f),
          random.between(-reach, reach)};
}

std::int32_t randomCellCode(SoakRandom& random) {
  // Overall, 40% of cells are empty, 51% (60% × 85%) get a valid code and 9% get any number from
  // -50 to 200.
  if (random.chance(40)) return 0;
  if (random.chance(85)) return cellCode(random.between(0, 3), random.between(0, 11));
  return random.between(-50, 200);  // not a code the editor writes
}

std::int32_t randomStairCode(SoakRandom& random) {
  // Valid stair codes use a floor of 0..3 and a second part of 0..9.
  if (random.chance(80)) return stairCode(random.between(0, 3), random.between(0, 9));
  return random.between(-20, 120);
}

}  // namespace

LevelData randomLevel(SoakRandom& random) {
  LevelData level;
  resetToStartValues(level);
  // Picks each of the ten sizes with equal chance.
  const float size =
      kSizes[static_cast<std::size_t>(random.between(0, static_cast<std::int32_t>(kSizes.size()) - 1))];
  level.levelSize = size;
  for (std::int32_t& code : level.grid) code = randomCellCode(random);
  level.hasZombie = random.chance(60);
  level.hasChicken = random.chance(60);
  level.hasSnake = random.chance(60);
  level.startPos = randomPlace(random, size);
  level.finishPos = randomPlace(random, size);
  level.zombieStart = randomPlace(random, size);
  level.chickenStart = randomPlace(random, size);
  level.snakeStart = randomPlace(random, size);
  // In 30% of cases a box goes to the fixed point (1500, 0, 1500) instead of a random place.
  for (Vec3& box : level.boxPos) box = random.chance(70) ? randomPlace(random, size) : Vec3{1500, 0, 1500};
  for (std::size_t i = 0; i < kStairSlots; ++i) {
    // A place is drawn for every slot, but only a used slot keeps it and draws a code; unused
    // slots are zeroed.
    const bool used = random.chance(60);
    const Vec3 at = randomPlace(random, size);
    level.stairX[i] = used ? at.x : 0;
    level.stairZ[i] = used ? at.z : 0;
    level.stairCode[i] = used ? randomStairCode(random) : 0;
  }
  for (std::size_t i = 0; i < kDoorSlots; ++i) {
    const bool used = random.chance(60);
    level.doorPos[i] = used ? randomPlace(random, size) : Vec3{};
    // A used door gets direction 1 or 2 in 85% of cases; otherwise it gets anything from -3 to 9.
    level.doorDir[i] = used ? (random.chance(85) ? random.between(1, 2) : random.between(-3, 9)) : 0;
    level.triggerPos[i] = used ? randomPlace(random, size) : Vec3{};
  }
  return level;
}

LevelData crowdedLevel(SoakRandom& random) {
  LevelData level;
  resetToStartValues(level);
  constexpr float kSize = 1000;
  level.levelSize = kSize;
  auto anyCell = [&random] {
    return CellPos{random.between(0, kGridSide - 1), random.between(0, kGridSide - 1)};
  };
  // Floors in patches: each cell mostly takes the level of its north or west neighbour.
  for (int row = 0; row < kGridSide; ++row) {
    for (int column = 0; column < kGridSide; ++column) {
      // A floor is drawn even when the cell then copies a neighbour.
      int floor = random.between(0, 3);
      // Cell (0,0) has no neighbour, so it always keeps its own draw.
      if (random.chance(60) && (row > 0 || column > 0)) {
        // In column 0 only the north neighbour exists, and in row 0 only the west one. Everywhere
        // else the choice is an even draw.
        const bool north = column == 0 || (row > 0 && random.chance(50));
        const int from = north ? cellIndex(row - 1, column) : cellIndex(row, column - 1);
        floor = floorLevelOf(level.grid[static_cast<std::size_t>(from)]);
      }
      // In 30% of cells a piece from 1 to 11 goes on top of the floor.
      const int piece = random.chance(30) ? random.between(1, 11) : 0;
      level.grid[static_cast<std::size_t>(cellIndex(row, column))] = cellCode(floor, piece);
    }
  }
  for (std::size_t i = 0; i < kStairSlots; ++i) {
    const CellPos at = anyCell();
    const Vec3 corner = cellNorthWest(at.row, at.column, kSize);
    level.stairX[i] = corner.x;
    level.stairZ[i] = corner.z;
    level.stairCode[i] = stairCode(random.between(0, 3), random.between(1, 6));
  }
  for (Vec3& box : level.boxPos) {
    const CellPos at = anyCell();
    box = cellNorthWest(at.row, at.column, kSize);
  }
  // The count can equal kDoorSlots. Slots past the count keep their start values.
  const int doors = random.between(0, kDoorSlots);
  for (std::size_t i = 0; i < static_cast<std::size_t>(doors); ++i) {
    const CellPos at = anyCell();
    const CellPos trigger = anyCell();
    level.doorPos[i] = cellNorthWest(at.row, at.column, kSize);
    level.doorDir[i] = random.between(1, 2);
    level.triggerPos[i] = cellNorthWest(trigger.row, trigger.column, kSize);
  }
  const CellPos start = anyCell();
  const CellPos finish = anyCell();
  level.startPos = cellCentre(start.row, start.column, kSize);
  // The start on plain ground, so the player gets going.
  level.grid[static_cast<std::size_t>(cellIndex(start.row, start.column))] = 0;
  level.finishPos = cellCentre(finish.row, finish.column, kSize);
  return level;
}

}  // namespace vex::soak
