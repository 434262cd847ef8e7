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
#include "frontend/EditorSession.h"
#include "frontend/LauncherFlows.h"
#include "frontend/LauncherWindows.h"
#include "frontend/PlayerComfort.h"
#include "game/DemoCommands.h"
#include "game/window/gameengine.h"
#include "level/LevelData.h"
#include "platform/qt/IdleLoop.h"
#include "platform/qt/MediaPlayer.h"
#include "platform/qt/QtCursorControl.h"
#include "platform/qt/QtDialogs.h"

namespace vex {

class App : public QObject, public LauncherWindows, public LauncherFlows {
  Q_OBJECT
 public:
  // Needs the QApplication; makes the windows, shows none. Tests may put
  // their own dialogs and music player in place of the real ones.
  // The recovery copies go to `recoveryFolder`, by default "recovery" in the
  // application's data folder ($XDG_DATA_HOME/vexhold/recovery).
  explicit App(const std::filesystem::path& programPath, Dialogs* dialogs = nullptr,
               MusicPlayer* music = nullptr, std::optional<std::filesystem::path> recoveryFolder = {});
  ~App() override;

  // Shows the launcher; a level given on the command line is played once the
  // message loop runs, as "Level laden" plays the file chosen in its dialog.
  void start(const std::optional<std::string>& levelToPlay);
  // Starts straight in the editor: with the level in `levelToEdit` (once the
  // message loop runs), or with a fresh level.
  void startEditing(const std::optional<std::string>& levelToEdit);

  TForm3& launcher() { return *form3_; }
  TForm1& gameWindow() { return *form1_; }
  Tform2& editorGrid() { return *form2_; }
  ToolPanel& toolPanel() { return *toolPanel_; }
  LevelCheckMarks& checkMarks() { return *checkMarks_; }
  PlayerComfort& comfort() { return *comfort_; }
  LevelData& level() { return level_; }
  EditorSession& editorSession() { return *session_; }
  // The level the game plays: the editor's level as it is, with the start
  // moved for "Test hier".
  const LevelData& playedLevel() const { return playLevel_; }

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

  // --- LauncherFlows ---
  void EditLevelFile() override;
  void FreshLevelStarted() override;
  void LevelSaved(const std::string& path) override;
  void TestPlayEnded() override;
  void PlayAgain() override;
  void BackToStory() override;
  bool MayCloseLauncher() override;

  // F5 and Shift+F5: "Start level", from the level's start or from the
  // centre of the cell under the pointer, facing east.
  void testLevel(bool atPointer);
  // "Start level" with the start on `cell` (row, column) when one is given.
  void testLevelAt(std::optional<CellPos> cell);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  DataFiles files_;
  LevelData level_;
  LevelData playLevel_;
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
  // The player's options, in force on the game window and the music.
  std::unique_ptr<PlayerComfort> comfort_;
  DemoOptions demoOptions_;
  std::unique_ptr<AttachedDemo> attachedDemo_;
  std::unique_ptr<EditorSession> session_;
  // "Test hier": the cell (row, column) the next test game starts on.
  std::optional<CellPos> testCell_;
  QPoint scrollBeforeTest_;
};

// main(): the command line, then the launcher or a windowless action.
int runProgram(int argc, char** argv);

}  // namespace vex
