/*
 * Checks the number text routines the level file relies on. formatReal writes a float in a fixed
 * 23-character form that parseReal must read back to the same bits. parseReal accepts usual
 * decimal notation only. parseInteger accepts decimal and $, x or 0x hexadecimal forms within
 * int32. Both parsers refuse tokens longer than kMaxNumberTokenLength.
 */
#include "level/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace vex {
namespace {

TEST(RealText, writtenFormMatchesTheFile) {
  struct Row {
    float value;
    const char* text;
  };
  // The form is a sign or a space, one digit, a point, 14 more digits, E, an exponent sign and
  // four exponent digits. 0.1f prints as 1.00000001490116E-0001 because the float's exact value is
  // formatted, not the decimal it was written as.
  const Row rows[] = {
      {1500, " 1.50000000000000E+0003"},
      {250, " 2.50000000000000E+0002"},
      {-950, "-9.50000000000000E+0002"},
      {0, " 0.00000000000000E+0000"},
      {150, " 1.50000000000000E+0002"},
      {0.1f, " 1.00000001490116E-0001"},
      {-0.0f, "-0.00000000000000E+0000"},
      {std::numeric_limits<float>::denorm_min(), " 1.40129846432482E-0045"},
      {std::numeric_limits<float>::max(), " 3.40282346638529E+0038"},
      // Not from the reader: written as readable neighbours.
      {std::numeric_limits<float>::infinity(), " 3.40282346638529E+0038"},
      {-std::numeric_limits<float>::infinity(), "-3.40282346638529E+0038"},
      {std::numeric_limits<float>::quiet_NaN(), " 0.00000000000000E+0000"},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(formatReal(r.value), r.text) << r.value;
    EXPECT_EQ(formatReal(r.value).size(), 23u);
  }
}

TEST(RealText, everyWrittenFloatReadsBackBitForBit) {
  std::mt19937 random(20261212);
  std::uniform_int_distribution<std::uint32_t> bits;
  int checked = 0;
  while (checked < 200000) {
    const float value = std::bit_cast<float>(bits(random));
    if (!std::isfinite(value)) continue;
    // The reader hands over the token without the leading space.
    const std::string written = formatReal(value);
    // Any finite float, denormals and -0 included, must come back with the identical bit pattern,
    // not just an equal value.
    const std::optional<float> back = parseReal(std::string_view(written).substr(written[0] == ' ' ? 1 : 0));
    ASSERT_TRUE(back.has_value()) << formatReal(value);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(*back), std::bit_cast<std::uint32_t>(value)) << formatReal(value);
    ++checked;
  }
}

TEST(RealText, readsUsualDecimalNotation) {
  struct Row {
    const char* token;
    std::optional<float> value;
  };
  // Underflow is accepted and gives zero with its sign, as 1e-50 and -1e-99 show, while a value
  // above the float maximum is refused. Hex, inf, nan and a comma decimal are not numbers here.
  const Row rows[] = {
      {"1500", 1500.0f},
      {"+1500", 1500.0f},
      {"-2.5", -2.5f},
      {"1.5e3", 1500.0f},
      {"1.5E+0003", 1500.0f},
      {"15E-1", 1.5f},
      {".5", 0.5f},
      {"5.", 5.0f},
      {"0000000000000000000000000000000000000007", 7.0f},
      {"1e-50", 0.0f},
      {"3.4028235e38", std::numeric_limits<float>::max()},
      {"3.5e38", std::nullopt},
      {"1e400", std::nullopt},
      {"-1e400", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1.5x", std::nullopt},
      {"1,5", std::nullopt},
      {"inf", std::nullopt},
      {"nan", std::nullopt},
      {"0x10", std::nullopt},
      {"+-1", std::nullopt},
      {"--1", std::nullopt},
      {"1.2.3", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(parseReal(r.token), r.value) << '"' << r.token << '"';
  EXPECT_TRUE(std::signbit(*parseReal("-0")));
  EXPECT_TRUE(std::signbit(*parseReal("-1e-99")));
}

TEST(RealText, overlongTokensAreRefused) {
  EXPECT_FALSE(parseReal(std::string(kMaxNumberTokenLength + 1, '1')).has_value());
  EXPECT_FALSE(parseInteger(std::string(kMaxNumberTokenLength + 1, '0')).has_value());
  // The limit is inclusive: a token of exactly kMaxNumberTokenLength characters is read, and one
  // more character is refused.
  EXPECT_EQ(parseInteger(std::string(kMaxNumberTokenLength - 1, '0') + "7"), 7);
}

TEST(IntegerText, decimalAndHexadecimalForms) {
  struct Row {
    const char* token;
    std::optional<std::int32_t> value;
  };
  // Hexadecimal gives a 32-bit pattern, so $FFFFFFFF is -1 and $80000000 is the int32 minimum. A
  // minus before it negates a magnitude of at most $80000000, and a value needing more than 32
  // bits is refused. Decimal must fit int32 exactly, and hex digits without a prefix are refused.
  const Row rows[] = {
      {"0", 0},
      {"71", 71},
      {"+71", 71},
      {"-5", -5},
      {"007", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<std::int32_t>::min()},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"$1F", 31},
      {"$ff", 255},
      {"x10", 16},
      {"X10", 16},
      {"0x10", 16},
      {"0X7fffffff", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", std::numeric_limits<std::int32_t>::min()},
      {"-$10", -16},
      {"-$80000000", std::numeric_limits<std::int32_t>::min()},
      {"-$80000001", std::nullopt},
      {"$100000000", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"$G", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"1.0", std::nullopt},
      {"1e3", std::nullopt},
      {"12a", std::nullopt},
      {"ff", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(parseInteger(r.token), r.value) << '"' << r.token << '"';
}

}  // namespace
}  // namespace vex
