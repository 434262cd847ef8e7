// Undo and redo, dropping waiting requests, the text that says what the next
// click does, and the size typed into the size box.
#include <string>

#include "editor/EditorRules.h"
#include "editor/LevelObjects.h"
#include "editor/SizeChoice.h"

namespace vex {

bool EditorRules::undo() {
  return history_.undo(model());
}

bool EditorRules::redo() {
  return history_.redo(model());
}

bool EditorRules::requestPending() const {
  const EditorState& s = state_;
  return s.startPending || s.finishPending || s.zombiePending || s.chickenPending || s.snakePending ||
         s.boxPending || s.stairPending || s.doorPending || s.triggerPending;
}

void EditorRules::cancelRequests() {
  // What the requests showed since the last finished action goes with them.
  history_.rollBack(model());
  if (!state_.triggerPending) return;
  // The trigger was armed by the click that placed its door; it stays
  // under the door, where that click put it.
  const int slot = state_.triggerDoor - 1;
  state_.triggerPending = false;
  state_.triggerDoor = 0;
  if (slot >= 0 && slot < kDoorSlots)
    placeCornerMarker(view_.markers.deurtrigger[slot], level_.triggerPos[slot].x, level_.triggerPos[slot].z,
                      state_.halfExtent);
  history_.adopt(model());
}

const MarkerView* EditorRules::pendingMarker() const {
  const EditorState& s = state_;
  const GridMarkers& m = view_.markers;
  const auto slot = [](int count, int slots) { return count >= 1 && count <= slots; };
  if (s.triggerPending && slot(s.triggerDoor, kDoorSlots)) return &m.deurtrigger[s.triggerDoor - 1];
  if (s.doorPending && slot(s.doorCount, kDoorSlots)) return &m.deur[s.doorCount - 1];
  if (s.stairPending && slot(s.stairCount, kStairSlots)) return &m.trap[s.stairCount - 1];
  if (s.boxPending && slot(s.boxCount, kBoxSlots)) return &m.doos[s.boxCount - 1];
  if (s.startPending) return &m.start;
  if (s.finishPending) return &m.finish;
  if (s.zombiePending) return &m.zombiespawn;
  if (s.chickenPending) return &m.kipspawn;
  if (s.snakePending) return &m.slangspawn;
  return nullptr;
}

std::string EditorRules::requestText() const {
  const EditorState& s = state_;
  std::string text;
  const auto add = [&text](bool pending, const std::string& what) {
    if (!pending) return;
    text += text.empty() ? "Klik: " : ", ";
    text += what;
  };
  add(s.triggerPending, "trigger van deur " + std::to_string(s.triggerDoor));
  add(s.doorPending, "deur " + std::to_string(s.doorCount) + " plaatsen");
  add(s.stairPending, "trap " + std::to_string(s.stairCount) + " plaatsen");
  add(s.boxPending, "doos " + std::to_string(s.boxCount) + " plaatsen");
  add(s.startPending, "startplaats plaatsen");
  add(s.finishPending, "finish plaatsen");
  add(s.zombiePending, "zombie-startpunt plaatsen");
  add(s.chickenPending, "kip-startpunt plaatsen");
  add(s.snakePending, "slang-startpunt plaatsen");
  if (!text.empty()) return text;
  if (view_.panel.Wissen) return "Klik: wissen wat op het vak staat";
  return text;
}

bool EditorRules::chooseSize(const std::string& typedText) {
  const auto size = sizeOfTypedText(typedText);
  if (!size) {
    dialogs_.ShowMessage(kSizeRefused);
    return false;
  }
  FormActivate(std::string(size->text));
  return true;
}

}  // namespace vex
