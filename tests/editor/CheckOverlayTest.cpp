// "Controleren" on the tool strip: the level check marks the grid, and
// "Start level" and "Level opslaan" run it too.
#include <gtest/gtest.h>

#include <QPushButton>

#include "EditorFakes.h"
#include "LauncherStandIn.h"
#include "editor/widgets/CheckOverlay.h"
#include "editor/widgets/hoofdmenu.h"

namespace vex {
namespace {

using test::LauncherStandIn;
using test::RecordingDialogs;

// Size 250 (5 x 5): start in the north-west cell, finish in the south-east.
LevelData openLevel() {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = 250;
  level.startPos = cellCentre(0, 0, 250);
  level.finishPos = cellCentre(4, 4, 250);
  return level;
}

// Members are built in declaration order, so launcher, files, level, cursor and dialogs exist
// before grid takes them, and grid exists before marks, which draws over it.
struct CheckButton : ::testing::Test {
  LauncherStandIn launcher;
  DataFiles files;
  LevelData level = openLevel();
  CountingCursor cursor;
  RecordingDialogs dialogs;
  Tform2 grid{level, launcher.widgets(), cursor, dialogs, files};
  LevelCheckMarks marks{launcher.widgets(), grid, level, files};
};

TEST_F(CheckButton, showsAndHidesWithTheSaveButton) {
  EXPECT_EQ(marks.button()->text(), "Controleren");
  EXPECT_EQ(marks.button()->parentWidget(), launcher.Button6->parentWidget());
  launcher.Button6->show();
  EXPECT_FALSE(marks.button()->isHidden());
  launcher.Button6->hide();
  EXPECT_TRUE(marks.button()->isHidden());
}

TEST_F(CheckButton, shadesTheReachableCellsAndListsTheFindings) {
  // Nothing is shown over the canvas until the check has run once.
  EXPECT_FALSE(marks.overlay().isVisibleTo(grid.canvas()));
  marks.button()->click();
  EXPECT_TRUE(marks.overlay().isVisibleTo(grid.canvas()));
  const check::CheckResult& shown = marks.overlay().shown();
  EXPECT_EQ(shown.finish, check::FinishState::Reachable);
  // The middle cell of the 5 x 5 level counts as reached.
  EXPECT_TRUE(shown.reachableCells[static_cast<std::size_t>(cellIndex(2, 2))]);
  EXPECT_FALSE(shown.reachableCells[static_cast<std::size_t>(cellIndex(7, 7))]);  // outside the 5 x 5 level
  // The tooltip carries the findings one per line, beginning with the finish state.
  EXPECT_EQ(marks.button()->toolTip(), "finish: reachable");
}

TEST_F(CheckButton, startAndSaveRunTheCheckToo) {
  level.doorPos[0] = cellNorthWest(1, 1, 250);
  level.doorDir[0] = 1;
  // The expected warning below shows that the check counts a trigger at (1500, 0, 1500) as no
  // trigger for door 1.
  level.triggerPos[0] = {1500, 0, 1500};
  // The launcher's start button runs the check as well, with no press of the check button.
  launcher.Button1->click();
  EXPECT_EQ(marks.button()->toolTip(), "finish: reachable\nwarning: cell (1, 1): door 1 has no trigger");
  // A finish at 5000 lies far outside a half-extent of 250, which the check reports as missing
  // once the save button runs it.
  level.finishPos = {5000, 0, 5000};
  launcher.Button6->click();
  EXPECT_EQ(marks.overlay().shown().finish, check::FinishState::Missing);
}

}  // namespace
}  // namespace vex
