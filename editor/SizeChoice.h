#pragma once
// What the size box accepts: the three sizes only, so that a level always
// has a play area.

#include <optional>
#include <string_view>

#include "level/LevelSizes.h"

namespace vex {

inline constexpr const char* kSizeRefused = "Kies een levelgrootte uit de lijst: Klein, Groot of Heel groot.";

// The size whose item text is `typedText`, letter case and spaces around it
// aside; nothing for any other text.
std::optional<LevelSize> sizeOfTypedText(std::string_view typedText);

}  // namespace vex
