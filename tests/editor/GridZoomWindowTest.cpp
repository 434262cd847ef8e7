// The grid window at a zoom: a level larger than the window fits in view,
// and clicks, the hover highlight and drags land where the grid is drawn.
#include <gtest/gtest.h>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "EditorFakes.h"
#include "LauncherStandIn.h"
#include "editor/widgets/CheckOverlay.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"

namespace vex {
namespace {

using test::LauncherStandIn;
using test::RecordingDialogs;
using test::sendClick;
using test::sendMouseMove;

struct ZoomedGrid : ::testing::Test {
  ZoomedGrid() { form->show(); }
  ~ZoomedGrid() override { form->hide(); }

  // A point of the canvas, as drawn, in the viewport.
  QPoint inViewport(QWidget* w, QPoint at) const { return w->mapTo(form->scrollArea()->viewport(), at); }
  QRect viewport() const { return form->scrollArea()->viewport()->rect(); }
  // Sends a Ctrl+wheel turn over a cell picture, as the window system does.
  void wheel(QWidget* cell, QPoint at, int delta) {
    QWheelEvent turn(QPointF(at), cell->mapToGlobal(QPointF(at)), QPoint(), QPoint(0, delta), Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(cell, &turn);
  }
  int undoSteps() const { return static_cast<int>(form->rules().history().undoSteps()); }

  LauncherStandIn launcher;
  QLabel requestText;
  ToolPanelWidgets widgets = [this] {
    ToolPanelWidgets w = launcher.widgets();
    w.requestText = &requestText;
    return w;
  }();
  DataFiles files;
  LevelData level = [] {
    LevelData fresh;
    resetToStartValues(fresh);
    return fresh;
  }();
  CountingCursor cursor;
  RecordingDialogs dialogs;
  std::unique_ptr<Tform2> form = std::make_unique<Tform2>(level, widgets, cursor, dialogs, files);
  ToolPanel panel{widgets, *form};
};

TEST_F(ZoomedGrid, heelGrootFitsTheWholeAreaInTheViewport) {
  launcher.ComboBox1->setCurrentIndex(2);  // "Heel groot"
  EXPECT_LT(form->zoomPercent(), 100);
  EXPECT_GE(form->zoomPercent(), kMinZoomPercent);
  QLabel* first = form->cellPicture(1);
  QLabel* last = form->cellPicture(400);
  const QRect area(inViewport(first, {0, 0}), inViewport(last, {last->width() - 1, last->height() - 1}));
  EXPECT_TRUE(viewport().contains(area))
      << "area " << area.x() << ", " << area.y() << " " << area.width() << " x " << area.height();
  // With room for the frame below and to the right.
  EXPECT_LE(area.bottom() + kFitMargin, viewport().bottom());
  EXPECT_EQ(requestText.text().toStdString(),
            "<span style='color:#707070'>Zoom " + std::to_string(form->zoomPercent()) + " %</span>");
}

TEST_F(ZoomedGrid, sizesThatFitStayAtAHundred) {
  launcher.ComboBox1->setCurrentIndex(2);  // "Heel groot"
  ASSERT_LT(form->zoomPercent(), 100);
  launcher.ComboBox1->setCurrentIndex(1);  // "Groot"
  EXPECT_EQ(form->zoomPercent(), 100);
  EXPECT_EQ(form->cellPicture(2)->geometry(), QRect(50, 0, 50, 50));
  EXPECT_EQ(requestText.text(), "");
  launcher.ComboBox1->setCurrentIndex(0);  // "Klein"
  EXPECT_EQ(form->zoomPercent(), 100);
}

TEST_F(ZoomedGrid, aClickAtHalfSizePaintsTheBandUnderThePointer) {
  launcher.ComboBox1->setCurrentIndex(2);
  form->zoomTo(50, {0, 0});
  QLabel* cell = form->cellPicture(22);
  EXPECT_EQ(cell->geometry(), QRect(25, 25, 25, 25));
  launcher.Muur->click();
  sendMouseMove(cell, {15, 2});  // (30, 4) of the cell: its north band
  EXPECT_EQ(form->state().cellMouseX, 30);
  EXPECT_EQ(form->state().cellMouseY, 4);
  // The highlight covers the band as drawn at half size: view pixels 33..49
  // across and 25..32 down.
  EXPECT_EQ(form->view().hover, (HoverView{true, 66, 50, 34, 15}));
  const QImage drawn = form->canvas()->grab().toImage();
  const auto tinted = [&drawn](int x, int y) {
    const QColor c = drawn.pixelColor(x, y);
    return c.blue() < c.red() - 40;
  };
  EXPECT_TRUE(tinted(41, 29));
  EXPECT_FALSE(tinted(41, 36));  // grid y 72: the cell's middle, no band
  EXPECT_FALSE(tinted(29, 29));  // grid x 58: the band starts at 66
  sendClick(cell, {15, 2});
  EXPECT_EQ(level.grid[21], 2);
  sendMouseMove(cell, {2, 15});  // (4, 30): the west band
  sendClick(cell, {2, 15});
  EXPECT_EQ(level.grid[21], 8);
  EXPECT_EQ(level.grid[20], 0);
  EXPECT_EQ(level.grid[22], 0);
}

TEST_F(ZoomedGrid, aDragAtAZoomMovesToTheCellUnderTheRelease) {
  launcher.ComboBox1->setCurrentIndex(1);  // "Groot"
  form->zoomTo(50, {0, 0});
  launcher.Button2->click();  // "Startplaats"
  sendMouseMove(form->cellPicture(22), {12, 12});
  sendClick(form->cellPicture(22), {12, 12});
  ASSERT_EQ(level.startPos, (Vec3{-350, 0, 350}));
  // Released 50 view pixels right and 25 down: two cells right, one down at half size.
  QLabel* from = form->cellPicture(22);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 12), from->mapToGlobal(QPointF(12, 12)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(from, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(62, 37), from->mapToGlobal(QPointF(62, 37)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(from, &release);
  EXPECT_EQ(level.startPos, (Vec3{-150, 0, 250}));  // cell 44
  // The marker stands on it as drawn: (165, 107) at 100 %.
  EXPECT_EQ(form->findChild<QLabel*>("start")->geometry(), QRect(83, 54, 11, 12));
}

TEST_F(ZoomedGrid, ctrlWheelZoomsAboutThePointerAndIsNoEditingStep) {
  const float sizeBefore = level.levelSize;
  launcher.ComboBox1->setCurrentIndex(1);  // "Groot"
  const int steps = undoSteps();
  QLabel* cell = form->cellPicture(66);  // row 3, column 5
  const QPoint before = inViewport(cell, {10, 10});
  wheel(cell, {10, 10}, 120);
  EXPECT_EQ(form->zoomPercent(), 125);
  // The same place of the grid stays under the pointer (to a pixel).
  const QPoint after = inViewport(cell, {12, 12});
  EXPECT_LE((after - before).manhattanLength(), 2) << after.x() << ", " << after.y();
  wheel(cell, {10, 10}, -240);
  EXPECT_EQ(form->zoomPercent(), 90);
  wheel(cell, {10, 10}, 60);  // half a notch: not yet
  EXPECT_EQ(form->zoomPercent(), 90);
  wheel(cell, {10, 10}, 60);
  EXPECT_EQ(form->zoomPercent(), 100);
  EXPECT_EQ(undoSteps(), steps);
  EXPECT_FALSE(form->rules().canRedo());
  form->zoomOut();
  form->zoomToHundred();
  EXPECT_EQ(form->zoomPercent(), 100);
  EXPECT_EQ(undoSteps(), steps);
  form->undo();  // takes back the size, not a zoom
  EXPECT_EQ(level.levelSize, sizeBefore);
}

TEST_F(ZoomedGrid, fitAfterZoomingInShowsTheWholeAreaAgain) {
  launcher.ComboBox1->setCurrentIndex(2);
  const int fitted = form->zoomPercent();
  form->zoomIn();
  form->zoomIn();
  form->scrollArea()->verticalScrollBar()->setValue(300);
  form->zoomToFit();
  EXPECT_EQ(form->zoomPercent(), fitted);
  EXPECT_EQ(form->scrollArea()->verticalScrollBar()->value(), 0);
}

TEST_F(ZoomedGrid, aLevelOpenedLargerThanTheWindowFits) {
  LevelData large = level;
  large.levelSize = 1000;
  form->zoomTo(150, {0, 0});
  form->openLevel(large);
  EXPECT_LT(form->zoomPercent(), 100);
  LevelData small = level;
  small.levelSize = 250;
  form->openLevel(small);
  EXPECT_EQ(form->zoomPercent(), 100);
}

TEST_F(ZoomedGrid, theCheckMarksAreDrawnOnTheCellsAsZoomed) {
  LevelData checked = level;
  checked.levelSize = 250;
  checked.startPos = cellCentre(0, 0, 250);
  checked.finishPos = cellCentre(4, 4, 250);
  form->openLevel(checked);
  LevelCheckMarks marks(widgets, *form, level, files);
  form->zoomTo(50, {0, 0});
  marks.run();
  EXPECT_EQ(marks.overlay().geometry(), form->canvas()->rect());
  const QImage drawn = form->canvas()->grab().toImage();
  const auto greenish = [&drawn](QPoint at) {
    const QColor c = drawn.pixelColor(at);
    return c.green() > c.red() + 20;
  };
  // Cell (2, 2) is reachable: shaded where it is drawn at half size ...
  EXPECT_TRUE(greenish({2 * 25 + 12, 2 * 25 + 12}));
  // ... and not where it would be at 100 %, on cell (5, 5) outside the level.
  EXPECT_FALSE(greenish({2 * 50 + 25, 2 * 50 + 25}));
}

}  // namespace
}  // namespace vex
