#pragma once
// Message boxes and file dialogs as Qt shows them, modal over the window
// they are given.

#include "platform/Dialogs.h"

class QWidget;

namespace vex {

class QtDialogs : public Dialogs {
 public:
  explicit QtDialogs(QWidget* owner = nullptr) : owner_(owner) {}
  // The window the dialogs centre on and block (the launcher).
  void SetOwner(QWidget* owner) { owner_ = owner; }

  void ShowMessage(const std::string& text) override;
  std::optional<std::string> OpenFile(const FileDialogSettings& settings) override;
  std::optional<std::string> SaveFile(const FileDialogSettings& settings) override;
  std::size_t Ask(const Question& question) override;

 private:
  std::optional<std::string> runFileDialog(const FileDialogSettings& settings, bool save);
  QWidget* owner_;
};

}  // namespace vex
