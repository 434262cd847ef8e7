#pragma once
// The running program: the one level, pointer, dialogs, idle loop, music and
// art lookup, and the three windows made in their order (launcher, game
// window, editor grid). Everything is owned here and handed on by reference.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <QObject>

#include "common/DataFiles.h"
#include "editor/widgets/CheckOverlay.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"
#include "frontend/Console.h"
#include "frontend/LauncherWindows.h"
#include "game/DemoCommands.h"
#include "game/window/gameengine.h"
#include "level/LevelData.h"
#include "platform/qt/IdleLoop.h"
#include "platform/qt/MediaPlayer.h"
#include "platform/qt/QtCursorControl.h"
#include "platform/qt/QtDialogs.h"

namespace vex {

class App : public QObject, public LauncherWindows {
  Q_OBJECT
 public:
  // Needs the QApplication; makes the windows, shows none. Tests may put
  // their own dialogs and music player in place of the real ones.
  explicit App(const std::filesystem::path& programPath, Dialogs* dialogs = nullptr,
               MusicPlayer* music = nullptr);
  ~App() override;

  // Shows the launcher; a level given on the command line is played once the
  // message loop runs, as "Level laden" plays the file chosen in its dialog.
  void start(const std::optional<std::string>& levelToPlay);

  TForm3& launcher() { return *form3_; }
  TForm1& gameWindow() { return *form1_; }
  Tform2& editorGrid() { return *form2_; }
  ToolPanel& toolPanel() { return *toolPanel_; }
  LevelCheckMarks& checkMarks() { return *checkMarks_; }
  LevelData& level() { return level_; }

  // A demo recorded from, or replayed into, the game the command line starts.
  struct DemoOptions {
    std::optional<std::string> record, play, state;
  };
  void SetDemoOptions(DemoOptions options) { demoOptions_ = std::move(options); }

  // --- LauncherWindows ---
  void ShowGameWindow() override;
  void startspel() override;
  void ShowEditorGrid() override;
  void HideEditorGrid() override;
  void CloseEditorGrid() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DataFiles files_;
  LevelData level_;
  QtCursorControl cursor_;
  QtDialogs ownDialogs_;
  IdleLoop idle_;
  MediaPlayer ownMusic_;
  Dialogs& dialogs_;
  MusicPlayer& music_;
  std::unique_ptr<TForm3> form3_;
  std::unique_ptr<TForm1> form1_;
  std::unique_ptr<Tform2> form2_;
  // The editor's handlers on the launcher's tool panel, working on form2_.
  std::unique_ptr<ToolPanel> toolPanel_;
  std::unique_ptr<LevelCheckMarks> checkMarks_;
  DemoOptions demoOptions_;
  std::unique_ptr<AttachedDemo> attachedDemo_;
};

// main(): the command line, then the launcher or a windowless action.
int runProgram(int argc, char** argv);

}  // namespace vex
