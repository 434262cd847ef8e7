// A cell click paints with the ticked tools in their fixed order and shows
// the picture of every new code.
#include <gtest/gtest.h>

#include "EditorFakes.h"
#include "ExpectedPictures.h"

namespace vex {
namespace {

using test::EditorBench;
using test::expectedCellPicture;

// A 1-based cell number: the grid and the view's cells are indexed with kCell - 1.
constexpr int kCell = 5;

TEST(CellClick, withNoToolTickedTheCellStaysAndNoPictureLoads) {
  EditorBench b("Heel groot");
  b.clickAt(kCell, 30, 5);
  EXPECT_EQ(b.code(kCell), 0);
  EXPECT_TRUE(b.pictures.checked.empty());
}

// The same cell is clicked three times. The top band turns 0 into 2, the left band then gives 8,
// and the interior gives 9. Each change checks one picture, so three are checked in all.
TEST(CellClick, placeWallsUsesThePointerPositionOfTheLastMove) {
  EditorBench b("Heel groot");
  b.view.panel.Muur = true;
  b.clickAt(kCell, 30, 5);  // top band
  EXPECT_EQ(b.code(kCell), 2);
  EXPECT_EQ(b.view.cells[kCell - 1].picture, "menu/1 muur/1wb.bmp");
  b.clickAt(kCell, 5, 30);  // left band
  EXPECT_EQ(b.code(kCell), 8);
  b.clickAt(kCell, 30, 30);  // interior
  EXPECT_EQ(b.code(kCell), 9);
  EXPECT_EQ(b.view.cells[kCell - 1].picture, "menu/3 muur/3wa.bmp");
  EXPECT_EQ(b.pictures.checked.size(), 3u);
}

TEST(CellClick, aClickOutsideEveryZoneChangesNothingButPlacementStillRuns) {
  EditorBench b("Heel groot");
  b.view.panel.Muur = true;
  b.state.startPending = true;
  // (15, 5) is in no wall zone, so the code stays 0. Even so, the pending start is used up and
  // moved to this cell (x = -550).
  b.clickAt(kCell, 15, 5);
  EXPECT_EQ(b.code(kCell), 0);
  EXPECT_TRUE(b.pictures.checked.empty());
  EXPECT_FALSE(b.state.startPending);
  EXPECT_EQ(b.level.startPos.x, -550);
}

TEST(CellClick, raisedCellsIgnoreBothWallTools) {
  EditorBench b("Heel groot");
  b.level.grid[kCell - 1] = 28;
  for (bool remove : {false, true}) {
    b.view.panel.Muur = !remove;
    b.view.panel.Muurdel = remove;
    // Every zone is clicked with the place tool and then with the remove tool. Code 28 must come
    // through unchanged.
    for (auto [x, y] : {std::pair{30, 5}, {5, 30}, {30, 30}}) b.clickAt(kCell, x, y);
  }
  EXPECT_EQ(b.code(kCell), 28);
  EXPECT_TRUE(b.pictures.checked.empty());
}

TEST(CellClick, loweringAYellowWalledCellAndRaisingItAgain) {
  EditorBench b("Heel groot");
  b.level.grid[kCell - 1] = 28;
  b.view.panel.verlagen = true;
  b.clickAt(kCell);
  EXPECT_EQ(b.code(kCell), 8);
  b.view.panel.verlagen = false;
  b.view.panel.verhogen = true;
  b.clickAt(kCell);
  EXPECT_EQ(b.code(kCell), 28);
  // Lowering takes 28 to 8 and raising takes it back to 28. Each step loads the picture of its new
  // code.
  EXPECT_EQ(b.pictures.checked, (std::vector<std::string>{"menu/2 muur/2wg.bmp", "menu/2 muur/2gg.bmp"}));
}

TEST(CellClick, removeWallThenRaiseInOneClick) {
  EditorBench b("Heel groot");
  b.level.grid[kCell - 1] = 10;
  b.view.panel.Muurdel = true;
  b.view.panel.verhogen = true;
  // The wall removal runs first (10 to 8, picture 2wg), then the raise (8 to 28, picture 2gg), all
  // in one click.
  b.clickAt(kCell, 30, 30);
  EXPECT_EQ(b.code(kCell), 28);
  EXPECT_EQ(b.pictures.checked, (std::vector<std::string>{"menu/2 muur/2wg.bmp", "menu/2 muur/2gg.bmp"}));
  EXPECT_EQ(b.view.cells[kCell - 1].picture, "menu/2 muur/2gg.bmp");
}

TEST(CellClick, placeWallRunsBeforeRaise) {
  EditorBench b("Heel groot");
  b.view.panel.Muur = true;
  b.view.panel.verhogen = true;
  // Raising adds 20 to the code: 0 becomes 2, then 22.
  b.clickAt(kCell, 30, 5);
  // Walls first (white 0 -> 2), then raised; raised first, the wall would be refused.
  EXPECT_EQ(b.code(kCell), 22);
}

TEST(CellClick, raiseRunsBeforeLowerAndEachChangeLoadsItsPicture) {
  EditorBench b("Heel groot");
  b.view.panel.verhogen = true;
  b.view.panel.verlagen = true;
  b.clickAt(kCell);
  EXPECT_EQ(b.code(kCell), 0);
  // 0 is raised to 20 (0g) and then lowered back to 0. Both changes load a picture even though the
  // code ends where it began.
  EXPECT_EQ(b.pictures.checked, (std::vector<std::string>{"menu/0g.bmp", "menu/0.bmp"}));
}

TEST(CellClick, raisingRedAndLoweringWhiteLoadNoPicture) {
  EditorBench b("Heel groot");
  b.level.grid[kCell - 1] = 65;
  b.view.panel.verhogen = true;
  // Code 65 is already at the top floor, so raising leaves it as it is. A fresh cell at 0 cannot
  // be lowered.
  b.clickAt(kCell);
  EXPECT_EQ(b.code(kCell), 65);
  b.view.panel.verhogen = false;
  b.view.panel.verlagen = true;
  b.clickAt(kCell + 1);
  EXPECT_EQ(b.code(kCell + 1), 0);
  EXPECT_TRUE(b.pictures.checked.empty());
}

TEST(CellClick, everyCodeShowsItsPicture) {
  EditorBench b("Heel groot");
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
    for (int floor = 0; floor < 4; ++floor) {
      const int target = 20 * floor + code;
      // Reach the code by raising from below, or by lowering white from yellow.
      const bool raise = floor > 0;
      // For example, floor 2 with code 9 has target 49: the cell starts at 29 and is raised. On
      // floor 0 the cell starts at target + 20 and is lowered.
      b.level.grid[kCell - 1] = raise ? target - 20 : target + 20;
      b.view.panel.verhogen = raise;
      b.view.panel.verlagen = !raise;
      b.pictures.checked.clear();
      b.clickAt(kCell);
      ASSERT_EQ(b.code(kCell), target);
      // Exactly one picture, the one for the new code, must be checked per click.
      EXPECT_EQ(b.pictures.checked, std::vector<std::string>{expectedCellPicture(target)});
      EXPECT_EQ(b.view.cells[kCell - 1].picture, expectedCellPicture(target));
    }
  }
}

TEST(CellClick, aMissingPictureIsReportedOnceAndTheClickGoesOn) {
  EditorBench b("Heel groot");
  b.pictures.missing.insert("menu/1 muur/1wb.bmp");
  b.view.panel.Muur = true;
  b.view.panel.verhogen = false;
  b.state.finishPending = true;
  // The missing picture is the one for code 2, so the dialog appears, but the code still changes
  // and the pending finish is still placed (x = -950).
  b.clickAt(1, 30, 5);
  EXPECT_EQ(b.code(1), 2);
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{"Cannot open file \"menu/1 muur/1wb.bmp\""});
  EXPECT_FALSE(b.state.finishPending);
  EXPECT_EQ(b.level.finishPos.x, -950);
  // Cell 2 needs the same missing picture, and the message count stays at one.
  b.clickAt(2, 30, 5);
  EXPECT_EQ(b.code(2), 2);
  EXPECT_EQ(b.dialogs.messages.size(), 1u);
}

TEST(CellClick, cellNumbersOutsideTheGridAreIgnored) {
  EditorBench b("Heel groot");
  b.view.panel.verhogen = true;
  b.state.startPending = true;
  // Cell numbers 0 and 401 lie outside the grid, and these calls must neither load a picture nor
  // use up the pending start.
  b.rules.veranderplaatje(0);
  b.rules.veranderplaatje(401);
  b.rules.cellMouseMove(401, 3, 3);
  EXPECT_TRUE(b.state.startPending);
  EXPECT_TRUE(b.pictures.checked.empty());
}

}  // namespace
}  // namespace vex
