/*
 * Checks the level text format. writeLevelText must put each LevelData field on a fixed line of a
 * 486-line CR LF text. readLevelText must read that text back bit for bit while following the
 * reading rules for flags, numbers, line ends and short, long or oversized files. The helpers
 * build texts line by line, split written text back into lines and make random levels for round
 * trips. The read tests seed the target with values the file must overwrite or keep, so the result
 * shows which one happened.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelSizes.h"
#include "level/LevelSummary.h"
#include "level/LevelText.h"

namespace vex {
namespace {

// Splits on CR LF only. A last piece without CR LF gets a marker appended, so a missing final line
// end shows up as a mismatching line instead of passing. Empty text gives no lines.
std::vector<std::string> splitCrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start) + "<no CR LF>");
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The writer and summary tests expect this to give size 250 and a start at (150, 150).
LevelData freshSmallLevel() {
  LevelData level;
  resetToStartValues(level);
  applySizeText(level, "Klein");
  return level;
}

// A text of `count` lines, the first ones given, the rest "0".
std::string levelLines(const std::vector<std::string>& first, int count = 486, const char* end = "\r\n") {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += i < static_cast<int>(first.size()) ? first[static_cast<std::size_t>(i)] : "0";
    text += end;
  }
  return text;
}

// A file of "0" lines with one line (counted from 1) replaced.
std::string withLine(int line, const std::string& value) {
  std::vector<std::string> lines(static_cast<std::size_t>(line), "0");
  lines.back() = value;
  return levelLines(lines);
}

TEST(LevelWriter, freshSmallLevelGivesTheKnownLines) {
  const std::vector<std::string> lines = splitCrLfLines(writeLevelText(freshSmallLevel()));
  ASSERT_EQ(lines.size(), 486u);
  EXPECT_EQ(lines[0], " 2.50000000000000E+0002");
  for (int i = 2; i <= 4; ++i) EXPECT_EQ(lines[i - 1], "FALSE") << "line " << i;
  for (int i = 5; i <= 6; ++i) EXPECT_EQ(lines[i - 1], " 1.50000000000000E+0002") << "line " << i;
  for (int i = 7; i <= 14; ++i) EXPECT_EQ(lines[i - 1], " 0.00000000000000E+0000") << "line " << i;
  for (int i = 15; i <= 22; ++i) EXPECT_EQ(lines[i - 1], " 1.50000000000000E+0003") << "line " << i;
  const auto isIntegerLine = [](int line) {
    if (line >= 87) return true;
    if (line >= 23 && line <= 46) return (line - 23) % 3 == 2;
    if (line >= 47 && line <= 86) return (line - 47) % 5 == 2;
    return false;
  };
  for (int i = 23; i <= 486; ++i) {
    EXPECT_EQ(lines[i - 1], isIntegerLine(i) ? "0" : " 0.00000000000000E+0000") << "line " << i;
  }
}

TEST(LevelWriter, fieldsLandOnTheirLines) {
  LevelData level;
  level.levelSize = 1000;
  level.hasChicken = true;
  level.snakeStart = {-950, 0, 1500};
  level.stairCode[7] = 36;
  level.doorDir[0] = 2;
  level.triggerPos[7] = {250, 0, -950};
  level.grid[0] = 71;
  level.grid[399] = -3;
  const std::vector<std::string> lines = splitCrLfLines(writeLevelText(level));
  ASSERT_EQ(lines.size(), 486u);
  EXPECT_EQ(lines[0], " 1.00000000000000E+0003");
  EXPECT_EQ(lines[1], "FALSE");
  EXPECT_EQ(lines[2], "TRUE");
  EXPECT_EQ(lines[12], "-9.50000000000000E+0002");
  EXPECT_EQ(lines[13], " 1.50000000000000E+0003");
  EXPECT_EQ(lines[45], "36");
  EXPECT_EQ(lines[48], "2");
  EXPECT_EQ(lines[84], " 2.50000000000000E+0002");
  EXPECT_EQ(lines[85], "-9.50000000000000E+0002");
  EXPECT_EQ(lines[86], "71");
  EXPECT_EQ(lines[485], "-3");
}

// Only x and z of positions are filled, because only those reach the file; y is left as
// constructed so the round-trip equality holds. Non-finite floats are drawn again, because
// formatReal writes infinities and NaN as other values.
LevelData randomLevel(std::mt19937& random) {
  std::uniform_int_distribution<std::uint32_t> bits;
  const auto anyFloat = [&] {
    for (;;) {
      const float value = std::bit_cast<float>(bits(random));
      if (std::isfinite(value)) return value;
    }
  };
  const auto anyInt = [&] { return std::bit_cast<std::int32_t>(bits(random)); };
  LevelData level;
  level.levelSize = anyFloat();
  level.hasZombie = bits(random) % 2 == 0;
  level.hasChicken = bits(random) % 2 == 0;
  level.hasSnake = bits(random) % 2 == 0;
  for (Vec3* spot :
       {&level.startPos, &level.finishPos, &level.zombieStart, &level.chickenStart, &level.snakeStart}) {
    spot->x = anyFloat();
    spot->z = anyFloat();
  }
  for (Vec3& box : level.boxPos) box = {anyFloat(), 0, anyFloat()};
  for (int i = 0; i < kStairSlots; ++i) {
    level.stairX[i] = anyFloat();
    level.stairZ[i] = anyFloat();
    level.stairCode[i] = anyInt();
  }
  for (int i = 0; i < kDoorSlots; ++i) {
    level.doorPos[i] = {anyFloat(), 0, anyFloat()};
    level.doorDir[i] = anyInt();
    level.triggerPos[i] = {anyFloat(), 0, anyFloat()};
  }
  for (std::int32_t& code : level.grid) code = anyInt();
  return level;
}

// Compares bit patterns, so -0 against 0 counts as a difference.
bool sameBits(const LevelData& a, const LevelData& b) {
  return writeLevelText(a) == writeLevelText(b) &&
         std::bit_cast<std::uint32_t>(a.levelSize) == std::bit_cast<std::uint32_t>(b.levelSize);
}

TEST(LevelReader, randomLevelsReadBackExactly) {
  std::mt19937 random(486);
  for (int round = 0; round < 300; ++round) {
    const LevelData written = randomLevel(random);
    LevelData read;
    read.hasZombie = !written.hasZombie;  // the file must decide every flag
    read.hasChicken = !written.hasChicken;
    read.hasSnake = !written.hasSnake;
    // The read must report no error first. operator== treats -0 and 0 as equal floats, so sameBits
    // checks the bit patterns as well.
    ASSERT_EQ(readLevelText(writeLevelText(written), read), std::nullopt);
    ASSERT_EQ(read, written) << "round " << round;
    ASSERT_TRUE(sameBits(read, written)) << "round " << round;
  }
}

TEST(LevelReader, negativeZeroKeepsItsSign) {
  LevelData level;
  level.startPos.x = -0.0f;
  LevelData read;
  ASSERT_EQ(readLevelText(writeLevelText(level), read), std::nullopt);
  EXPECT_TRUE(std::signbit(read.startPos.x));
}

TEST(LevelReader, flagsNeedExactlyTrueOrFalse) {
  struct Row {
    const char* line;
    bool before;
    bool after;
  };
  const Row rows[] = {
      {"TRUE", false, true},   {"FALSE", true, false},  {"true", false, false}, {"false", true, true},
      {" TRUE", false, false}, {"TRUE ", false, false}, {"", true, true},       {"", false, false},
      {"1", false, false},     {"TRUEX", false, false}, {"True", true, true},   {"\tFALSE", true, true},
  };
  for (const Row& r : rows) {
    LevelData level;
    level.hasChicken = r.before;
    ASSERT_EQ(readLevelText(levelLines({"250", "FALSE", r.line, "FALSE"}), level), std::nullopt);
    EXPECT_EQ(level.hasChicken, r.after) << '"' << r.line << '"';
  }
}

struct ReadCase {
  const char* name;
  std::string text;
  std::optional<std::string> error;
  float levelSize;
  float startX;
  std::int32_t stairCode0;
  std::int32_t grid0;
};

TEST(LevelReader, numbersFollowTheReadingRules) {
  const std::string size = "250";
  // Traced rules: flag lines are taken one per line even when empty, as the three empty lines of
  // the plain case show. A number skips empty lines and leading blanks and ends at the next blank,
  // so text after a blank is ignored but text glued on is refused. Integer lines take $, x and 0x
  // hex but no reals, and values outside int32 or float range are refused.
  const std::vector<ReadCase> cases = {
      {"plain", levelLines({size, "", "", "", "12.5"}), std::nullopt, 250, 12.5f, 0, 0},
      {"written form", levelLines({" 2.50000000000000E+0002"}), std::nullopt, 250, 0, 0, 0},
      {"extra text after a number", levelLines({"250 and more", "FALSE", "FALSE", "FALSE", "-7\tx"}),
       std::nullopt, 250, -7, 0, 0},
      {"blanks before a number", levelLines({"  \t 250"}), std::nullopt, 250, 0, 0, 0},
      {"empty lines before a number shift the rest", "\r\n\r\n250\r\nFALSE\r\nFALSE\r\nFALSE\r\n3\r\n",
       std::nullopt, 250, 3, 0, 0},
      {"LF only", levelLines({size, "TRUE", "TRUE", "TRUE", "4"}, 486, "\n"), std::nullopt, 250, 4, 0, 0},
      {"hex stair code", withLine(25, "$24"), std::nullopt, 0, 0, 36, 0},
      {"0x grid code", withLine(87, "0x47"), std::nullopt, 0, 0, 0, 71},
      {"real on a grid line", withLine(87, "1.0"), "Invalid numeric input", 0, 0, 0, 0},
      {"letters for a real", levelLines({"abc"}), "Invalid numeric input", 0, 0, 0, 0},
      {"number glued to text", levelLines({"250abc"}), "Invalid numeric input", 0, 0, 0, 0},
      {"integer out of range", withLine(87, "2147483648"), "Invalid numeric input", 0, 0, 0, 0},
      {"real out of range", levelLines({"1e39"}), "Invalid numeric input", 0, 0, 0, 0},
      {"control character before a number",
       std::string("\x01"
                   "250\r\n"),
       "Invalid numeric input", 0, 0, 0, 0},
      {"empty file", "", std::nullopt, 0, 0, 0, 0},
      {"only a size", "250", std::nullopt, 250, 0, 0, 0},
      {"no line end at the end", "250\r\nTRUE\r\n\r\n\r\n9", std::nullopt, 250, 9, 0, 0},
  };
  for (const ReadCase& c : cases) {
    LevelData level;
    // Non-zero starting values show that a successful read overwrites them. The expected 0 in most
    // cases comes from the file or from its missing lines.
    level.startPos.x = 99;
    level.grid[0] = 55;
    const LevelData before = level;
    const std::optional<std::string> error = readLevelText(c.text, level);
    EXPECT_EQ(error, c.error) << c.name;
    if (c.error) {
      EXPECT_EQ(level, before) << c.name << ": a failed read must change nothing";
      continue;
    }
    EXPECT_EQ(level.levelSize, c.levelSize) << c.name;
    EXPECT_EQ(level.startPos.x, c.startX) << c.name;
    EXPECT_EQ(level.stairCode[0], c.stairCode0) << c.name;
    EXPECT_EQ(level.grid[0], c.grid0) << c.name;
  }
}

TEST(LevelReader, fileEndingAfterLine100ZeroesTheRest) {
  LevelData written = freshSmallLevel();
  written.hasSnake = true;
  for (int i = 0; i < kCellCount; ++i) written.grid[i] = 1 + i % 70;
  std::string text = writeLevelText(written);
  std::size_t cut = 0;
  for (int line = 0; line < 100; ++line) cut = text.find("\r\n", cut) + 2;
  text.resize(cut);

  LevelData read;
  read.hasZombie = true;  // the file says FALSE
  read.grid.fill(5);
  ASSERT_EQ(readLevelText(text, read), std::nullopt);
  EXPECT_FALSE(read.hasZombie);
  EXPECT_TRUE(read.hasSnake);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(read.grid[i], written.grid[i]) << i;
  for (int i = 14; i < kCellCount; ++i) ASSERT_EQ(read.grid[i], 0) << i;
}

TEST(LevelReader, flagsPastTheEndKeepTheirValueNumbersBecomeZero) {
  LevelData level;
  level.hasZombie = level.hasChicken = level.hasSnake = true;
  level.startPos.x = 5;
  level.grid[10] = 5;
  // A single line sets only the size. The flags past the end keep true, while the numbers past the
  // end, here startPos.x and grid[10], become 0.
  ASSERT_EQ(readLevelText("500\r\n", level), std::nullopt);
  EXPECT_EQ(level.levelSize, 500);
  EXPECT_TRUE(level.hasZombie && level.hasChicken && level.hasSnake);
  EXPECT_EQ(level.startPos.x, 0);
  EXPECT_EQ(level.grid[10], 0);
}

TEST(LevelReader, textAfterTheLastLineIsIgnored) {
  const LevelData written = freshSmallLevel();
  LevelData read;
  ASSERT_EQ(readLevelText(writeLevelText(written) + "garbage\r\n1.0\r\n", read), std::nullopt);
  EXPECT_EQ(read, written);
}

TEST(LevelReader, oversizedTextIsRefused) {
  LevelData level;
  level.levelSize = 7;
  // The text is all line ends, one byte over the limit, so only the length can cause the refusal.
  // levelSize left at 7 shows that nothing was applied.
  const std::string huge(kMaxLevelFileBytes + 1, '\n');
  EXPECT_EQ(readLevelText(huge, level), std::string(kLevelFileTooLarge));
  EXPECT_EQ(level.levelSize, 7);
}

TEST(LevelReader, endlessLineAfterANumberIsPassedOver) {
  // The rest of a number's line is skipped however long it is, and reading resumes at the next
  // line with the zombie flag.
  std::string text = "250 " + std::string(500000, 'x') + "\r\nTRUE\r\n";
  LevelData level;
  ASSERT_EQ(readLevelText(text, level), std::nullopt);
  EXPECT_EQ(level.levelSize, 250);
  EXPECT_TRUE(level.hasZombie);
}

TEST(LevelSize, onlyTheThreeSizeTextsChangeTheSize) {
  struct Row {
    const char* text;
    float size;
  };
  // Matching is exact and case-sensitive. Any text other than the three leaves the old 42.
  const Row rows[] = {{"Klein", 250}, {"Groot", 500}, {"Heel groot", 1000},
                      {"klein", 42},  {"", 42},       {"Heel Groot", 42}};
  for (const Row& r : rows) {
    LevelData level;
    level.levelSize = 42;
    applySizeText(level, r.text);
    EXPECT_EQ(level.levelSize, r.size) << r.text;
  }
}

TEST(LevelSummary, countsWallsRaisedCellsStairsAndDoors) {
  // Traced: cell 0 gives two wall segments and cell 1 gives one, so 3. grid[3] holds 12, which is
  // reported as one unknown cell code. One stair code and two door directions are set against a
  // fresh level's zeros. The unknown-code part is printed only when its count is not zero, as the
  // second expectation shows.
  LevelData level = freshSmallLevel();
  level.grid[0] = cellCode(0, 8);  // L + T
  level.grid[1] = cellCode(2, 3);  // orange, one diagonal
  level.grid[2] = cellCode(1, 0);  // yellow, no wall
  level.grid[3] = 12;              // not a cell code
  level.stairCode[0] = 26;
  level.doorDir[0] = 1;
  level.doorDir[1] = 2;
  level.hasSnake = true;
  level.finishPos = {-200, 0, 0.5f};
  EXPECT_EQ(describeLevel(level),
            "size 250, wall segments 3, raised cells 2, stairs 1, doors 2, enemies snake, start (150, 150), "
            "finish (-200, 0.5), unknown cell codes 1");
  EXPECT_EQ(describeLevel(freshSmallLevel()),
            "size 250, wall segments 0, raised cells 0, stairs 0, doors 0, enemies none, start (150, 150), "
            "finish (0, 0)");
}

}  // namespace
}  // namespace vex
