/*
 * Records each finished editing action as a difference from the last committed copy of the model,
 * and plays those differences backwards or forwards. Level fields are compared as a flat list of
 * 32-bit words in visitLevelFields order, cells by index, markers by their place in forEachMarker
 * order, plus the editor state without the pointer and the size text. commit diffs the live model
 * against committed_ and then adopts the model as the new committed point. undo and redo first
 * roll back what is not committed, apply one side of a step, move the step to the other stack and
 * adopt again.
 */
#include "editor/EditHistory.h"

#include <bit>

#include "level/LevelFields.h"

namespace vex {

namespace {

// The level's fields as 32-bit words in file order, so that a step keeps a
// changed field as its index and bit pattern (-0 and 0 stay apart).
struct WordReader {
  std::vector<std::uint32_t> words;
  void real(const float& v) { words.push_back(std::bit_cast<std::uint32_t>(v)); }
  void flag(const bool& v) { words.push_back(v ? 1u : 0u); }
  void integer(const std::int32_t& v) { words.push_back(std::bit_cast<std::uint32_t>(v)); }
};

// Walks the fields in the same order as WordReader and writes only the field whose running index
// equals target, so an index taken from wordsOf reaches the same field.
struct WordWriter {
  int target;
  std::uint32_t word;
  int index = 0;
  void real(float& v) {
    // index counts every field visited, not only matches; e.g. target 3 is written on the fourth
    // call.
    if (index++ == target) v = std::bit_cast<float>(word);
  }
  void flag(bool& v) {
    if (index++ == target) v = word != 0;
  }
  void integer(std::int32_t& v) {
    if (index++ == target) v = std::bit_cast<std::int32_t>(word);
  }
};

std::vector<std::uint32_t> wordsOf(const LevelData& level) {
  WordReader reader;
  visitLevelFields(level, reader);
  return std::move(reader.words);
}

void setWord(LevelData& level, int index, std::uint32_t word) {
  WordWriter writer{index, word};
  visitLevelFields(level, writer);
}

std::vector<MarkerView*> markerList(GridMarkers& markers) {
  std::vector<MarkerView*> list;
  forEachMarker(markers, [&list](const std::string&, MarkerView& m) { list.push_back(&m); });
  return list;
}

std::vector<const MarkerView*> markerList(const GridMarkers& markers) {
  std::vector<const MarkerView*> list;
  forEachMarker(markers, [&list](const std::string&, const MarkerView& m) { list.push_back(&m); });
  return list;
}

// The editor's variables apart from the pointer, which no step moves.
EditorState withoutPointer(EditorState state) {
  state.cellMouseX = 0;
  state.cellMouseY = 0;
  return state;
}

EditStep difference(const EditorModel& before, const EditorModelRefs& now) {
  EditStep step;
  const auto wordsBefore = wordsOf(before.level);
  const auto wordsNow = wordsOf(now.level);
  // Each differing word becomes (index, before, after); if only the fourth field changed, the step
  // holds one entry with index 3.
  for (std::size_t i = 0; i < wordsNow.size(); ++i)
    if (wordsBefore[i] != wordsNow[i])
      step.levelFields.push_back({static_cast<int>(i), {wordsBefore[i], wordsNow[i]}});
  for (int i = 0; i < kCellCount; ++i)
    if (!(before.cells[i] == now.view.cells[i]))
      step.cells.push_back({i, {before.cells[i], now.view.cells[i]}});
  const auto markersBefore = markerList(before.markers);
  const auto markersNow = markerList(std::as_const(now.view.markers));
  // Markers are paired by position in both lists, so the stored index names the same marker when
  // apply uses it.
  for (std::size_t i = 0; i < markersNow.size(); ++i)
    if (!(*markersBefore[i] == *markersNow[i]))
      step.markers.push_back({static_cast<int>(i), {*markersBefore[i], *markersNow[i]}});
  // The pointer is zeroed on both sides, so pointer movement alone never yields a state entry.
  const EditorState stateBefore = withoutPointer(before.state);
  const EditorState stateNow = withoutPointer(now.state);
  if (!(stateBefore == stateNow)) step.state = {stateBefore, stateNow};
  if (before.sizeText != now.view.panel.sizeText) step.sizeText = {before.sizeText, now.view.panel.sizeText};
  return step;
}

// Puts one side of a step (before or after) onto the model.
template <class Pick>
void apply(const EditStep& step, const EditorModelRefs& model, Pick pick) {
  for (const auto& [index, values] : step.levelFields) setWord(model.level, index, pick(values));
  for (const auto& [index, values] : step.cells) model.view.cells[index] = pick(values);
  const auto markers = markerList(model.view.markers);
  for (const auto& [index, values] : step.markers) *markers[index] = pick(values);
  if (step.state) {
    EditorState state = pick(*step.state);
    // The live pointer position is kept rather than the one stored in the step.
    state.cellMouseX = model.state.cellMouseX;
    state.cellMouseY = model.state.cellMouseY;
    model.state = state;
  }
  if (step.sizeText) model.view.panel.sizeText = pick(*step.sizeText);
}

}  // namespace

void EditHistory::adopt(const EditorModelRefs& model) {
  committed_.level = model.level;
  committed_.state = model.state;
  committed_.cells = model.view.cells;
  committed_.markers = model.view.markers;
  committed_.sizeText = model.view.panel.sizeText;
}

void EditHistory::reset(const EditorModelRefs& model) {
  undo_.clear();
  redo_.clear();
  adopt(model);
}

void EditHistory::commit(const EditorModelRefs& model) {
  EditStep step = difference(committed_, model);
  if (step.empty()) return;
  undo_.push_back(std::move(step));
  // Past kMaxSteps (1000) the oldest step is dropped, so the 1001st commit discards the first.
  if (undo_.size() > kMaxSteps) undo_.pop_front();
  // A new step makes every redo step stale.
  redo_.clear();
  adopt(model);
}

void EditHistory::rollBack(const EditorModelRefs& model) {
  // The pointer is saved here and put back after the restore, since no step moves it.
  const int x = model.state.cellMouseX;
  const int y = model.state.cellMouseY;
  model.level = committed_.level;
  model.state = committed_.state;
  model.state.cellMouseX = x;
  model.state.cellMouseY = y;
  model.view.cells = committed_.cells;
  model.view.markers = committed_.markers;
  model.view.panel.sizeText = committed_.sizeText;
}

bool EditHistory::undo(const EditorModelRefs& model) {
  // Rolling back comes before the empty check, so pending changes are dropped even when false is
  // returned.
  rollBack(model);
  if (undo_.empty()) return false;
  // first is the value before the step; redo applies second, the value after.
  apply(undo_.back(), model, [](const auto& values) { return values.first; });
  redo_.push_back(std::move(undo_.back()));
  undo_.pop_back();
  // Makes the restored model the committed point, so the next commit diffs against it.
  adopt(model);
  return true;
}

bool EditHistory::redo(const EditorModelRefs& model) {
  rollBack(model);
  if (redo_.empty()) return false;
  apply(redo_.back(), model, [](const auto& values) { return values.second; });
  undo_.push_back(std::move(redo_.back()));
  redo_.pop_back();
  adopt(model);
  return true;
}

}  // namespace vex
