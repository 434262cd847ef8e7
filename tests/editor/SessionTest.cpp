// A whole editing session through the widgets, saved and compared with the
// golden level file byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "EditingSession.h"
#include "EditorFakes.h"
#include "LauncherStandIn.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"
#include "level/LevelSizes.h"
#include "level/LevelText.h"

namespace vex {
namespace {

// Binary mode, so the golden bytes are compared exactly as stored.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(EditingSession, onStandInControlsMakesTheGoldenLevel) {
  test::LauncherStandIn launcher;
  LevelData level;
  resetToStartValues(level);
  CountingCursor cursor;
  test::RecordingDialogs dialogs;
  const DataFiles files;
  Tform2 grid(level, launcher.widgets(), cursor, dialogs, files);
  ToolPanel panel(launcher.widgets(), grid);
  test::EditingSession(launcher.widgets(), grid).run();

  // These are the cell codes the scripted session must leave, together with one vertical door
  // (direction 2) whose trigger has already been placed.
  EXPECT_EQ(level.grid[22], 9);
  EXPECT_EQ(level.grid[23], 20);
  EXPECT_EQ(level.grid[44], 1);
  EXPECT_EQ(level.grid[149], 1);
  EXPECT_EQ(level.grid[65], 20);
  EXPECT_EQ(level.grid[66], 20);
  EXPECT_EQ(level.doorDir[0], 2);
  EXPECT_TRUE(level.hasZombie);
  EXPECT_FALSE(grid.state().triggerPending);

  // The size is taken from the size combo box's text just before the level text is written.
  applySizeText(level, launcher.ComboBox1->currentText().toStdString());
  const std::string text = writeLevelText(level);
  const std::string golden = readFile(test::goldenSessionFile());
  // On a mismatch, the produced text is written to session-actual.lvl in the working directory so
  // it can be compared with the golden file.
  if (text != golden) std::ofstream("session-actual.lvl", std::ios::binary) << text;
  EXPECT_EQ(text, golden) << "the level made is in session-actual.lvl";
}

}  // namespace
}  // namespace vex
