#pragma once
// Level files written by the tests with the game's own writer.

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "level/LevelData.h"
#include "level/LevelText.h"

namespace vex::testing {

// A small level that differs from the start values in every kind of field.
inline LevelData sampleLevel() {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = 500;
  level.hasZombie = true;
  level.startPos = {-350, 0, 250};
  level.finishPos = {450, 0, -450};
  level.zombieStart = {50, 0, 50};
  level.stairX[0] = 150;
  level.stairZ[0] = -50;
  level.stairCode[0] = 21;
  level.grid[0] = 3;
  level.grid[21] = 25;
  return level;
}

// The sample level with its finish cell (row 9, column 9) walled off two
// cells deep: the level check finds the finish unreachable.
inline LevelData walledOffLevel() {
  LevelData level = sampleLevel();
  for (int i = 7; i <= 9; ++i) {
    level.grid[static_cast<std::size_t>(cellIndex(7, i))] = 2;  // north wall
    level.grid[static_cast<std::size_t>(cellIndex(i, 7))] = 1;  // west wall
  }
  level.grid[static_cast<std::size_t>(cellIndex(7, 7))] = 8;  // both
  return level;
}

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample level with a cell code written as a real: loading it fails.
inline std::string brokenLevelText() {
  std::string text = writeLevelText(sampleLevel());
  // Line 87 is grid[0]; find its start after 86 line ends.
  std::size_t at = 0;
  for (int line = 0; line < 86; ++line) at = text.find("\r\n", at) + 2;
  return text.substr(0, at) + "1.0\r\n" + text.substr(text.find("\r\n", at) + 2);
}

class TempFolder {
 public:
  TempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() /
            ("vexhold-fe-" + std::string(info ? info->name() : "test") + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vex::testing
