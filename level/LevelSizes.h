#pragma once
// The three level sizes of the size choice: the text the user picks, the
// half extent stored in the level, and the rows and columns of the grid.

#include <array>
#include <optional>
#include <string_view>

#include "level/LevelData.h"

namespace vex {

struct LevelSize {
  std::string_view text;  // the item of the size choice
  float halfExtent;       // levelSize: half the side in world units
  int side;               // rows and columns of cells in play
};

inline constexpr std::array<LevelSize, 3> kLevelSizes{{
    {"Klein", 250.0f, 5},
    {"Groot", 500.0f, 10},
    {"Heel groot", 1000.0f, 20},
}};

// The size whose text is exactly `sizeText`; nothing for any other text.
std::optional<LevelSize> levelSizeOfText(std::string_view sizeText);

// "Klein" 250, "Groot" 500, "Heel groot" 1000; any other text changes nothing.
void applySizeText(LevelData& level, std::string_view sizeText);

}  // namespace vex
