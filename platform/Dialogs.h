#pragma once
// Modal message boxes and the two file dialogs, behind an interface that
// tests observe and answer.

#include <optional>
#include <string>
#include <vector>

namespace vex {

struct FileDialogSettings {
  std::string title;                // "Level Laden" / "Level Opslaan"
  std::string initialDirectory;     // the working directory at the click
  std::string filterName;           // "Level"
  std::string filterPattern;        // "*.lvl"
  std::string defaultSuffix;        // "lvl"
  std::vector<std::string> places;  // folders offered beside the start folder (the sample levels)
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // Nothing when the user cancels.
  virtual std::optional<std::string> OpenFile(const FileDialogSettings& settings) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogSettings& settings) = 0;
};

}  // namespace vex
