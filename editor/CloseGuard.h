#pragma once
// Unsaved work is never left behind without a word: closing the grid
// window, closing the launcher, quitting and opening another level all ask
// first while the level differs from its file.

#include <functional>
#include <string>

#include "platform/Dialogs.h"

namespace vex {

enum class SaveAnswer { Save, DontSave, Cancel };

// "Wijzigingen opslaan?" with Opslaan / Niet opslaan / Annuleren for the
// document named `name`; closing the box is Annuleren.
Question saveChangesQuestion(const std::string& name);
SaveAnswer saveAnswerOf(std::size_t button);

struct GuardActions {
  std::function<SaveAnswer()> ask;
  std::function<bool()> save;       // false: not saved (cancelled or failed)
  std::function<void()> throwAway;  // "Niet opslaan": the recovery copy goes
};

// True when the caller may go on and leave the level: nothing unsaved,
// saved, or given up on purpose. False keeps everything as it was.
bool mayLeaveLevel(bool dirty, const GuardActions& actions);

}  // namespace vex
