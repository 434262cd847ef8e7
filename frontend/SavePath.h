#pragma once
// The save dialog with the question a desktop program asks before it
// replaces a file.

#include <optional>
#include <string>

#include "common/DataFiles.h"
#include "platform/Dialogs.h"

namespace vex {

// The level dialogs open in the working directory; the sample levels that
// came with the game are offered beside it.
FileDialogSettings levelDialog(const char* title, const DataFiles& files);

// "NAME bestaat al. Vervangen?" with Vervangen / Annuleren.
Question overwriteQuestion(const std::string& path);

// The chosen file, or nothing when the dialog was cancelled or the user
// would not replace the file that is there.
std::optional<std::string> askSavePath(Dialogs& dialogs, const FileDialogSettings& settings);

}  // namespace vex
