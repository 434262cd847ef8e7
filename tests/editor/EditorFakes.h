#pragma once
// Stand-ins for the dialogs and the picture files, recording what the
// editor asks of them.

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "editor/EditorRules.h"
#include "editor/PictureSource.h"
#include "platform/Dialogs.h"

namespace vex {

// Positions read as numbers in failure messages.
inline void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

}  // namespace vex

namespace vex::test {

class RecordingDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> OpenFile(const FileDialogSettings& settings) override {
    openSettings.push_back(settings);
    return answer;
  }
  std::optional<std::string> SaveFile(const FileDialogSettings& settings) override {
    saveSettings.push_back(settings);
    return answer;
  }

  std::vector<std::string> messages;
  std::vector<FileDialogSettings> openSettings, saveSettings;
  std::optional<std::string> answer;
};

class RecordingPictures : public PictureSource {
 public:
  std::optional<std::string> check(const std::string& path) override {
    checked.push_back(path);
    if (missing.count(path) != 0) return "Cannot open file \"" + path + "\"";
    return std::nullopt;
  }
  std::vector<std::string> checked;
  std::set<std::string> missing;
};

// The rules over a fresh level, as the launcher leaves it at creation.
struct EditorBench {
  EditorBench() {
    resetToStartValues(level);
    rules.FormCreate();
  }
  // The size chosen and the window activated.
  explicit EditorBench(const std::string& sizeText) : EditorBench() {
    view.panel.sizeText = sizeText;
    rules.FormActivate(sizeText);
  }
  // The pointer moved to (x, y) inside the cell and clicked there.
  void clickAt(int cellNumber, int x = 30, int y = 30) {
    rules.cellMouseMove(cellNumber, x, y);
    rules.veranderplaatje(cellNumber);
  }
  int code(int cellNumber) const { return level.grid[cellNumber - 1]; }

  LevelData level;
  EditorState state;
  EditorView view;
  RecordingPictures pictures;
  RecordingDialogs dialogs;
  EditorRules rules{level, state, view, pictures, dialogs};
};

}  // namespace vex::test
