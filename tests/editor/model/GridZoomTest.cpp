// The grid at a zoom: view pixels to cells and the places inside them, and
// back, so a click lands where the drawn grid shows it.
#include <gtest/gtest.h>

#include <vector>

#include "EditorFakes.h"
#include "editor/GridGeometry.h"
#include "editor/PaintingRules.h"

namespace vex {
namespace {

using test::EditorBench;

TEST(GridZoom, viewAndGridPixelsRoundTheSameWay) {
  struct Row {
    int percent;
    double view;
    int grid;
  };
  const std::vector<Row> rows{
      {100, 0, 0},     {100, 49, 49},  {100, 50, 50},   {50, 7, 14},     {50, 7.5, 15},
      {50, 24.99, 49}, {50, 25, 50},   {200, 99, 49},   {200, 100, 50},  {67, 10, 14},
      {67, 11, 16},    {33, 4, 12},    {33, 5, 15},     {100, -0.5, -1}, {50, -1, -2},
      {55, 27, 49},    {55, 27.5, 50}, {55, 550, 1000}, {25, 1, 4},      {200, 1, 0},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(gridPixelAt(r.view, r.percent), r.grid) << r.percent << "% at " << r.view;
    // The first view pixel of a grid pixel maps back onto it, the one before does not.
    const int first = viewPixelOf(r.grid, r.percent);
    EXPECT_GE(gridPixelAt(first, r.percent), r.grid) << r.percent << "% grid " << r.grid;
    EXPECT_LT(gridPixelAt(first - 1, r.percent), r.grid) << r.percent << "% grid " << r.grid;
  }
}

TEST(GridZoom, cellsTileTheViewWithoutGapsAndMapBackToThemselves) {
  for (int percent : {25, 33, 50, 52, 55, 67, 75, 90, 100, 125, 150, 200}) {
    for (int n = 1; n <= kCellCount; ++n) {
      const PixelRect r = viewRectOf(cellGridRect(n), percent);
      ASSERT_GT(r.width, 0) << percent << "% cell " << n;
      // The first view pixel starts inside the cell by less than one view pixel.
      const GridPoint first = gridPointAt(r.left, r.top, percent);
      EXPECT_EQ(first.cellNumber, n) << percent << "% cell " << n;
      EXPECT_LT(first.x * percent, 100) << percent << "% cell " << n;
      EXPECT_LT(first.y * percent, 100) << percent << "% cell " << n;
      const GridPoint last = gridPointAt(r.left + r.width - 1, r.top + r.height - 1, percent);
      EXPECT_EQ(last.cellNumber, n) << percent << "% cell " << n;
      if (n % kGridSide != 0) {
        EXPECT_EQ(r.left + r.width, viewRectOf(cellGridRect(n + 1), percent).left) << percent << "% " << n;
      }
    }
  }
}

TEST(GridZoom, offTheGridIsNoCell) {
  for (int percent : {50, 100, 150}) {
    const int end = viewPixelOf(kGridSide * kCellPixels, percent);
    EXPECT_EQ(gridPointAt(-1, 10, percent).cellNumber, 0) << percent;
    EXPECT_EQ(gridPointAt(10, -0.25, percent).cellNumber, 0) << percent;
    EXPECT_EQ(gridPointAt(end, 10, percent).cellNumber, 0) << percent;
    EXPECT_EQ(gridPointAt(10, end, percent).cellNumber, 0) << percent;
    EXPECT_EQ(gridPointAt(end - 1, end - 1, percent).cellNumber, kCellCount) << percent;
  }
}

// The same click on the drawn grid at 100 %, at half and at double size
// changes the same band of the same cell.
TEST(GridZoom, theSameClickAtAnyZoomChangesTheSameCell) {
  struct Click {
    int cellNumber, x, y;  // at 100 %
    int code;              // the cell's code after "Muren plaatsen"
  };
  const std::vector<Click> clicks{
      {22, 30, 5, 2},    // north band
      {22, 30, 14, 2},   // its last row
      {22, 30, 15, 0},   // the border: no band
      {23, 5, 30, 1},    // west band
      {23, 14, 49, 1},   // its last column, bottom edge
      {24, 30, 30, 3},   // inner square: a diagonal
      {24, 18, 18, 3},   // its corner
      {24, 17, 30, 0},   // just outside it
      {400, 49, 49, 3},  // the last cell's last pixel
      {1, 16, 0, 2},     // the first cell's top edge
  };
  for (const Click& c : clicks) {
    const CanvasPos p = cellCanvasPos(c.cellNumber);
    for (const int percent : {100, 50, 200}) {
      const double scale = percent / 100.0;
      const GridPoint at = gridPointAt((p.x + c.x) * scale, (p.y + c.y) * scale, percent);
      ASSERT_EQ(at, (GridPoint{c.cellNumber, c.x, c.y})) << "cell " << c.cellNumber << " at " << percent;
      EditorBench b("Heel groot");
      b.view.panel.Muur = true;
      b.clickAt(at.cellNumber, at.x, at.y);
      EXPECT_EQ(b.code(c.cellNumber), c.code) << "cell " << c.cellNumber << " at " << percent << "%";
    }
  }
}

// The hover highlight, drawn at a zoom, covers exactly the view pixels
// whose click changes that band or square.
TEST(GridZoom, theHighlightCoversExactlyThePixelsOfItsBand) {
  struct Zone {
    int x, y;  // pointer inside cell 45 at 100 %
    ClickZone zone;
  };
  const std::vector<Zone> zones{
      {30, 5, ClickZone::TopBand}, {5, 30, ClickZone::LeftBand}, {30, 30, ClickZone::Interior}};
  for (const int percent : {33, 50, 67, 90, 100, 150}) {
    for (const Zone& z : zones) {
      EditorBench b("Heel groot");
      b.view.panel.Muur = true;
      b.rules.cellMouseMove(45, z.x, z.y);
      const HoverView& h = b.view.hover;
      ASSERT_TRUE(h.visible);
      const PixelRect r = viewRectOf({h.left, h.top, h.width, h.height}, percent);
      const auto zoneAt = [percent](int vx, int vy) {
        const GridPoint g = gridPointAt(vx, vy, percent);
        return g.cellNumber == 45 ? clickZoneOf(g.x, g.y) : ClickZone::None;
      };
      for (int vy = r.top - 1; vy <= r.top + r.height; ++vy) {
        for (int vx = r.left - 1; vx <= r.left + r.width; ++vx) {
          const bool inside = vx >= r.left && vx < r.left + r.width && vy >= r.top && vy < r.top + r.height;
          EXPECT_EQ(zoneAt(vx, vy) == z.zone, inside) << percent << "% view " << vx << ", " << vy;
        }
      }
    }
  }
}

TEST(GridZoom, aViewportPointCountsTheScroll) {
  struct Row {
    double x, y;
    ScrollOffset scroll;
    int percent;
    GridPoint expected;
  };
  const std::vector<Row> rows{
      {10, 10, {0, 0}, 100, {1, 10, 10}},
      {10, 10, {50, 0}, 100, {2, 10, 10}},
      {10, 10, {0, 100}, 100, {41, 10, 10}},
      {10, 10, {25, 0}, 50, {2, 20, 20}},
      {0, 0, {500, 500}, 52, {400, 11, 11}},
      {30, 2, {100, 0}, 200, {2, 15, 1}},
      {-1, 10, {0, 0}, 100, {}},
  };
  for (const Row& r : rows)
    EXPECT_EQ(gridPointInViewport(r.x, r.y, r.scroll, r.percent), r.expected)
        << r.x << ", " << r.y << " scrolled " << r.scroll.x << ", " << r.scroll.y << " at " << r.percent;
}

TEST(GridZoom, stepsInAndOutStopAtTheEnds) {
  EXPECT_EQ(zoomedIn(100), 125);
  EXPECT_EQ(zoomedOut(100), 90);
  EXPECT_EQ(zoomedIn(52), 67);  // from a fitted zoom to the next step
  EXPECT_EQ(zoomedOut(52), 50);
  EXPECT_EQ(zoomedIn(200), 200);
  EXPECT_EQ(zoomedOut(25), 25);
  EXPECT_EQ(clampZoom(5), kMinZoomPercent);
  EXPECT_EQ(clampZoom(900), kMaxZoomPercent);
}

TEST(GridZoom, fitKeepsAHundredForSizesThatFitAndFramesTheRest) {
  struct Row {
    int area, width, height, percent;
  };
  const std::vector<Row> rows{
      {250, 943, 539, 100},  // "Klein"
      {500, 943, 539, 100},  // "Groot"
      {1000, 943, 539, 52},  // "Heel groot" in the grid window
      {1000, 2000, 1016, 100}, {1000, 1015, 2000, 99}, {1000, 100, 100, 25},  // never below the smallest zoom
      {1000, 10, 10, 25},      {0, 943, 539, 100},                            // no size yet
  };
  for (const Row& r : rows) {
    EXPECT_EQ(fitZoom(r.area, r.width, r.height), r.percent)
        << r.area << " in " << r.width << "x" << r.height;
    if (r.percent > kMinZoomPercent && r.area > 0) {
      EXPECT_LE(viewPixelOf(r.area, r.percent) + 2 * kFitMargin, std::min(r.width, r.height)) << r.area;
    }
  }
}

TEST(GridZoom, zoomingKeepsThePointUnderThePointer) {
  struct Row {
    double x, y;
    ScrollOffset scroll;
    int from, to;
    ScrollOffset expected;
  };
  const std::vector<Row> rows{
      {300, 200, {600, 400}, 100, 50, {150, 100}},
      {300, 200, {150, 100}, 50, 100, {600, 400}},
      {300, 200, {0, 0}, 100, 50, {0, 0}},  // the canvas's corner stays where it is
      {100, 100, {0, 0}, 100, 200, {100, 100}},
  };
  for (const Row& r : rows) {
    const ScrollOffset after = scrollKeeping(r.x, r.y, r.scroll, r.from, r.to);
    EXPECT_EQ(after, r.expected) << r.from << " -> " << r.to;
    if (r.expected.x > 0) {
      EXPECT_EQ(gridPointInViewport(r.x, r.y, after, r.to), gridPointInViewport(r.x, r.y, r.scroll, r.from));
    }
  }
}

}  // namespace
}  // namespace vex
