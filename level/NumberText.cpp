/*
 * Converts level-file numbers between text and values without locale dependence. formatReal writes
 * a float through its double in fixed-width scientific form. parseReal checks the token's shape
 * itself, so only plain decimal reals reach from_chars. It then refuses values that would overflow
 * a float and turns underflow into a signed zero. parseInteger reads a sign, then decimal or
 * prefixed hexadecimal digits, checking the range after each digit.
 */
#include "level/NumberText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace vex {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int hexDigitValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The parts of a real as written, kept to tell an overflow from an underflow
// when the converter reports the value out of range.
struct RealShape {
  std::size_t signLength = 0;
  std::string_view integerDigits;
  std::string_view fractionDigits;
  long exponent = 0;  // clamped; only its rough size matters
};

// Needs at least one mantissa digit: "5.", ".5" and "-1e-3" pass, while ".", "e5", "1e", "inf" and
// "0x10" fail.
std::optional<RealShape> shapeOfReal(std::string_view token) {
  RealShape shape;
  std::size_t i = 0;
  if (i < token.size() && (token[i] == '+' || token[i] == '-')) ++i;
  shape.signLength = i;
  const std::size_t intStart = i;
  while (i < token.size() && isDigit(token[i])) ++i;
  shape.integerDigits = token.substr(intStart, i - intStart);
  if (i < token.size() && token[i] == '.') {
    const std::size_t fracStart = ++i;
    while (i < token.size() && isDigit(token[i])) ++i;
    shape.fractionDigits = token.substr(fracStart, i - fracStart);
  }
  if (shape.integerDigits.empty() && shape.fractionDigits.empty()) return std::nullopt;
  if (i < token.size() && (token[i] == 'e' || token[i] == 'E')) {
    ++i;
    bool negative = false;
    if (i < token.size() && (token[i] == '+' || token[i] == '-')) negative = token[i++] == '-';
    if (i == token.size()) return std::nullopt;
    long exponent = 0;
    for (; i < token.size() && isDigit(token[i]); ++i) {
      // Digits stop adding once the exponent reaches a million, so a long exponent cannot overflow
      // long.
      if (exponent < 1000000) exponent = exponent * 10 + (token[i] - '0');
    }
    shape.exponent = negative ? -exponent : exponent;
  }
  if (i != token.size()) return std::nullopt;
  return shape;
}

// Decimal order of magnitude of a non-zero value: > 0 means at least 1.
long orderOf(const RealShape& shape) {
  // Counts the integer digits from the first non-zero one, or subtracts the leading fraction
  // zeros. For example, "123.4" is 3, "0.005" is -2 and "1e-50" is -49, while "0.5" is 0 and so
  // below 1.
  const std::size_t firstNonZero = shape.integerDigits.find_first_not_of('0');
  if (firstNonZero != std::string_view::npos) {
    return shape.exponent + static_cast<long>(shape.integerDigits.size() - firstNonZero);
  }
  const std::size_t fractionZeros = shape.fractionDigits.find_first_not_of('0');
  if (fractionZeros == std::string_view::npos) return std::numeric_limits<long>::min();  // zero
  return shape.exponent - static_cast<long>(fractionZeros);
}

}  // namespace

std::string formatReal(float value) {
  if (std::isnan(value)) value = 0;
  if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);
  // to_chars is locale-free and correctly rounded: "-1.50000000000000e+03".
  std::array<char, 64> buffer{};
  // Fourteen fraction digits give 15 significant ones, more than the 9 a float needs to read back
  // unchanged.
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                                    std::chars_format::scientific, 14);
  std::string_view written(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
  // The sign becomes a space for non-negative values; -0 keeps its '-' and so reads back as -0.
  const bool negative = written.front() == '-';
  if (negative) written.remove_prefix(1);
  const std::size_t e = written.find('e');
  const std::string_view mantissa = written.substr(0, e);
  const char exponentSign = written[e + 1];
  const std::string_view exponentDigits = written.substr(e + 2);

  std::string text;
  text.reserve(23);
  text += negative ? '-' : ' ';
  text += mantissa;
  text += 'E';
  text += exponentSign;
  // Pads the exponent to four digits, so 150 gives " 1.50000000000000E+0002", the 23 characters
  // reserved.
  text.append(exponentDigits.size() < 4 ? 4 - exponentDigits.size() : 0, '0');
  text += exponentDigits;
  return text;
}

std::optional<float> parseReal(std::string_view token) {
  if (token.size() > kMaxNumberTokenLength) return std::nullopt;
  const std::optional<RealShape> shape = shapeOfReal(token);
  if (!shape) return std::nullopt;
  const bool negative = !token.empty() && token.front() == '-';
  // from_chars takes no "+"; the shape check above already refused
  // "inf", "nan" and hexadecimal forms it would otherwise accept.
  const std::string_view digits = token.substr(token.front() == '+' ? 1 : 0);
  double value = 0;
  const auto result =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::general);
  // With an order above 0 this is an overflow and is refused; otherwise it is an underflow, so
  // "1e-400" gives 0 and "-1e-400" gives -0.
  if (result.ec == std::errc::result_out_of_range) {
    if (orderOf(*shape) > 0) return std::nullopt;
    return negative ? -0.0f : 0.0f;
  }
  if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return std::nullopt;
  // Values from here up round to infinity as floats.
  constexpr double kFloatOverflow = 0x1.ffffffp+127;
  // The threshold is halfway between the largest float and 2^128, so "1e39" fails while "3.4e38"
  // passes.
  if (std::fabs(value) >= kFloatOverflow) return std::nullopt;
  return static_cast<float>(value);
}

std::optional<std::int32_t> parseInteger(std::string_view token) {
  if (token.size() > kMaxNumberTokenLength) return std::nullopt;
  bool negative = false;
  // The sign comes before any prefix: "-$10" is -16.
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  bool hex = false;
  if (token.starts_with('$') || token.starts_with('x') || token.starts_with('X')) {
    hex = true;
    token.remove_prefix(1);
  } else if (token.starts_with("0x") || token.starts_with("0X")) {
    hex = true;
    token.remove_prefix(2);
  }
  if (token.empty()) return std::nullopt;

  const std::uint64_t base = hex ? 16 : 10;
  // Hexadecimal gives a bit pattern of up to 32 bits; decimal a signed value.
  const std::uint64_t limit =
      hex ? (negative ? 0x80000000u : 0xFFFFFFFFu) : (negative ? 0x80000000u : 0x7FFFFFFFu);
  std::uint64_t magnitude = 0;
  for (const char c : token) {
    const int digit = hex ? hexDigitValue(c) : (isDigit(c) ? c - '0' : -1);
    if (digit < 0) return std::nullopt;
    magnitude = magnitude * base + static_cast<std::uint64_t>(digit);
    if (magnitude > limit) return std::nullopt;
  }
  // Negating in 64 bits turns a magnitude of 2147483648 into -2147483648 without overflow.
  if (negative) return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(magnitude));
}

}  // namespace vex
