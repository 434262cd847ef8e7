// The grid window's own events: creation, activation and the pointer
// moving over a cell.
#include <algorithm>
#include <optional>

#include "editor/EditorRules.h"
#include "editor/GridGeometry.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

void moveOver(MarkerView& marker, int cellNumber, int dx, int dy) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  marker.left = p.x + dx;
  marker.top = p.y + dy;
}

}  // namespace

void EditorRules::FormCreate() {
  level_.grid.fill(0);
  state_.startPending = false;
}

void EditorRules::FormActivate(const std::string& sizeText) {
  const std::optional<LevelSize> size = levelSizeOfText(sizeText);
  if (!size) return;
  state_.halfExtent = size->halfExtent;
  const int side = size->side;
  for (int index = 0; index < kCellCount; ++index) {
    const CellPos cell = cellOf(index);
    if (cell.row >= side || cell.column >= side) view_.cells[index].visible = false;
  }
}

void EditorRules::cellMouseMove(int cellNumber, int x, int y) {
  state_.cellMouseX = x;
  state_.cellMouseY = y;
  muisbeweeg(x, y, cellNumber);
}

void EditorRules::muisbeweeg(int /*x*/, int /*y*/, int cellNumber) {
  if (!isCellNumber(cellNumber)) return;
  GridMarkers& m = view_.markers;
  const EditorState& s = state_;
  if (s.stairPending && s.stairCount >= 1 && s.stairCount <= kStairSlots)
    moveOver(m.trap[s.stairCount - 1], cellNumber, 5, 5);
  // A trigger armed while door requests ran past eight still lands in the
  // last slot (see placeTrigger), so its marker follows the pointer too.
  if (s.triggerPending && s.doorCount >= 1)
    moveOver(m.deurtrigger[std::min(s.doorCount, kDoorSlots) - 1], cellNumber, 5, 5);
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
