#pragma once
// Undo and redo for the editor: every finished editing action (a cell click,
// an erase, a drag, a size choice) is one step, kept as the fields it changed
// with their values before and after: level fields, cell and marker views,
// the editor's variables and the size text. Requests waiting for their click
// and the pointer moving over the grid are no steps: they belong to the step
// the next click finishes, and cancelling a request drops them.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/EditorState.h"
#include "editor/EditorView.h"
#include "level/LevelData.h"

namespace vex {

// The parts of the editor an editing action can change.
struct EditorModelRefs {
  LevelData& level;
  EditorState& state;
  EditorView& view;
};

// Everything an editing action can change, as one copy: the last committed
// point of the model.
struct EditorModel {
  LevelData level;
  EditorState state;
  std::array<CellView, kCellCount> cells{};
  GridMarkers markers;
  std::string sizeText;
};

// One step: the changed fields, each with its value before and after.
struct EditStep {
  std::vector<std::pair<int, std::pair<std::uint32_t, std::uint32_t>>> levelFields;
  std::vector<std::pair<int, std::pair<CellView, CellView>>> cells;
  std::vector<std::pair<int, std::pair<MarkerView, MarkerView>>> markers;
  std::optional<std::pair<EditorState, EditorState>> state;
  std::optional<std::pair<std::string, std::string>> sizeText;
  bool empty() const {
    return levelFields.empty() && cells.empty() && markers.empty() && !state && !sizeText;
  }
};

class EditHistory {
 public:
  static constexpr std::size_t kMaxSteps = 1000;

  // Forgets every step; the model as it stands is the committed point.
  void reset(const EditorModelRefs& model);
  // Ends the action in progress: what changed since the committed point
  // becomes one step (none when nothing changed); redo is forgotten.
  void commit(const EditorModelRefs& model);
  // Puts the model back to the committed point, dropping what changed since
  // (a waiting request, markers following the pointer).
  void rollBack(const EditorModelRefs& model);
  // Takes the current model as the committed point without a step.
  void adopt(const EditorModelRefs& model);
  // Drops what is in progress, then goes one step back or forward. False
  // when there is no such step.
  bool undo(const EditorModelRefs& model);
  bool redo(const EditorModelRefs& model);

  // The model at the last finished action.
  const EditorModel& committed() const { return committed_; }
  bool canUndo() const { return !undo_.empty(); }
  bool canRedo() const { return !redo_.empty(); }
  std::size_t undoSteps() const { return undo_.size(); }

 private:
  EditorModel committed_;
  std::deque<EditStep> undo_;
  std::vector<EditStep> redo_;
};

}  // namespace vex
