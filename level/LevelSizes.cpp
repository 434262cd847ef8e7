// The size choice's table, looked up by text.

#include "level/LevelSizes.h"

namespace vex {

std::optional<LevelSize> levelSizeOfText(std::string_view sizeText) {
  for (const LevelSize& size : kLevelSizes)
    if (size.text == sizeText) return size;
  return std::nullopt;
}

void applySizeText(LevelData& level, std::string_view sizeText) {
  if (const auto size = levelSizeOfText(sizeText)) level.levelSize = size->halfExtent;
}

}  // namespace vex
