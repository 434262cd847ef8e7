// A click on a grid cell: paint it with the ticked tools, then complete
// every placement the panel has armed.
#include <algorithm>

#include "editor/EditorRules.h"
#include "editor/GridGeometry.h"
#include "editor/PaintingRules.h"
#include "level/CellPictures.h"

namespace vex {

namespace {

void setXZ(Vec3& v, WorldXZ p) {
  v.x = p.x;
  v.z = p.z;
}

}  // namespace

void EditorRules::veranderplaatje(int cellNumber) {
  if (!isCellNumber(cellNumber)) return;
  paintCell(cellNumber);
  placePending(cellNumber);
}

void EditorRules::setCellCode(int cellNumber, int code) {
  level_.grid[cellNumber - 1] = code;
  showPicture(view_.cells[cellNumber - 1].picture, cellPicturePath(code));
}

void EditorRules::paintCell(int cellNumber) {
  // Wall tools only know white cells (codes 0..11); their tables leave
  // every other code alone. Each change shows its picture before the next
  // tool looks at the cell.
  const ClickZone zone = clickZoneOf(state_.cellMouseX, state_.cellMouseY);
  const auto apply = [&](bool ticked, auto rule) {
    if (!ticked) return;
    const int code = level_.grid[cellNumber - 1];
    const int after = rule(code);
    if (after != code) setCellCode(cellNumber, after);
  };
  apply(view_.panel.Muur, [zone](int code) { return placeWall(code, zone); });
  apply(view_.panel.Muurdel, [zone](int code) { return removeWall(code, zone); });
  apply(view_.panel.verhogen, raiseFloor);
  apply(view_.panel.verlagen, lowerFloor);
}

void EditorRules::placePending(int cellNumber) {
  const WorldXZ centre = cellCentreAt(cellNumber, state_.halfExtent);
  const WorldXZ corner = cellCornerAt(cellNumber, state_.halfExtent);
  EditorState& s = state_;
  if (s.startPending) {
    setXZ(level_.startPos, centre);
    s.startPending = false;
  }
  if (s.finishPending) {
    setXZ(level_.finishPos, centre);
    s.finishPending = false;
  }
  // The ninth stair request keeps its flag but has no slot to fill.
  if (s.stairPending && s.stairCount >= 1 && s.stairCount <= kStairSlots) {
    level_.stairX[s.stairCount - 1] = corner.x;
    level_.stairZ[s.stairCount - 1] = corner.z;
    s.stairPending = false;
  }
  if (s.zombiePending) {
    setXZ(level_.zombieStart, centre);
    level_.hasZombie = true;
    s.zombiePending = false;
  }
  if (s.snakePending) {
    setXZ(level_.snakeStart, centre);
    level_.hasSnake = true;
    s.snakePending = false;
  }
  if (s.chickenPending) {
    setXZ(level_.chickenStart, centre);
    level_.hasChicken = true;
    s.chickenPending = false;
  }
  if (s.boxPending) {
    if (s.boxCount >= 1 && s.boxCount <= kBoxSlots) setXZ(level_.boxPos[s.boxCount - 1], corner);
    s.boxPending = false;
  }
  // The trigger before the door: the click that places a door only arms
  // its trigger, which lands on the next click.
  if (s.triggerPending) placeTrigger(cellNumber);
  if (s.doorPending && s.doorCount >= 1 && s.doorCount <= kDoorSlots) placeDoor(cellNumber);
}

void EditorRules::placeTrigger(int cellNumber) {
  // The trigger belongs to the door counted last. Door requests past the
  // eighth have no slot of their own; the door waiting for its trigger is
  // then the one in the last slot.
  if (state_.doorCount >= 1) {
    const int slot = std::min(state_.doorCount, kDoorSlots) - 1;
    setXZ(level_.triggerPos[slot], cellCornerAt(cellNumber, state_.halfExtent));
  }
  state_.triggerPending = false;
}

void EditorRules::placeDoor(int cellNumber) {
  const int slot = state_.doorCount - 1;
  setXZ(level_.doorPos[slot], cellCornerAt(cellNumber, state_.halfExtent));
  dialogs_.ShowMessage("na het plaatsen van een deur, de vloertrigger plaatsen");
  state_.triggerPending = true;
  view_.markers.deurtrigger[slot].visible = true;
  state_.doorPending = false;
}

}  // namespace vex
