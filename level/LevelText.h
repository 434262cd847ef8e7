#pragma once
// The .lvl format as text: 486 lines of one value each, CR LF line ends.
// The writer and the reader work on text only; LevelFileIo adds the files.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelData.h"

namespace vex {

// A level file is about 12 KiB; anything past this is refused unread.
inline constexpr std::size_t kMaxLevelFileBytes = std::size_t{1} << 20;

inline constexpr std::string_view kInvalidNumericInput = "Invalid numeric input";
inline constexpr std::string_view kLevelFileTooLarge = "File too large for a level (over 1 MiB)";

// The 486 lines of the level, each ending in CR LF. Reals are written so
// they read back bit for bit, -0 included; NaN (which no reader produces) is
// written as 0 and an infinity as the largest float of its sign, so every
// saved file loads again.
std::string writeLevelText(const LevelData& level);

// Reads a level from text into `level`. Booleans that are not read (short
// file, other text) keep the value they have in `level` on entry; numbers
// past the end of the text become 0. On error the returned text is the
// message ("Invalid numeric input", kLevelFileTooLarge) and `level` is
// unchanged. Integers may be written in hexadecimal after "$", "x" or "0x";
// up to 8 hexadecimal digits give the 32-bit pattern ("$FFFFFFFF" is -1).
std::optional<std::string> readLevelText(std::string_view text, LevelData& level);

}  // namespace vex
