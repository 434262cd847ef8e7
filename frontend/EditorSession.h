#pragma once
// The designer's document around the editor windows: which file the level
// belongs to, whether it has unsaved changes (shown in the grid window's
// title), saving with Ctrl+S and Ctrl+Shift+S, the question before unsaved
// work is left, and the recovery copy that a crash cannot take away. The
// rules are in editor/EditorDocument, CloseGuard and RecoveryPolicy; this
// ties them to the windows, the keys and a timer.

#include <filesystem>
#include <optional>
#include <string>

#include <QObject>
#include <QTimer>

#include "common/DataFiles.h"
#include "editor/EditorDocument.h"
#include "editor/RecoveryStore.h"
#include "editor/widgets/hoofdmenu.h"
#include "frontend/Console.h"
#include "level/LevelData.h"
#include "platform/Dialogs.h"

namespace vex {

class EditorSession : public QObject {
  Q_OBJECT
 public:
  EditorSession(LevelData& level, TForm3& launcher, Tform2& grid, Dialogs& dialogs, const DataFiles& files,
                std::filesystem::path recoveryFolder);

  // True from the moment a level is in the editor until the designer left
  // it (grid window closed, program quit).
  bool active() const { return active_; }

  // "Zelf level maken" showed the editor: a fresh level, and the offer of a
  // fresh level's recovery copy when there is one.
  void startFresh();
  // Reads `path` and opens it in the editor, asking first when unsaved
  // changes would be left. False, with nothing changed, when the file cannot
  // be read or the designer cancelled.
  bool openFile(const std::string& path);
  // "Level bewerken", "Level openen", Ctrl+O: the file dialog, then openFile.
  void askAndOpen();

  bool save();    // Ctrl+S: to the level's file, asking for one the first time
  bool saveAs();  // Ctrl+Shift+S: always asks for a name
  // "Level opslaan" wrote the level to `path`.
  void levelSaved(const std::string& path);

  // Ctrl+Q: the question, then the program ends.
  void quit();
  // The question before unsaved work is left. True: go on.
  bool mayLeave();
  // The designer left the editor: the grid goes, the recovery copy is
  // dropped; `toStory` brings the launcher back to its story screen.
  void endEditing(bool toStory);

  // Compares the level with its file: title, recovery copy. Runs after
  // every mouse release and key release and on a timer.
  void recheck();
  bool dirty() const;
  std::string currentBytes() const;
  const EditorDocument& document() const { return document_; }
  std::filesystem::path recoveryFile() const { return store_.pathOf(recoveryName()); }

 signals:
  void testRequested(bool atPointer);  // F5, Shift+F5
  void quitRequested();                // Ctrl+Q, after the question
  void savedByKey();                   // Ctrl+S or Ctrl+Shift+S wrote the level
  void rechecked();                    // the level was compared with its file

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void addShortcuts(QWidget* window);
  bool editingNow() const;
  LevelData levelAsSaved() const;
  void showInEditor(const LevelData& level);
  bool saveTo(const std::string& path);
  void offerRecovery();
  void dropRecovery();
  std::string recoveryName() const;
  void begin();

  LevelData& level_;
  TForm3& launcher_;
  Tform2& grid_;
  Dialogs& dialogs_;
  const DataFiles& files_;
  RecoveryStore store_;
  EditorDocument document_;
  // The bytes of the recovery copy this session wrote and has not removed.
  std::optional<std::string> recoveryWritten_;
  bool recoveryWarned_ = false;
  bool active_ = false;
  bool edited_ = false;  // a level was in the editor since the program started
  // The level as the editor was made with it: a first fresh level is this
  // one, unless a game loaded another since.
  LevelData levelAtStart_;
  QTimer timer_;
};

}  // namespace vex
