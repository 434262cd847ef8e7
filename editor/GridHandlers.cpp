// The grid window's own events: creation, activation and the pointer
// moving over a cell.
#include <algorithm>
#include <optional>

#include "editor/EditorRules.h"
#include "editor/GridGeometry.h"
#include "editor/PaintingRules.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

// Puts the marker at the cell's top-left canvas pixel plus an offset: 5, 5 for corner objects and
// 15, 7 for centre ones, as in moveTo.
void moveOver(MarkerView& marker, int cellNumber, int dx, int dy) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  marker.left = p.x + dx;
  marker.top = p.y + dy;
}

}  // namespace

// Sets every grid code to 0 and makes the resulting model the base that undo cannot go past.
void EditorRules::FormCreate() {
  level_.grid.fill(0);
  state_.startPending = false;
  history_.reset(model());
}

// Shows only the cells in the first `side` rows and columns; with side 10, the 100 top-left cells.
void EditorRules::showLevelArea(int side) {
  for (int index = 0; index < kCellCount; ++index) {
    const CellPos cell = cellOf(index);
    view_.cells[index].visible = cell.row < side && cell.column < side;
  }
}

// True only when visibility matches that square exactly; any extra visible cell or missing cell
// counts as a difference.
bool EditorRules::showsLevelArea(int side) const {
  for (int index = 0; index < kCellCount; ++index) {
    const CellPos cell = cellOf(index);
    if (view_.cells[index].visible != (cell.row < side && cell.column < side)) return false;
  }
  return true;
}

// Size text that does not name a known size is ignored. The half width goes into both state_ and
// level_, then the visible area changes, then commit runs.
void EditorRules::FormActivate(const std::string& sizeText) {
  const std::optional<LevelSize> size = levelSizeOfText(sizeText);
  if (!size) return;
  // Coming back to the window with the size already in force changes nothing.
  if (state_.halfExtent == size->halfExtent && level_.levelSize == size->halfExtent &&
      showsLevelArea(size->side))
    return;
  // A request made for the old size would land where the user did not aim.
  history_.rollBack(model());
  state_.halfExtent = size->halfExtent;
  level_.levelSize = size->halfExtent;
  view_.panel.sizeText = sizeText;
  showLevelArea(size->side);
  commit();
}

// Stores the pointer position inside the cell, moves the markers of waiting requests, then redraws
// the hover.
void EditorRules::cellMouseMove(int cellNumber, int x, int y) {
  state_.cellMouseX = x;
  state_.cellMouseY = y;
  muisbeweeg(x, y, cellNumber);
  showHover(cellNumber, x, y);
}

void EditorRules::showHover(int cellNumber, int x, int y) {
  HoverView& hover = view_.hover;
  // The hover is cleared on every move, so a cell outside the area or a tool without a hover
  // leaves nothing drawn.
  hover = {};
  if (!isCellNumber(cellNumber) || !view_.cells[cellNumber - 1].visible) return;
  const CanvasPos p = cellCanvasPos(cellNumber);
  const PanelView& panel = view_.panel;
  const bool wallTool = panel.Muur || panel.Muurdel;
  const bool wholeCell = panel.verhogen || panel.verlagen || panel.Wissen || requestPending();
  if (!wallTool && !wholeCell) return;
  hover = {true, p.x, p.y, kCellPixels, kCellPixels};
  // When a whole-cell tool or a waiting request is active alongside a wall tool, the whole cell
  // wins.
  if (!wallTool || wholeCell) return;
  // The wall tools change only the band or square the pointer is in.
  switch (clickZoneOf(x, y)) {
    case ClickZone::TopBand:
      // Example: a cell at (100, 50) gives a band (116, 50) that is 34 wide and 15 high, the same
      // pixels clickZoneOf calls TopBand.
      hover = {true, p.x + 16, p.y, kCellPixels - 16, 15};
      break;
    case ClickZone::LeftBand:
      hover = {true, p.x, p.y + 16, 15, kCellPixels - 16};
      break;
    case ClickZone::Interior:
      // Starts 18 in, matching clickZoneOf's x > 17, y > 17, so a 32 x 32 square.
      hover = {true, p.x + 18, p.y + 18, kCellPixels - 18, kCellPixels - 18};
      break;
    case ClickZone::None:
      hover = {};
      break;
  }
}

// The marker of each waiting request follows the pointer. Counts are checked against the slot
// range before indexing, so a count of 0 moves nothing. The x and y arguments are not used.
void EditorRules::muisbeweeg(int /*x*/, int /*y*/, int cellNumber) {
  if (!isCellNumber(cellNumber)) return;
  GridMarkers& m = view_.markers;
  const EditorState& s = state_;
  if (s.stairPending && s.stairCount >= 1 && s.stairCount <= kStairSlots)
    moveOver(m.trap[s.stairCount - 1], cellNumber, 5, 5);
  if (s.triggerPending && s.triggerDoor >= 1 && s.triggerDoor <= kDoorSlots)
    moveOver(m.deurtrigger[s.triggerDoor - 1], cellNumber, 5, 5);
  if (s.startPending) moveOver(m.start, cellNumber, 15, 7);
  if (s.zombiePending) moveOver(m.zombiespawn, cellNumber, 15, 7);
  if (s.chickenPending) moveOver(m.kipspawn, cellNumber, 15, 7);
  if (s.snakePending) moveOver(m.slangspawn, cellNumber, 15, 7);
  if (s.finishPending) moveOver(m.finish, cellNumber, 15, 7);
  if (s.boxPending && s.boxCount >= 1 && s.boxCount <= kBoxSlots)
    moveOver(m.doos[s.boxCount - 1], cellNumber, 5, 5);
  if (s.doorPending && s.doorCount >= 1 && s.doorCount <= kDoorSlots)
    moveOver(m.deur[s.doorCount - 1], cellNumber, 5, 5);
}

}  // namespace vex
