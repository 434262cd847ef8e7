#pragma once
// The one place where a level read from a file (or a recovery copy, or a
// fresh level) is handed to the editor model, so everything the editor shows
// follows it.

#include "editor/widgets/hoofdmenu.h"
#include "level/LevelData.h"

namespace vex {

void showLevelInEditor(Tform2& grid, const LevelData& opened);

}  // namespace vex
