#include "frontend/EditorOpening.h"

namespace vex {

// The editor model fills its cells, markers, counters and the size choice
// from the level; the level record the editor edits becomes a copy of it.
void showLevelInEditor(Tform2& grid, const LevelData& opened) {
  grid.openLevel(opened);
}

}  // namespace vex
