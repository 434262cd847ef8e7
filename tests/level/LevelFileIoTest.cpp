#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "level/LevelFile.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

class LevelFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("vexhold-level-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  static std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void put(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  int entriesInFolder() const {
    return static_cast<int>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
  }

  static LevelData sampleLevel() {
    LevelData level;
    resetToStartValues(level);
    level.levelSize = 500;
    level.hasZombie = true;
    level.grid[42] = 48;
    level.doorDir[3] = 2;
    return level;
  }

  fs::path folder_;
};

TEST_F(LevelFileIo, savedLevelLoadsBackExactly) {
  const fs::path file = folder_ / "maze.lvl";
  ASSERT_EQ(saveLevelFile(file, sampleLevel()), std::nullopt);
  EXPECT_EQ(contents(file), writeLevelText(sampleLevel()));
  EXPECT_EQ(entriesInFolder(), 1) << "no temporary file may stay behind";
  LevelData loaded;
  ASSERT_EQ(loadLevelFile(file, loaded), std::nullopt);
  EXPECT_EQ(loaded, sampleLevel());
}

TEST_F(LevelFileIo, saveReplacesAnExistingFileAndKeepsItsPermissions) {
  const fs::path file = folder_ / "maze.lvl";
  put(file, "old");
  fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(saveLevelFile(file, sampleLevel()), std::nullopt);
  EXPECT_EQ(contents(file), writeLevelText(sampleLevel()));
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LevelFileIo, loadErrorsAndTheLevelStaysAsItWas) {
  put(folder_ / "broken.lvl", "250\r\nTRUE\r\nTRUE\r\nTRUE\r\n1.5\r\nnot a number\r\n");
  put(folder_ / "huge.lvl", std::string(kMaxLevelFileBytes + 10, '\n'));
  fs::create_directories(folder_ / "folder.lvl");
  put(folder_ / "plain", "x");
  struct Row {
    fs::path path;
    std::string error;
  };
  const Row rows[] = {
      {folder_ / "missing.lvl", "File not found"},
      {folder_ / "plain" / "below-a-file.lvl", "File not found"},
      {folder_ / "broken.lvl", "Invalid numeric input"},
      {folder_ / "huge.lvl", std::string(kLevelFileTooLarge)},
      {folder_ / "folder.lvl", "File access denied"},
  };
  for (const Row& r : rows) {
    LevelData level = sampleLevel();
    EXPECT_EQ(loadLevelFile(r.path, level), r.error) << r.path;
    EXPECT_EQ(level, sampleLevel()) << r.path;
  }
}

TEST_F(LevelFileIo, shortFileLoads) {
  put(folder_ / "short.lvl", "1000\nTRUE\n");
  LevelData level = sampleLevel();
  ASSERT_EQ(loadLevelFile(folder_ / "short.lvl", level), std::nullopt);
  EXPECT_EQ(level.levelSize, 1000);
  EXPECT_TRUE(level.hasZombie);
  EXPECT_EQ(level.grid[42], 0);
}

TEST_F(LevelFileIo, failedSavesLeaveNoTraceAndReportTheCause) {
  put(folder_ / "plain", "x");
  fs::create_directories(folder_ / "taken.lvl" / "inside");
  struct Row {
    fs::path path;
    std::string error;
  };
  const Row rows[] = {
      {folder_ / "plain" / "below-a-file.lvl", "File not found"},
      {folder_ / "no-such-folder" / "x.lvl", "File not found"},
      // A folder where the file should go: the rename fails after the
      // temporary file was written, which must then go away.
      {folder_ / "taken.lvl", "File access denied"},
  };
  for (const Row& r : rows) EXPECT_EQ(saveLevelFile(r.path, sampleLevel()), r.error) << r.path;
  EXPECT_EQ(entriesInFolder(), 2);
  EXPECT_TRUE(fs::is_directory(folder_ / "taken.lvl" / "inside"));
}

// A disk that fills up half-way (a file size limit, which binds root as
// well) must leave the old file as it was.
TEST_F(LevelFileIo, saveThatRunsOutOfSpaceKeepsTheOldFile) {
  const fs::path file = folder_ / "maze.lvl";
  put(file, "the old level");
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::optional<std::string> error = saveLevelFile(file, sampleLevel());
  ::setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(error, "Disk full");
  EXPECT_EQ(contents(file), "the old level");
  EXPECT_EQ(entriesInFolder(), 1);
}

TEST(IoErrorText, errorNumbersGiveTheKnownMessages) {
  struct Row {
    int error;
    const char* text;
  };
  const Row rows[] = {
      {ENOENT, "File not found"}, {EACCES, "File access denied"}, {EROFS, "File access denied"},
      {ENOSPC, "Disk full"},      {EDQUOT, "Disk full"},          {EIO, "I/O error 5"},
      {EMFILE, "I/O error 24"},
  };
  for (const Row& r : rows) EXPECT_EQ(ioErrorText(r.error), r.text) << r.error;
}

}  // namespace
}  // namespace vex
