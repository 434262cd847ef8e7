#pragma once
// The whole editor model as a value, to compare before and after an action.

#include <array>
#include <string>

#include "EditorFakes.h"
#include "level/LevelText.h"

namespace vex::test {

struct ModelSnapshot {
  LevelData level;
  EditorState state;
  std::array<CellView, kCellCount> cells;
  GridMarkers markers;
  std::string sizeText;
  friend bool operator==(const ModelSnapshot&, const ModelSnapshot&) = default;
};

inline ModelSnapshot snapshotOf(const EditorBench& b) {
  EditorState state = b.state;
  state.cellMouseX = state.cellMouseY = 0;  // where the pointer is is no part of an edit
  return {b.level, state, b.view.cells, b.view.markers, b.view.panel.sizeText};
}

// A whole user action on the grid: the pointer moved onto the cell, then a
// press and release there.
inline void rightClick(EditorBench& b, int cellNumber) {
  b.rules.cellMouseMove(cellNumber, 30, 30);
  b.rules.erase(cellNumber);
}

}  // namespace vex::test
