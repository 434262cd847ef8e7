/*
 * Exercises loadLevelFile and saveLevelFile against real files in a fresh temporary folder per
 * test, and maps error numbers to message texts. Both calls return std::nullopt on success or an
 * error text. A failed load must leave the record unchanged, and a failed save must leave neither
 * the old file altered nor a temporary file behind. entriesInFolder counts what remains to prove
 * the latter. The last test loads the sample levels kept with the test data.
 */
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

#include "level/LevelFileIo.h"
#include "level/LevelSizes.h"
#include "level/LevelSummary.h"
#include "level/LevelText.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

class LevelFileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid and the test name keep concurrent runs and tests apart. remove_all first clears
    // whatever a crashed earlier run left behind.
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

  // Returns the same record on every call, so it serves both as the input and as the expected
  // value.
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
  // The file must hold exactly writeLevelText's output, so saving adds no other bytes.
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
  // The mode set before saving is owner read and write plus group read. The replaced file must
  // still carry that mode.
  EXPECT_EQ(fs::status(file).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(LevelFileIo, saveThroughALinkReplacesTheLinkedFile) {
  fs::create_directories(folder_ / "real");
  put(folder_ / "real" / "maze.lvl", "old");
  fs::create_symlink(folder_ / "real" / "maze.lvl", folder_ / "link.lvl");
  ASSERT_EQ(saveLevelFile(folder_ / "link.lvl", sampleLevel()), std::nullopt);
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.lvl"));
  EXPECT_EQ(contents(folder_ / "real" / "maze.lvl"), writeLevelText(sampleLevel()));
  // The link must stay a link, and the new text must land in its target. The target's folder must
  // hold just the one file.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_ / "real"), fs::directory_iterator()), 1);
}

TEST_F(LevelFileIo, loadErrorsAndTheLevelStaysAsItWas) {
  // The first five lines parse, and "not a number" fails, so the read stops with "Invalid numeric
  // input".
  put(folder_ / "broken.lvl", "250\r\nTRUE\r\nTRUE\r\nTRUE\r\n1.5\r\nnot a number\r\n");
  // The file is 10 bytes over kMaxLevelFileBytes, which must be refused by its size alone.
  put(folder_ / "huge.lvl", std::string(kMaxLevelFileBytes + 10, '\n'));
  fs::create_directories(folder_ / "folder.lvl");
  put(folder_ / "plain", "x");
  // A pipe without a writer and an endless device must neither block nor
  // be read for ever.
  ASSERT_EQ(::mkfifo((folder_ / "pipe.lvl").c_str(), 0600), 0);
  struct Row {
    fs::path path;
    std::string error;
  };
  const Row rows[] = {
      {folder_ / "pipe.lvl", "File access denied"},
      {"/dev/zero", "File access denied"},
      {folder_ / "missing.lvl", "File not found"},
      {folder_ / "plain" / "below-a-file.lvl", "File not found"},
      {folder_ / "broken.lvl", "Invalid numeric input"},
      {folder_ / "huge.lvl", std::string(kLevelFileTooLarge)},
      {folder_ / "folder.lvl", "File access denied"},
  };
  for (const Row& r : rows) {
    // Each row starts from the sample level. After a failed load, the record must still equal the
    // sample.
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
  // Grid cell 42 held 48 before and is 0 after the load. A successful load therefore replaces the
  // whole record, and lines the file lacks come out as 0 rather than being kept.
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
  // The folder still holds only "plain" and "taken.lvl", so no failed save left a temporary file.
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
  // SIGXFSZ is ignored so that writing past the limit fails as a write error instead of ending the
  // process. The save must report that failure as "Disk full".
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 1000;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The limit and the signal handler are restored right after the save, before any check runs. The
  // sample level's text must exceed the 1000-byte limit for the save to fail.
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
  // Error numbers without a known text come out as "I/O error" followed by the number.
  for (const Row& r : rows) EXPECT_EQ(ioErrorText(r.error), r.text) << r.error;
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

// The sample levels under tests/data/levels were written by a separate
// script; they must load, the LF-only copy to the same record.
TEST(LevelFixtures, sampleLevelsLoad) {
  const std::filesystem::path folder = std::filesystem::path(VEXHOLD_TEST_DATA) / "levels";
  LevelData empty;
  // The empty sample must equal fresh start values with the size that applySizeText gives for
  // "Klein".
  ASSERT_EQ(loadLevelFile(folder / "klein-empty.lvl", empty), std::nullopt);
  LevelData fresh;
  resetToStartValues(fresh);
  applySizeText(fresh, "Klein");
  EXPECT_EQ(empty, fresh);

  LevelData sample;
  ASSERT_EQ(loadLevelFile(folder / "klein-sample.lvl", sample), std::nullopt);
  EXPECT_EQ(describeLevel(sample),
            "size 250, wall segments 12, raised cells 3, stairs 1, doors 1, enemies zombie chicken, "
            "start (-200, 200), finish (200, -200)");
  LevelData lfOnly;
  ASSERT_EQ(loadLevelFile(folder / "klein-sample-lf.lvl", lfOnly), std::nullopt);
  // The LF-only copy must give the same record as the other sample.
  EXPECT_EQ(lfOnly, sample);
  // Written back, the sample is the same file byte for byte.
  std::ifstream in(folder / "klein-sample.lvl", std::ios::binary);
  // Writing the loaded sample back must reproduce klein-sample.lvl byte for byte.
  EXPECT_EQ(writeLevelText(sample),
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

}  // namespace
}  // namespace vex
