// The tool panel on the launcher: the painting tool boxes and the buttons
// that arm a placement for the next cell click.
#include "editor/EditorRules.h"
#include "editor/LevelObjects.h"
#include "editor/PanelChoices.h"

namespace vex {

void EditorRules::toolBoxClicked(ToolBox box) {
  // The clicked box keeps the state the click gave it; the others listed
  // for it are unticked without running their handlers. "Muren verwijderen"
  // leaves "Verhogen" alone, so a wall can be removed and the floor raised
  // in one click.
  // "Wissen" goes alone: a click either removes or paints.
  PanelView& p = view_.panel;
  switch (box) {
    case ToolBox::Muur:
      p.verhogen = p.verlagen = p.Muurdel = false;
      break;
    case ToolBox::Muurdel:
      p.verlagen = p.Muur = false;
      break;
    case ToolBox::verhogen:
      p.verlagen = p.Muurdel = p.Muur = false;
      break;
    case ToolBox::verlagen:
      p.verhogen = p.Muurdel = p.Muur = false;
      break;
    case ToolBox::Wissen:
      p.verhogen = p.verlagen = p.Muurdel = p.Muur = false;
      break;
  }
  if (box != ToolBox::Wissen) p.Wissen = false;
  dropRequests({.stair = true, .door = true, .box = true});
}

void EditorRules::dropRequests(Dropped which) {
  const GridMarkers& before = history_.committed().markers;
  GridMarkers& m = view_.markers;
  EditorState& s = state_;
  const auto drop = [](bool& pending, MarkerView& marker, const MarkerView& committed) {
    if (pending) marker = committed;
    pending = false;
  };
  const auto inSlot = [](int count, int slots) { return count >= 1 && count <= slots; };
  if (which.stair && s.stairPending && inSlot(s.stairCount, kStairSlots))
    drop(s.stairPending, m.trap[s.stairCount - 1], before.trap[s.stairCount - 1]);
  if (which.door && s.doorPending && inSlot(s.doorCount, kDoorSlots))
    drop(s.doorPending, m.deur[s.doorCount - 1], before.deur[s.doorCount - 1]);
  if (which.box && s.boxPending && inSlot(s.boxCount, kBoxSlots))
    drop(s.boxPending, m.doos[s.boxCount - 1], before.doos[s.boxCount - 1]);
  if (which.stair) s.stairPending = false;
  if (which.door) s.doorPending = false;
  if (which.box) s.boxPending = false;
  if (which.start) drop(s.startPending, m.start, before.start);
  if (which.spawns) {
    drop(s.zombiePending, m.zombiespawn, before.zombiespawn);
    drop(s.chickenPending, m.kipspawn, before.kipspawn);
    drop(s.snakePending, m.slangspawn, before.slangspawn);
  }
}

void EditorRules::Button2Click() {
  untickToolBoxes();
  state_.startPending = true;
  view_.markers.start.visible = true;
}

void EditorRules::Button5Click() {
  if (view_.panel.sizeText == kSizePrompt) {
    dialogs_.ShowMessage("levelgrootte nog kiezen");
    return;
  }
  untickToolBoxes();
  // Doors and triggers stay armed: a door's trigger must still follow.
  dropRequests({.stair = true, .box = true, .start = true, .spawns = true});
  view_.markers.finish.visible = true;
  state_.finishPending = true;
}

void EditorRules::Button3Click() {
  untickToolBoxes();
  const PanelView& p = view_.panel;
  if (p.stijgrichting == kDirectionPrompt || p.traptype == kKindPrompt) {
    dialogs_.ShowMessage("stijgrichting of type nog selecteren");
    return;
  }
  const auto direction = stairDirectionOfItem(p.stijgrichting);
  const auto kind = stairKindOfItem(p.traptype);
  // A typed text names no stair: a stair without a code would be lost.
  if (!direction || !kind) {
    dialogs_.ShowMessage("stijgrichting of type nog selecteren");
    return;
  }
  // Pressed again while waiting, the request keeps its slot and takes the
  // new kind; otherwise it takes the first free slot.
  const int slot = state_.stairPending ? state_.stairCount - 1 : firstFreeStair(level_);
  if (slot < 0) {
    dialogs_.ShowMessage(kAllStairsUsed);
    return;
  }
  state_.stairPending = true;
  state_.stairCount = slot + 1;
  state_.pendingStairCode = stairCode(*direction, *kind);
  MarkerView& marker = view_.markers.trap[slot];
  marker.visible = true;
  marker.unknown = false;
  showPicture(marker.picture, stairPicturePath(*direction, *kind));
}

void EditorRules::Button4Click() {
  untickToolBoxes();
  const std::string& text = view_.panel.objectkeuze;
  if (text == kObjectPrompt) {
    dialogs_.ShowMessage("kies type object");
    return;
  }
  switch (objectOfItem(text)) {
    case ObjectChoice::DoorHorizontal:
      requestDoor(true);
      break;
    case ObjectChoice::DoorVertical:
      requestDoor(false);
      break;
    case ObjectChoice::Chicken:
      state_.chickenPending = true;
      view_.markers.kipspawn.visible = true;
      break;
    case ObjectChoice::Zombie:
      state_.zombiePending = true;
      view_.markers.zombiespawn.visible = true;
      break;
    case ObjectChoice::Snake:
      state_.snakePending = true;
      view_.markers.slangspawn.visible = true;
      break;
    case ObjectChoice::Box:
      requestBox();
      break;
    case ObjectChoice::None:
      break;
  }
}

void EditorRules::requestDoor(bool horizontal) {
  const int slot = state_.doorPending ? state_.doorCount - 1 : firstFreeDoor(level_);
  if (slot < 0) {
    dialogs_.ShowMessage(kAllDoorsUsed);
    return;
  }
  state_.doorPending = true;
  state_.doorCount = slot + 1;
  const ObjectChoice door = horizontal ? ObjectChoice::DoorHorizontal : ObjectChoice::DoorVertical;
  state_.pendingDoorDir = doorDirOf(door);
  view_.markers.deur[slot].unknown = false;
  showPicture(view_.markers.deur[slot].picture, doorPicturePath(door));
}

void EditorRules::requestBox() {
  const int slot = state_.boxPending ? state_.boxCount - 1 : firstUnplacedBox(level_);
  if (slot < 0) {
    dialogs_.ShowMessage(kAllBoxesUsed);
    return;
  }
  state_.boxCount = slot + 1;
  state_.boxPending = true;
  view_.markers.doos[slot].visible = true;
}

}  // namespace vex
