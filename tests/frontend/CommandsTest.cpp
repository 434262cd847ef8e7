/*
 * Tests the `--check` and `--resave` commands twice: once called in-process with string streams,
 * then through the built program started as a child process. Levels are written into a temporary
 * folder as text from the fixtures. Check's exit status is 0 for a good level whose finish is
 * reachable, 2 when the finish is unreachable or a warning is found, and 1 when the file cannot be
 * read, with the message on the error stream only. Resave returns 1 on any failure and leaves an
 * existing output file byte for byte as it was.
 */
#include <sstream>

#include <gtest/gtest.h>
#include <QProcess>

#include "LevelFixtures.h"
#include "frontend/Commands.h"
#include "level/LevelSummary.h"

namespace vex {
namespace {

using testing::TempFolder;

TEST(Check, printsTheSummaryOfAGoodLevel) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  std::ostringstream out, err;
  EXPECT_EQ(runCheck((folder / "a.lvl").string(), out, err), 0);
  // The summary is followed by an empty line and then the finish line, all on the output stream.
  EXPECT_EQ(out.str(), describeLevel(testing::sampleLevel()) + "\nfinish: reachable\n");
  EXPECT_EQ(err.str(), "");
}

TEST(Check, saysWhenTheFinishCannotBeReached) {
  TempFolder folder;
  testing::writeFile(folder / "walled.lvl", writeLevelText(testing::walledOffLevel()));
  std::ostringstream out, err;
  EXPECT_EQ(runCheck((folder / "walled.lvl").string(), out, err), 2);
  EXPECT_EQ(out.str(), describeLevel(testing::walledOffLevel()) + "\nfinish: unreachable\n");
}

TEST(Check, listsEveryWarningWithItsCell) {
  LevelData level = testing::sampleLevel();
  level.doorPos[0] = {-500, 0, 500};  // door 1 in cell (0, 0), its trigger far outside the level
  level.doorDir[0] = 1;
  level.triggerPos[0] = {1500, 0, 1500};
  TempFolder folder;
  testing::writeFile(folder / "door.lvl", writeLevelText(level));
  std::ostringstream out, err;
  // The finish is still reachable, yet the one warning alone makes the status 2, and it is printed
  // after the finish line.
  EXPECT_EQ(runCheck((folder / "door.lvl").string(), out, err), 2);
  EXPECT_EQ(out.str(),
            describeLevel(level) + "\nfinish: reachable\nwarning: cell (0, 0): door 1 has no trigger\n");
}

TEST(Check, reportsABadLevelOnTheErrorStream) {
  TempFolder folder;
  testing::writeFile(folder / "bad.lvl", testing::brokenLevelText());
  std::ostringstream out, err;
  EXPECT_EQ(runCheck((folder / "bad.lvl").string(), out, err), 1);
  EXPECT_EQ(out.str(), "");
  // The error line is the path, a colon, a space and the parser's message.
  EXPECT_EQ(err.str(), (folder / "bad.lvl").string() + ": Invalid numeric input\n");
}

TEST(Resave, writesWhatWasRead) {
  TempFolder folder;
  // A level in a looser hand: plain numbers, blank lines before values.
  std::string text = writeLevelText(testing::sampleLevel());
  // Swaps the first line for an empty line and then "500": "X\r\nrest" becomes "\r\n500\r\nrest".
  // Since the output must equal the canonical text, this looser form has to read back as the same
  // level.
  text.replace(0, text.find("\r\n"), "\r\n500");
  testing::writeFile(folder / "in.lvl", text);
  std::ostringstream err;
  EXPECT_EQ(runResave((folder / "in.lvl").string(), (folder / "out.lvl").string(), err), 0);
  EXPECT_EQ(testing::readFile(folder / "out.lvl"), writeLevelText(testing::sampleLevel()));
}

TEST(Resave, leavesTheOutputAloneWhenTheInputIsBad) {
  TempFolder folder;
  testing::writeFile(folder / "bad.lvl", testing::brokenLevelText());
  testing::writeFile(folder / "out.lvl", "precious");
  std::ostringstream err;
  EXPECT_EQ(runResave((folder / "bad.lvl").string(), (folder / "out.lvl").string(), err), 1);
  // The bad input is found before the output is opened, so "precious" survives.
  EXPECT_EQ(testing::readFile(folder / "out.lvl"), "precious");
  EXPECT_NE(err.str().find("Invalid numeric input"), std::string::npos);

  // A missing input also returns 1, and `err` keeps collecting messages from the first call.
  EXPECT_EQ(runResave((folder / "missing.lvl").string(), (folder / "out.lvl").string(), err), 1);
  EXPECT_EQ(testing::readFile(folder / "out.lvl"), "precious");
}

TEST(Resave, failsWhenTheOutputCannotBeWritten) {
  TempFolder folder;
  testing::writeFile(folder / "in.lvl", writeLevelText(testing::sampleLevel()));
  std::ostringstream err;
  // The folder "nowhere" is never made, so the output cannot be created.
  EXPECT_EQ(runResave((folder / "in.lvl").string(), (folder / "nowhere" / "out.lvl").string(), err), 1);
  EXPECT_NE(err.str(), "");
}

// The program itself, as a shell would run it: exit status and streams.
struct ProgramRun {
  // -1 when the process did not exit normally, so a crash never passes for 0, 1 or 2.
  int status;
  std::string out, err;
};

// Runs the program at the path given by `VEXHOLD_PROGRAM` and waits up to 60 seconds, then reads
// everything it wrote to standard output and standard error.
ProgramRun runVexhold(const QStringList& arguments) {
  QProcess process;
  process.start(VEXHOLD_PROGRAM, arguments);
  process.waitForFinished(60000);
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString(), process.readAllStandardError().toStdString()};
}

