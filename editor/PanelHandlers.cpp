// The tool panel on the launcher: the painting tool boxes and the buttons
// that arm a placement for the next cell click.
#include <climits>

#include "editor/EditorRules.h"
#include "editor/PanelChoices.h"

namespace vex {

void EditorRules::toolBoxClicked(ToolBox box) {
  // The clicked box keeps the state the click gave it; the others listed
  // for it are unticked without running their handlers. "Muren verwijderen"
  // leaves "Verhogen" alone, so a wall can be removed and the floor raised
  // in one click.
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
  }
  state_.stairPending = false;
  state_.doorPending = false;
  state_.boxPending = false;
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
  state_.startPending = false;
  state_.boxPending = false;
  state_.zombiePending = false;
  state_.stairPending = false;
  state_.snakePending = false;
  state_.chickenPending = false;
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
  state_.stairPending = true;
  if (state_.stairCount < kStairSlots + 1) ++state_.stairCount;
  const int k = state_.stairCount;
  if (k < 1 || k > kStairSlots) return;
  MarkerView& marker = view_.markers.trap[k - 1];
  marker.visible = true;
  const auto direction = stairDirectionOfItem(p.stijgrichting);
  const auto kind = stairKindOfItem(p.traptype);
  if (!direction || !kind) return;  // typed text: the slot stays unused
  showPicture(marker.picture, stairPicturePath(*direction, *kind));
  level_.stairCode[k - 1] = stairCode(*direction, *kind);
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
  // Door requests are counted without limit (only the first eight get a
  // slot); the count stops short of overflowing.
  if (state_.doorCount < INT_MAX) ++state_.doorCount;
  state_.doorPending = true;
  const int k = state_.doorCount;
  if (k < 1 || k > kDoorSlots) return;
  const ObjectChoice door = horizontal ? ObjectChoice::DoorHorizontal : ObjectChoice::DoorVertical;
  showPicture(view_.markers.deur[k - 1].picture, doorPicturePath(door));
  level_.doorDir[k - 1] = doorDirOf(door);
}

void EditorRules::requestBox() {
  if (state_.boxCount >= kBoxSlots) return;  // a fifth box is ignored
  ++state_.boxCount;
  state_.boxPending = true;
  view_.markers.doos[state_.boxCount - 1].visible = true;
}

}  // namespace vex
