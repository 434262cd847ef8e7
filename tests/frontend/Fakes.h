#pragma once
// Stand-ins that record what the launcher asks of dialogs, music and the
// other windows, and answer as the test scripts them.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frontend/LauncherWindows.h"
#include "platform/Dialogs.h"
#include "platform/MusicPlayer.h"

namespace vex::testing {

class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> OpenFile(const FileDialogSettings& settings) override {
    opened.push_back(settings);
    return openAnswer;
  }
  std::optional<std::string> SaveFile(const FileDialogSettings& settings) override {
    saved.push_back(settings);
    return saveAnswer;
  }
  // Answers with the next of `answers`; with none left, as a box closed
  // without a choice.
  std::size_t Ask(const Question& question) override {
    asked.push_back(question);
    if (answers.empty()) return question.closed;
    const std::size_t answer = answers.front();
    answers.erase(answers.begin());
    return answer;
  }

  std::vector<std::string> messages;
  std::vector<FileDialogSettings> opened, saved;
  std::optional<std::string> openAnswer, saveAnswer;  // nothing: the user cancels
  std::vector<Question> asked;
  std::vector<std::size_t> answers;
};

class RecordingMusic : public MusicPlayer {
 public:
  void Close() override { calls.push_back("Close"); }
  void SetFileName(const std::string& gamePath) override {
    calls.push_back("SetFileName " + gamePath);
    name_ = gamePath;
  }
  std::optional<std::string> Open() override {
    calls.push_back("Open");
    if (auto it = failures.find(name_); it != failures.end()) return it->second;
    return std::nullopt;
  }
  void Play() override {
    calls.push_back("Play");
    played.push_back(name_);
  }
  void SetPaused(bool pause) override { paused = pause; }
  void SetVolume(float gain) override { volume = gain; }

  std::vector<std::string> calls;
  std::vector<std::string> played;
  std::map<std::string, std::string> failures;  // file -> error Open gives
  bool paused = false;
  float volume = -1;  // never set

 private:
  std::string name_;
};

class RecordingWindows : public LauncherWindows {
 public:
  void ShowGameWindow() override { calls.push_back("ShowGameWindow"); }
  void startspel() override { calls.push_back("startspel"); }
  void ShowEditorGrid() override { calls.push_back("ShowEditorGrid"); }
  void HideEditorGrid() override { calls.push_back("HideEditorGrid"); }
  void CloseEditorGrid() override { calls.push_back("CloseEditorGrid"); }
  std::vector<std::string> calls;
};

}  // namespace vex::testing