TEST(Program, checkAnswersWithItsExitStatus) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  testing::writeFile(folder / "bad.lvl", testing::brokenLevelText());

  const ProgramRun good = runVexhold({"--check", QString::fromStdString((folder / "a.lvl").string())});
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.out, describeLevel(testing::sampleLevel()) + "\nfinish: reachable\n");
  EXPECT_EQ(good.err, "");

  testing::writeFile(folder / "walled.lvl", writeLevelText(testing::walledOffLevel()));
  const ProgramRun walled = runVexhold({"--check", QString::fromStdString((folder / "walled.lvl").string())});
  EXPECT_EQ(walled.status, 2);
  // Checks only for the finish line, since the summary text is checked in-process above.
  EXPECT_NE(walled.out.find("\nfinish: unreachable\n"), std::string::npos) << walled.out;

  const ProgramRun bad = runVexhold({"--check", QString::fromStdString((folder / "bad.lvl").string())});
  EXPECT_EQ(bad.status, 1);
  EXPECT_EQ(bad.out, "");
  EXPECT_NE(bad.err.find("Invalid numeric input"), std::string::npos) << bad.err;
}

TEST(Program, resaveLeavesTheOutputUntouchedOnFailure) {
  TempFolder folder;
  testing::writeFile(folder / "bad.lvl", testing::brokenLevelText());
  testing::writeFile(folder / "out.lvl", "precious");
  const ProgramRun run = runVexhold({"--resave", QString::fromStdString((folder / "bad.lvl").string()),
                                     QString::fromStdString((folder / "out.lvl").string())});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(testing::readFile(folder / "out.lvl"), "precious");
}

TEST(Program, wrongUsageAndHelp) {
  const ProgramRun wrong = runVexhold({"--bogus"});
  // A wrong usage exits with 2, the same status a failed check gives.
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("unknown option --bogus"), std::string::npos);
  const ProgramRun help = runVexhold({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.out.find("--check FILE.lvl"), std::string::npos);
  const ProgramRun version = runVexhold({"--version"});
  EXPECT_EQ(version.status, 0);
  // `rfind` from position 0 matches only at the start, so this checks that the version line begins
  // with "vexhold ".
  EXPECT_EQ(version.out.rfind("vexhold ", 0), 0u);
}

}  // namespace
}  // namespace vex
