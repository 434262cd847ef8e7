#include "frontend/EditorSession.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>

#include "editor/CloseGuard.h"
#include "editor/RecoveryPolicy.h"
#include "frontend/EditorOpening.h"
#include "frontend/SavePath.h"
#include "level/LevelFileIo.h"
#include "level/LevelSizes.h"
#include "level/LevelText.h"

namespace vex {

namespace {

LevelData startValues() {
  LevelData level;
  resetToStartValues(level);
  return level;
}

std::string absolutePath(const std::string& path) {
  std::error_code ec;
  const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
  return (ec ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

// The size choice's item for the level's half width; empty when the level
// has a size the choice does not offer.
std::string sizeTextOf(float halfExtent) {
  for (const LevelSize& size : kLevelSizes)
    if (size.halfExtent == halfExtent) return std::string(size.text);
  return {};
}

}  // namespace

EditorSession::EditorSession(LevelData& level, TForm3& launcher, Tform2& grid, Dialogs& dialogs,
                             const DataFiles& files, std::filesystem::path recoveryFolder)
    : level_(level),
      launcher_(launcher),
      grid_(grid),
      dialogs_(dialogs),
      files_(files),
      store_(std::move(recoveryFolder)),
      levelAtStart_(level) {
  addShortcuts(&grid_);
  addShortcuts(&launcher_);
  grid_.installEventFilter(this);
  // Every mouse and key release may have been an edit: look once its
  // handlers ran. The timer catches anything else.
  qApp->installEventFilter(this);
  timer_.setInterval(kRecoveryCheckMs);
  connect(&timer_, &QTimer::timeout, this, &EditorSession::recheck);
}

void EditorSession::addShortcuts(QWidget* window) {
  const auto key = [this, window](QKeySequence sequence, auto action) {
    auto* shortcut = new QShortcut(sequence, window);
    connect(shortcut, &QShortcut::activated, this, [this, action] {
      if (editingNow()) action();
    });
  };
  key(QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save(); });
  key(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { saveAs(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_O), [this] { askAndOpen(); });
  key(QKeySequence(Qt::Key_F5), [this] { emit testRequested(false); });
  key(QKeySequence(Qt::SHIFT | Qt::Key_F5), [this] { emit testRequested(true); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Q), [this] { quit(); });
}

// The keys work while the editor shows, not during a test game.
bool EditorSession::editingNow() const {
  return active_ && grid_.isVisible() && !launcher_.playingTest();
}

LevelData EditorSession::levelAsSaved() const {
  // The size choice reaches the level when it is saved or played.
  LevelData level = level_;
  if (launcher_.ComboBox1 != nullptr) applySizeText(level, launcher_.ComboBox1->currentText().toStdString());
  return level;
}

std::string EditorSession::currentBytes() const {
  return writeLevelText(levelAsSaved());
}

bool EditorSession::dirty() const {
  return active_ && document_.dirty(currentBytes());
}

std::string EditorSession::recoveryName() const {
  return recoveryFileName(document_.file());
}

void EditorSession::begin() {
  active_ = true;
  edited_ = true;
  recoveryWritten_.reset();
  timer_.start();
}

void EditorSession::startFresh() {
  // The first fresh level is the one the editor was made with; a later one,
  // or one after a game loaded a level, replaces what the editor holds.
  if (edited_ || level_ != levelAtStart_) showInEditor(startValues());
  begin();
  document_.startFresh(currentBytes());
  offerRecovery();
  recheck();
}

void EditorSession::askAndOpen() {
  const auto path = dialogs_.OpenFile(levelDialog("Level Laden", files_));
  if (path) openFile(*path);
}

bool EditorSession::openFile(const std::string& path) {
  LevelData opened = startValues();
  if (const auto error = loadLevelFile(path, opened)) {
    dialogs_.ShowMessage(*error);
    return false;
  }
  if (active_ && !mayLeave()) return false;
  dropRecovery();
  if (!grid_.isVisible()) grid_.show();
  showInEditor(opened);
  begin();
  document_.opened(absolutePath(path), currentBytes());
  offerRecovery();
  recheck();
  grid_.raise();
  grid_.activateWindow();
  return true;
}

// The level, its size on the size choice, the tools at once, and the grid
// scrolled to the level's corner, so its whole area is in view.
void EditorSession::showInEditor(const LevelData& level) {
  showLevelInEditor(grid_, level);
  launcher_.ShowEditorStrip(!sizeTextOf(level.levelSize).empty());
  grid_.scrollArea()->horizontalScrollBar()->setValue(0);
  grid_.scrollArea()->verticalScrollBar()->setValue(0);
}

void EditorSession::offerRecovery() {
  const auto found = store_.read(recoveryName(), startValues());
  if (!found) return;
  if (!found->level) {
    dialogs_.ShowMessage("De herstelkopie van " + document_.displayName() + " kan niet worden gelezen: " +
                         found->error + "\nDe kopie is bewaard als " + found->keptAside.string() + ".");
    return;
  }
  if (dialogs_.Ask(recoveryQuestion(document_.displayName())) != kRestoreButton) {
    store_.remove(recoveryName());
    return;
  }
  showInEditor(*found->level);
  // The copy on disk is the level now in the editor.
  recoveryWritten_ = currentBytes();
}

void EditorSession::dropRecovery() {
  if (recoveryWritten_) store_.remove(recoveryName());
  recoveryWritten_.reset();
}

bool EditorSession::save() {
  if (!document_.file()) return saveAs();
  return saveTo(document_.file()->string());
}

bool EditorSession::saveAs() {
  const auto path = askSavePath(dialogs_, levelDialog("Level Opslaan", files_));
  return path && saveTo(*path);
}

bool EditorSession::saveTo(const std::string& path) {
  if (launcher_.ComboBox1 != nullptr) applySizeText(level_, launcher_.ComboBox1->currentText().toStdString());
  if (const auto error = saveLevelFile(path, level_)) {
    dialogs_.ShowMessage(*error);
    return false;
  }
  levelSaved(path);
  emit savedByKey();
  return true;
}

void EditorSession::levelSaved(const std::string& path) {
  if (!active_) return;
  dropRecovery();
  // A fresh level's copy may have been written before the name was known.
  store_.remove(recoveryName());
  document_.saved(absolutePath(path), currentBytes());
  launcher_.ShowStatus("Opgeslagen: " + document_.displayName());
  recheck();
}

void EditorSession::quit() {
  if (!mayLeave()) return;
  endEditing(false);
  emit quitRequested();
}

bool EditorSession::mayLeave() {
  if (!active_) return true;
  recheck();
  return mayLeaveLevel(
      document_.dirty(currentBytes()),
      {[this] { return saveAnswerOf(dialogs_.Ask(saveChangesQuestion(document_.displayName()))); },
       [this] { return save(); },
       [this] {
         dropRecovery();
         store_.remove(recoveryName());
       }});
}

void EditorSession::endEditing(bool toStory) {
  if (!active_) return;
  active_ = false;
  timer_.stop();
  dropRecovery();
  if (grid_.isVisible()) grid_.hide();
  grid_.setWindowTitle("Menu");
  if (toStory) launcher_.ShowStoryScreen();
}

void EditorSession::recheck() {
  if (!active_) return;
  const std::string bytes = currentBytes();
  const bool changed = document_.dirty(bytes);
  const QString title = QString::fromStdString(gridWindowTitle(document_, changed));
  if (grid_.windowTitle() != title) grid_.setWindowTitle(title);
  switch (recoveryStep(changed, bytes, recoveryWritten_)) {
    case RecoveryStep::Write:
      if (const auto error = store_.write(recoveryName(), levelAsSaved())) {
        if (!recoveryWarned_) launcher_.ShowStatus("Herstelkopie kan niet worden geschreven: " + *error);
        recoveryWarned_ = true;
      } else {
        recoveryWritten_ = bytes;
      }
      break;
    case RecoveryStep::Remove:
      dropRecovery();
      break;
    case RecoveryStep::Nothing:
      break;
  }
  emit rechecked();
}

bool EditorSession::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &grid_ && event->type() == QEvent::Close && active_) {
    // Closing the grid leaves the level: ask first; the editor can be
    // reached again from the story screen.
    if (!mayLeave()) {
      event->ignore();
      return true;
    }
    endEditing(true);
    return false;
  }
  if (active_ && (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyRelease))
    QTimer::singleShot(0, this, &EditorSession::recheck);
  return QObject::eventFilter(watched, event);
}

}  // namespace vex
