/*
 * Asks whether to save a level with unsaved changes and turns the answer into whether the caller
 * may leave it. The chosen button's index becomes a SaveAnswer, and mayLeaveLevel calls ask only
 * when the level is dirty, then save or throwAway as answered.
 */
#include "editor/CloseGuard.h"

namespace vex {

Question saveChangesQuestion(const std::string& name) {
  return {"Vexhold",
          "Wijzigingen opslaan?\n\n" + name + " heeft wijzigingen die nog niet zijn opgeslagen.",
          {"Opslaan", "Niet opslaan", "Annuleren"},
          2};
}

SaveAnswer saveAnswerOf(std::size_t button) {
  switch (button) {
    case 0:
      return SaveAnswer::Save;
    case 1:
      return SaveAnswer::DontSave;
    // Any index other than 0 or 1, including a box closed without a button, counts as Cancel.
    default:
      return SaveAnswer::Cancel;
  }
}

bool mayLeaveLevel(bool dirty, const GuardActions& actions) {
  if (!dirty) return true;
  switch (actions.ask()) {
    case SaveAnswer::Save:
      // A save that fails or is cancelled returns false, so the level stays open.
      return actions.save();
    case SaveAnswer::DontSave:
      actions.throwAway();
      return true;
    case SaveAnswer::Cancel:
      break;
  }
  return false;
}

}  // namespace vex
