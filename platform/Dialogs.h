#pragma once
// Modal message boxes and the two file dialogs, behind an interface that
// tests observe and answer.

#include <cstddef>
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

// A question with buttons: "Wijzigingen opslaan?" with Opslaan / Niet
// opslaan / Annuleren, a file that would be overwritten, a recovery copy.
struct Question {
  std::string title;  // the box's title
  std::string text;
  std::vector<std::string> buttons;  // left to right; the first is the default
  std::size_t closed = 0;            // the answer when the box is closed without a choice
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void ShowMessage(const std::string& text) = 0;
  // Nothing when the user cancels.
  virtual std::optional<std::string> OpenFile(const FileDialogSettings& settings) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogSettings& settings) = 0;
  // The index of the button chosen. A stand-in that asks nobody answers as a
  // box closed without a choice.
  virtual std::size_t Ask(const Question& question) { return question.closed; }
};

}  // namespace vex
