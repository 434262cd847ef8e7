// Where clicks put things: the centre and corner formulas for the three
// sizes, the size's visible cells, markers following the pointer, and the
// start, finish and spawn placements.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFakes.h"
#include "editor/GridGeometry.h"

namespace vex {
namespace {

using test::EditorBench;

// A half extent, a 1-based cell number, and the expected centre and corner in world x and z.
struct FormulaCase {
  float halfExtent;
  int cell;
  WorldXZ centre, corner;
};

// There are 20 cells to a row. For cell n, the column is (n - 1) % 20 and the row is (n - 1) / 20.
// The centre is (-h + 50 + 100 × column, h - 50 - 100 × row), and the corner is 50 less in x and
// 50 more in z. For example, h 250 and cell 43 give row 2, column 2, centre (0, 0) and corner
// (-50, 50).
TEST(GridGeometry, centreAndCornerForTheThreeSizes) {
  const std::vector<FormulaCase> cases{
      {1000, 1, {-950, 950}, {-1000, 1000}}, {1000, 400, {950, -950}, {900, -900}},
      {1000, 21, {-950, 850}, {-1000, 900}}, {1000, 20, {950, 950}, {900, 1000}},
      {500, 1, {-450, 450}, {-500, 500}},    {500, 190, {450, -450}, {400, -400}},
      {250, 1, {-200, 200}, {-250, 250}},    {250, 85, {200, -200}, {150, -150}},
      {250, 43, {0, 0}, {-50, 50}},          {0, 1, {50, -50}, {0, 0}},
  };
  for (const FormulaCase& c : cases) {
    EXPECT_EQ(cellCentreAt(c.cell, c.halfExtent), c.centre) << c.halfExtent << " cell " << c.cell;
    EXPECT_EQ(cellCornerAt(c.cell, c.halfExtent), c.corner) << c.halfExtent << " cell " << c.cell;
  }
}

// On the canvas each cell is 50 pixels square, so cell 21 starts the second row at y 50.
TEST(GridGeometry, cellsSit50PixelsApartRowByRow) {
  EXPECT_EQ(cellCanvasPos(1), (CanvasPos{0, 0}));
  EXPECT_EQ(cellCanvasPos(20), (CanvasPos{950, 0}));
  EXPECT_EQ(cellCanvasPos(21), (CanvasPos{0, 50}));
  EXPECT_EQ(cellCanvasPos(400), (CanvasPos{950, 950}));
}

// view.cells is indexed from 0, so cell n sits at n - 1, and the result lists 1-based numbers.
std::vector<int> visibleCells(const EditorView& view) {
  std::vector<int> cells;
  for (int n = 1; n <= kCellCount; ++n)
    if (view.cells[n - 1].visible) cells.push_back(n);
  return cells;
}

// Five rows of five from cell 1: cells 1 to 5, then 21 to 25, and so on up to 85.
TEST(FormActivate, kleinKeepsTheTopLeftFiveByFive) {
  EditorBench b("Klein");
  EXPECT_EQ(b.state.halfExtent, 250);
  EXPECT_EQ(visibleCells(b.view), (std::vector<int>{1,  2,  3,  4,  5,  21, 22, 23, 24, 25, 41, 42, 43,
                                                    44, 45, 61, 62, 63, 64, 65, 81, 82, 83, 84, 85}));
}

// Rows 0 to 9 and columns 0 to 9, ending at cell 190; cell 11 is in column 10 and so is hidden.
TEST(FormActivate, grootKeepsTenByTen) {
  EditorBench b("Groot");
  EXPECT_EQ(b.state.halfExtent, 500);
  const auto cells = visibleCells(b.view);
  ASSERT_EQ(cells.size(), 100u);
  EXPECT_EQ(cells.front(), 1);
  EXPECT_EQ(cells.back(), 190);
  EXPECT_FALSE(b.view.cells[10].visible);  // cell 11: column 10
}

TEST(FormActivate, heelGrootKeepsAllCells) {
  EditorBench b("Heel groot");
  EXPECT_EQ(b.state.halfExtent, 1000);
  EXPECT_EQ(visibleCells(b.view).size(), 400u);
}

// Only the exact captions count. Other text, even with different case or a trailing space, leaves
// halfExtent at 0 and all 400 cells shown.
TEST(FormActivate, otherTextChangesNothing) {
  for (const char* text : {"Kies levelgrootte", "klein", "Klein ", "Heel Groot", ""}) {
    EditorBench b(text);
    EXPECT_EQ(b.state.halfExtent, 0) << text;
    EXPECT_EQ(visibleCells(b.view).size(), 400u) << text;
  }
}

// Each new size recomputes both visibility and levelSize; "Groot" goes back to 100 cells and 500.
TEST(FormActivate, anotherSizeShowsItsCells) {
  EditorBench b("Klein");
  b.rules.FormActivate("Heel groot");
  EXPECT_EQ(visibleCells(b.view).size(), 400u);
  b.rules.FormActivate("Groot");
  EXPECT_EQ(visibleCells(b.view).size(), 100u);
  EXPECT_EQ(b.level.levelSize, 500);
}

TEST(FormCreate, clearsTheCellsAndTheStartRequest) {
  EditorBench b;
  b.level.grid[7] = 9;
  b.state.startPending = true;
  b.rules.FormCreate();
  EXPECT_EQ(b.level.grid[7], 0);
  EXPECT_FALSE(b.state.startPending);
}

// Both requests are pending when cell 400 is clicked, so start and finish both get its centre
// (950, -950); the start keeps the y it already had.
TEST(Placement, startAndFinishInOneClickLandOnTheSameCentre) {
  EditorBench b("Heel groot");
  b.rules.Button5Click();  // "Finish" first: it would drop a start request
  b.rules.Button2Click();
  b.level.startPos.y = 7;  // the editor never writes y
  b.clickAt(400);
  EXPECT_EQ(b.level.startPos, (Vec3{950, 7, -950}));
  EXPECT_EQ(b.level.finishPos, (Vec3{950, 0, -950}));
  EXPECT_FALSE(b.state.startPending);
  EXPECT_FALSE(b.state.finishPending);
}

TEST(Placement, finishDropsAPendingStartRequest) {
  EditorBench b("Klein");
  b.rules.Button2Click();
  b.rules.Button5Click();
  EXPECT_FALSE(b.state.startPending);
}

// With halfExtent 0, the centre formula gives cell 1 the position (50, -50).
TEST(Placement, withoutAChosenSizeTheFormulasUseZero) {
  EditorBench b("Kies levelgrootte");
  b.rules.Button2Click();
  b.clickAt(1);
  EXPECT_EQ(b.level.startPos, (Vec3{50, 0, -50}));
}

// Three requests pending together are all served by one click at cell 85, whose centre is (200,
// -200) for Klein. Asking again for the zombie alone moves only the zombie, to cell 1's centre
// (-200, 200).
TEST(Placement, spawnsSetTheirFlagsAndTheLastClickCounts) {
  EditorBench b("Klein");
  const std::vector<std::string> items{"Zombie Startpunt", "Grote Kip Startpunt", "Slang Startpunt"};
  for (const std::string& item : items) {
    b.view.panel.objectkeuze = item;
    b.rules.Button4Click();
  }
  EXPECT_TRUE(b.view.markers.zombiespawn.visible);
  EXPECT_TRUE(b.view.markers.kipspawn.visible);
  EXPECT_TRUE(b.view.markers.slangspawn.visible);
  b.clickAt(85);
  EXPECT_TRUE(b.level.hasZombie);
  EXPECT_TRUE(b.level.hasChicken);
  EXPECT_TRUE(b.level.hasSnake);
  EXPECT_EQ(b.level.zombieStart, (Vec3{200, 0, -200}));
  EXPECT_EQ(b.level.chickenStart, (Vec3{200, 0, -200}));
  EXPECT_EQ(b.level.snakeStart, (Vec3{200, 0, -200}));
  b.view.panel.objectkeuze = "Zombie Startpunt";
  b.rules.Button4Click();
  b.clickAt(1);
  EXPECT_EQ(b.level.zombieStart, (Vec3{-200, 0, 200}));
  EXPECT_EQ(b.level.snakeStart, (Vec3{200, 0, -200}));
  EXPECT_TRUE(b.level.hasZombie);
}

TEST(Placement, aClickWithNothingPendingChangesNoPosition) {
  EditorBench b("Klein");
  const LevelData before = b.level;
  b.clickAt(43);
  EXPECT_EQ(b.level, before);
}

// Markers snap to the cell's canvas corner, not to the pointer. Over cell 22 at (50, 50), start
// and finish sit at left 65, the start sits at top 57, and the box sits at (55, 55). Over cell 400
// at (950, 950), the start is at (965, 957). The pointer position is kept only in cellMouseX and
// cellMouseY.
TEST(Muisbeweeg, pendingMarkersFollowThePointerAtTheirOffsets) {
  EditorBench b("Heel groot");
  b.rules.Button2Click();
  b.rules.Button5Click();  // drops the start request; its marker stays where it is
  b.rules.Button2Click();
  b.view.panel.objectkeuze = "Doos";
  b.rules.Button4Click();
  b.rules.cellMouseMove(22, 3, 4);  // row 1, column 1
  EXPECT_EQ(b.state.cellMouseX, 3);
  EXPECT_EQ(b.state.cellMouseY, 4);
  EXPECT_EQ(b.view.markers.start.left, 65);
  EXPECT_EQ(b.view.markers.start.top, 57);
  EXPECT_EQ(b.view.markers.finish.left, 65);
  EXPECT_EQ(b.view.markers.doos[0].left, 55);
  EXPECT_EQ(b.view.markers.doos[0].top, 55);
  b.rules.cellMouseMove(400, 49, 49);
  EXPECT_EQ(b.view.markers.start.left, 965);
  EXPECT_EQ(b.view.markers.start.top, 957);
}

// Once clicked, the start is no longer pending, and its marker stops following the pointer.
TEST(Muisbeweeg, aPlacedMarkerStaysOverItsCell) {
  EditorBench b("Heel groot");
  b.rules.Button2Click();
  b.clickAt(22);
  const MarkerView placed = b.view.markers.start;
  b.rules.cellMouseMove(23, 10, 10);
  EXPECT_EQ(b.view.markers.start, placed);
}

// The canvas spans 0 to 999 pixels (20 cells of 50), so a left of at least 1000 keeps parked
// markers off it.
TEST(Muisbeweeg, markersNotPendingStayParkedRightOfTheGrid) {
  EditorBench b("Heel groot");
  b.rules.cellMouseMove(22, 3, 4);
  EXPECT_EQ(b.view.markers, EditorView::parkedMarkers());
  forEachMarker(b.view.markers,
                [](const std::string& name, const MarkerView& m) { EXPECT_GE(m.left, 1000) << name; });
}

}  // namespace
}  // namespace vex
