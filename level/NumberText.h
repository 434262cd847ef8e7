#pragma once
// The number forms of the level file: reals in the fixed 23-character
// scientific form, integers in decimal or hexadecimal.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

// Tokens longer than this are refused before conversion, so a hostile file
// cannot hand the converter an endless digit string.
inline constexpr std::size_t kMaxNumberTokenLength = 1024;

// " 1.50000000000000E+0003": sign or space, 15 significant digits rounded to
// nearest, "E", exponent sign and four exponent digits. -0 keeps its sign so
// it reads back bit for bit. A float that cannot come from the reader is
// written as a readable neighbour: NaN as 0, infinities as the largest finite
// float of the same sign.
std::string formatReal(float value);

// Optional sign, digits, optional fraction, optional exponent with E or e.
// Nothing for other text or a value beyond the float range; a value too small
// for a float becomes a zero of its sign.
std::optional<float> parseReal(std::string_view token);

// Optional sign and decimal digits, or a hexadecimal number after "$", "x" or
// "0x". Hexadecimal numbers up to 8 digits give the 32-bit pattern ("$FFFFFFFF"
// is -1); decimal numbers must lie in the 32-bit signed range.
std::optional<std::int32_t> parseInteger(std::string_view token);

}  // namespace vex
