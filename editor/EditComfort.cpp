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
  if (!text.empty()) return text + " (Esc: annuleren)";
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
