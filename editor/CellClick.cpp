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

// A placed marker sits over its cell, wherever the pointer last was.
void putOn(MarkerView& marker, int cellNumber, int dx, int dy) {
  const CanvasPos p = cellCanvasPos(cellNumber);
  marker.left = p.x + dx;
  marker.top = p.y + dy;
}

}  // namespace

void EditorRules::veranderplaatje(int cellNumber) {
  if (!isCellNumber(cellNumber)) return;
  if (view_.panel.Wissen) {
    eraseObjects(cellNumber);
  } else {
    paintCell(cellNumber);
  }
  placePending(cellNumber);
  commit();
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
    // A code the editor cannot draw is kept as it came in.
    if (!isValidCellCode(code)) return;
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
  EditorState& s = state_;
  GridMarkers& m = view_.markers;
  const auto placeAtCentre = [&](bool& pending, Vec3& where, MarkerView& marker) {
    if (!pending) return;
    setXZ(where, centre);
    putOn(marker, cellNumber, 15, 7);
    pending = false;
  };
  placeAtCentre(s.startPending, level_.startPos, m.start);
  placeAtCentre(s.finishPending, level_.finishPos, m.finish);
  if (s.stairPending) placeStair(cellNumber);
  if (s.zombiePending) level_.hasZombie = true;
  placeAtCentre(s.zombiePending, level_.zombieStart, m.zombiespawn);
  if (s.snakePending) level_.hasSnake = true;
  placeAtCentre(s.snakePending, level_.snakeStart, m.slangspawn);
  if (s.chickenPending) level_.hasChicken = true;
  placeAtCentre(s.chickenPending, level_.chickenStart, m.kipspawn);
  if (s.boxPending) placeBox(cellNumber);
  // The trigger before the door: the click that places a door only arms
  // its trigger, which lands on the next click.
  if (s.triggerPending) placeTrigger(cellNumber);
  if (s.doorPending) placeDoor(cellNumber);
}

void EditorRules::placeStair(int cellNumber) {
  const int slot = state_.stairCount - 1;
  state_.stairPending = false;
  if (slot < 0 || slot >= kStairSlots) return;
  const WorldXZ corner = cellCornerAt(cellNumber, state_.halfExtent);
  level_.stairX[slot] = corner.x;
  level_.stairZ[slot] = corner.z;
  level_.stairCode[slot] = state_.pendingStairCode;
  putOn(view_.markers.trap[slot], cellNumber, 5, 5);
}

void EditorRules::placeBox(int cellNumber) {
  const int slot = state_.boxCount - 1;
  state_.boxPending = false;
  if (slot < 0 || slot >= kBoxSlots) return;
  setXZ(level_.boxPos[slot], cellCornerAt(cellNumber, state_.halfExtent));
  putOn(view_.markers.doos[slot], cellNumber, 5, 5);
}

void EditorRules::placeTrigger(int cellNumber) {
  const int slot = state_.triggerDoor - 1;
  state_.triggerPending = false;
  state_.triggerDoor = 0;
  if (slot < 0 || slot >= kDoorSlots) return;
  setXZ(level_.triggerPos[slot], cellCornerAt(cellNumber, state_.halfExtent));
  putOn(view_.markers.deurtrigger[slot], cellNumber, 5, 5);
}

void EditorRules::placeDoor(int cellNumber) {
  const int slot = state_.doorCount - 1;
  state_.doorPending = false;
  if (slot < 0 || slot >= kDoorSlots) return;
  const WorldXZ corner = cellCornerAt(cellNumber, state_.halfExtent);
  setXZ(level_.doorPos[slot], corner);
  level_.doorDir[slot] = state_.pendingDoorDir;
  // Until its own click the trigger lies under its door, so a door whose
  // trigger request is dropped has no trigger somewhere else in the level.
  setXZ(level_.triggerPos[slot], corner);
  putOn(view_.markers.deur[slot], cellNumber, 5, 5);
  dialogs_.ShowMessage("na het plaatsen van een deur, de vloertrigger plaatsen");
  state_.triggerPending = true;
  state_.triggerDoor = slot + 1;
  MarkerView& trigger = view_.markers.deurtrigger[slot];
  trigger.visible = true;
  putOn(trigger, cellNumber, 5, 5);
}

}  // namespace vex
