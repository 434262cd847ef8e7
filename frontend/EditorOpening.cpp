#include "frontend/EditorOpening.h"

namespace vex {

// Until the editor model fills its cells, markers and counters from a level,
// the level itself is taken over and the grid shows what the model keeps.
void showLevelInEditor(Tform2& grid, LevelData& editorLevel, const LevelData& opened) {
  editorLevel = opened;
  grid.runPanelHandler([](EditorRules&) {});
}

}  // namespace vex
