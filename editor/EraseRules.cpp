// Removing and moving what stands on the grid. Objects are found by their
// markers, so a click takes what the user sees on the cell.
#include "editor/EditorRules.h"
#include "editor/GridGeometry.h"

namespace vex {

namespace {

using Kind = PlacedObject::Kind;

// Writes only x and z and leaves y as it was; used both to clear a stored position to (0, 0) and
// to store a cell's centre or corner.
void setXZ(Vec3& v, float x, float z) {
  v.x = x;
  v.z = z;
}

}  // namespace

// Collects, in a fixed order, the objects whose markers stand on the cell: start, finish, the
// three spawns, then door before trigger for each door slot, then boxes, then stairs. A marker
// that is trailing the pointer for a waiting request is skipped, so a click never picks up an
// object that is still being placed. moveObject takes the first entry, so this order decides which
// object a drag moves.
std::vector<PlacedObject> EditorRules::objectsAt(int cellNumber) const {
  std::vector<PlacedObject> found;
  const GridMarkers& m = view_.markers;
  const EditorState& s = state_;
  // markerCell answers 0 for hidden or parked markers, so callers pass only numbers 1..400; cell 0
  // would match every parked marker.
  const auto on = [cellNumber](const MarkerView& marker) { return markerCell(marker) == cellNumber; };
  if (!s.startPending && on(m.start)) found.push_back({Kind::Start});
  if (!s.finishPending && on(m.finish)) found.push_back({Kind::Finish});
  if (!s.zombiePending && level_.hasZombie && on(m.zombiespawn)) found.push_back({Kind::Zombie});
  if (!s.chickenPending && level_.hasChicken && on(m.kipspawn)) found.push_back({Kind::Chicken});
  if (!s.snakePending && level_.hasSnake && on(m.slangspawn)) found.push_back({Kind::Snake});
  for (int i = 0; i < kDoorSlots; ++i) {
    if (!doorSlotUsed(level_, i)) continue;
    if (on(m.deur[i])) found.push_back({Kind::Door, i});
    // triggerDoor is 1-based, so slot i is the trigger being placed when triggerDoor equals i + 1.
    if (!(s.triggerPending && s.triggerDoor == i + 1) && on(m.deurtrigger[i]))
      found.push_back({Kind::Trigger, i});
  }
  // boxCount and stairCount name the waiting slot 1-based, so slot i is excluded when the count
  // equals i + 1.
  for (int i = 0; i < kBoxSlots; ++i)
    if (boxPlaced(level_, i) && !(s.boxPending && s.boxCount == i + 1) && on(m.doos[i]))
      found.push_back({Kind::Box, i});
  for (int i = 0; i < kStairSlots; ++i)
    if (stairSlotUsed(level_, i) && !(s.stairPending && s.stairCount == i + 1) && on(m.trap[i]))
      found.push_back({Kind::Stair, i});
  return found;
}

// A number outside 1..400 returns false before anything happens, so requests stay as they were.
// Otherwise requests are dropped and commit runs whether or not anything was removed.
bool EditorRules::erase(int cellNumber) {
  if (!isCellNumber(cellNumber)) return false;
  // A right-click is an action of its own: waiting requests are dropped.
  cancelRequests();
  const bool removed = eraseObjects(cellNumber);
  commit();
  return removed;
}

// Removes each object on the cell except start and finish, which can be moved but never erased,
// and reports whether at least one went. When a door and its trigger share the cell, both come up;
// the second removeObject finds the slot already cleared and does nothing.
bool EditorRules::eraseObjects(int cellNumber) {
  bool removed = false;
  for (const PlacedObject& object : objectsAt(cellNumber)) {
    if (object.kind == Kind::Start || object.kind == Kind::Finish) continue;
    removeObject(object);
    removed = true;
  }
  return removed;
}

// Writes into level_ exactly the values the slot checks treat as empty, and puts the marker back
// at its spot from EditorView::parkedMarkers(). Spawns get their flag cleared and (0, 0). A box
// gets (kUnplacedBox, kUnplacedBox). A stair gets code 0 at (0, 0), so stairSlotUsed turns false.
void EditorRules::removeObject(const PlacedObject& object) {
  const GridMarkers parked = EditorView::parkedMarkers();
  GridMarkers& m = view_.markers;
  const int i = object.slot;
  switch (object.kind) {
    case Kind::Start:
    case Kind::Finish:
      break;
    case Kind::Zombie:
      level_.hasZombie = false;
      setXZ(level_.zombieStart, 0, 0);
      m.zombiespawn = parked.zombiespawn;
      break;
    case Kind::Chicken:
      level_.hasChicken = false;
      setXZ(level_.chickenStart, 0, 0);
      m.kipspawn = parked.kipspawn;
      break;
    case Kind::Snake:
      level_.hasSnake = false;
      setXZ(level_.snakeStart, 0, 0);
      m.slangspawn = parked.slangspawn;
      break;
    case Kind::Door:
    case Kind::Trigger:
      // A door and its trigger are one thing: neither works alone.
      if (!doorSlotUsed(level_, i)) break;
      level_.doorDir[i] = 0;
      setXZ(level_.doorPos[i], 0, 0);
      setXZ(level_.triggerPos[i], 0, 0);
      m.deur[i] = parked.deur[i];
      m.deurtrigger[i] = parked.deurtrigger[i];
      // A waiting trigger request for this door is dropped too; otherwise muisbeweeg would keep
      // dragging the trigger marker of a slot that is now empty.
      if (state_.triggerDoor == i + 1) {
        state_.triggerPending = false;
        state_.triggerDoor = 0;
      }
      break;
    case Kind::Box:
      setXZ(level_.boxPos[i], kUnplacedBox, kUnplacedBox);
      m.doos[i] = parked.doos[i];
      break;
    case Kind::Stair:
      level_.stairCode[i] = 0;
      level_.stairX[i] = 0;
      level_.stairZ[i] = 0;
      m.trap[i] = parked.trap[i];
      break;
  }
}

// Refuses a move outside 1..400, onto the same cell, or onto a hidden cell outside the level area.
// Only the first object found moves: on a cell holding a zombie spawn and a box, the spawn goes.
bool EditorRules::moveObject(int fromCell, int toCell) {
  if (!isCellNumber(fromCell) || !isCellNumber(toCell) || fromCell == toCell) return false;
  // view_.cells is indexed from 0, cell numbers from 1.
  if (!view_.cells[toCell - 1].visible) return false;
  cancelRequests();
  const std::vector<PlacedObject> found = objectsAt(fromCell);
  if (found.empty()) return false;
  moveTo(found.front(), toCell);
  commit();
  return true;
}

// Centre-stored kinds get the cell centre and a marker 15, 7 into the cell; corner-stored kinds
// get the north-west corner and 5, 5. These are the same offsets muisbeweeg and
// placeCentreMarker/placeCornerMarker use, so a reopened level shows the marker at the same place.
void EditorRules::moveTo(const PlacedObject& object, int cellNumber) {
  const WorldXZ centre = cellCentreAt(cellNumber, state_.halfExtent);
  const WorldXZ corner = cellCornerAt(cellNumber, state_.halfExtent);
  const CanvasPos p = cellCanvasPos(cellNumber);
  GridMarkers& m = view_.markers;
  const auto atCentre = [&](Vec3& where, MarkerView& marker) {
    setXZ(where, centre.x, centre.z);
    marker.left = p.x + 15;
    marker.top = p.y + 7;
  };
  const auto atCorner = [&](Vec3& where, MarkerView& marker) {
    setXZ(where, corner.x, corner.z);
    marker.left = p.x + 5;
    marker.top = p.y + 5;
  };
  const int i = object.slot;
  switch (object.kind) {
    case Kind::Start:
      atCentre(level_.startPos, m.start);
      break;
    case Kind::Finish:
      atCentre(level_.finishPos, m.finish);
      break;
    case Kind::Zombie:
      atCentre(level_.zombieStart, m.zombiespawn);
      break;
    case Kind::Chicken:
      atCentre(level_.chickenStart, m.kipspawn);
      break;
    case Kind::Snake:
      atCentre(level_.snakeStart, m.slangspawn);
      break;
    case Kind::Door:
      atCorner(level_.doorPos[i], m.deur[i]);
      break;
    case Kind::Trigger:
      atCorner(level_.triggerPos[i], m.deurtrigger[i]);
      break;
    case Kind::Box:
      atCorner(level_.boxPos[i], m.doos[i]);
      break;
    case Kind::Stair: {
      // Stairs keep x and z in separate arrays, so they pass through a temporary Vec3 and are
      // copied back.
      Vec3 at{level_.stairX[i], 0, level_.stairZ[i]};
      atCorner(at, m.trap[i]);
      level_.stairX[i] = at.x;
      level_.stairZ[i] = at.z;
      break;
    }
  }
}

}  // namespace vex
