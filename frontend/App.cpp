/*
 * Builds the program's windows and editor session, wires them together, and carries out the
 * launcher's window and flow requests. The constructor makes the launcher first, because the game
 * window, grid, tool panel and check marks all take its parts; the destructor removes them in
 * exactly the reverse order. Every game starts in startspel, which copies the editor's level into
 * the played level, moves the start for "Test hier", and attaches the command line's demo recorder
 * or replay once. testLevel finds the cell under the pointer, testLevelAt stores it and clicks
 * "Start level", and TestPlayEnded brings the editor back at its old scroll position.
 */
#include "frontend/App.h"

#include "frontend/OptionsStore.h"

#include <iostream>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTimer>

#include "editor/GridGeometry.h"
#include "frontend/CursorCount.h"
#include "frontend/SavePath.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

// Used only when the caller passes no folder: "recovery" under Qt's writable AppDataLocation.
std::filesystem::path defaultRecoveryFolder() {
  return std::filesystem::path(
             QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString()) /
         "recovery";
}

}  // namespace

// dialogs_ and music_ bind to the caller's objects when given, else to ownDialogs_ and ownMusic_;
// both are declared, and so built, before the references, and files_ is built before ownMusic_
// reads it.
App::App(const std::filesystem::path& programPath, Dialogs* dialogs, MusicPlayer* music,
         std::optional<std::filesystem::path> recoveryFolder)
    : files_(DataFiles::forProgram(programPath)),
      ownMusic_(files_),
      dialogs_(dialogs ? *dialogs : ownDialogs_),
      music_(music ? *music : ownMusic_) {
  form3_ = std::make_unique<TForm3>(level_, cursor_, dialogs_, music_, files_);
  // The launcher owns the built-in dialogs even when the caller's dialogs are the ones in use.
  ownDialogs_.SetOwner(form3_.get());
  form1_ = std::make_unique<TForm1>(playLevel_, *form3_, cursor_, idle_, files_);
  form2_ = std::make_unique<Tform2>(level_, form3_->toolPanel(), cursor_, dialogs_, files_);
  toolPanel_ = std::make_unique<ToolPanel>(form3_->toolPanel(), *form2_);
  checkMarks_ = std::make_unique<LevelCheckMarks>(form3_->toolPanel(), *form2_, level_, files_);
  form3_->SetWindows(*this);
  session_ = std::make_unique<EditorSession>(level_, *form3_, *form2_, dialogs_, files_,
                                             recoveryFolder ? *recoveryFolder : defaultRecoveryFolder());
  // Set only once session_ exists, since App's flow methods all reach the session; SetFlows also
  // shows Button9 while Button7 is visible.
  form3_->SetFlows(*this);
  connect(session_.get(), &EditorSession::testRequested, this, &App::testLevel);
  connect(session_.get(), &EditorSession::quitRequested, form3_.get(), &QWidget::close);
  // "Level opslaan" runs the level check by its click; a save by key does too.
  connect(session_.get(), &EditorSession::savedByKey, checkMarks_.get(), &LevelCheckMarks::run);
  connect(session_.get(), &EditorSession::rechecked, checkMarks_.get(), &LevelCheckMarks::dropIfStale);
  comfort_ = std::make_unique<PlayerComfort>(*form3_, *form1_, music_, playerOptionsFile());
  // Queued, so quit runs after the launcher's close event has returned.
  connect(form3_.get(), &TForm3::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
  // Lets eventFilter see the game window's close.
  form1_->installEventFilter(this);
}

App::~App() {
  // Cleared first, so no idle handler runs while the windows below are destroyed.
  idle_.SetHandler({});
  // The windows hold references to each other's parts: the game window and
  // the grid go first, the launcher they talk to last.
  comfort_.reset();
  session_.reset();
  checkMarks_.reset();
  toolPanel_.reset();
  form2_.reset();
  form1_.reset();
  form3_.reset();
}

void App::start(const std::optional<std::string>& levelToPlay) {
  form3_->show();
  if (levelToPlay)
    QTimer::singleShot(0, form3_.get(), [this, path = *levelToPlay] { form3_->LoadAndPlay(path); });
}

void App::startEditing(const std::optional<std::string>& levelToEdit) {
  form3_->show();
  if (!levelToEdit) {
    // No level given: the same as clicking "new level", which shows the grid and starts a fresh
    // level through FreshLevelStarted.
    form3_->Button8Click();
    return;
  }
  QTimer::singleShot(0, form3_.get(), [this, path = *levelToEdit] {
    // A file that cannot be read leaves a fresh level in the editor.
    if (!session_->openFile(path)) form3_->Button8Click();
  });
}

// Closing the game window in any way closes the launcher, which ends the
// program; a test game goes back to the editor instead.
bool App::eventFilter(QObject* watched, QEvent* event) {
  // Delayed, so the launcher closes after the game window's own close event has finished; the
  // event is still passed on, not consumed.
  if (watched == form1_.get() && event->type() == QEvent::Close && !form3_->playingTest())
    QTimer::singleShot(0, form3_.get(), [this] { form3_->close(); });
  return QObject::eventFilter(watched, event);
}

void App::ShowGameWindow() {
  form1_->show();
}

void App::startspel() {
  attachedDemo_.reset();  // it holds the previous game
  // A copy, so the moved start for "Test hier" never changes the editor's level.
  playLevel_ = level_;
  if (form3_->playingTest()) {
    // Kept so that TestPlayEnded can put the grid back where it was.
    scrollBeforeTest_ = {form2_->scrollArea()->horizontalScrollBar()->value(),
                         form2_->scrollArea()->verticalScrollBar()->value()};
    if (testCell_) {
      // Only x and z move to the cell's centre; the start's height stays the level's own.
      const Vec3 centre = cellCentre(testCell_->row, testCell_->column, playLevel_.levelSize);
      playLevel_.startPos.x = centre.x;
      playLevel_.startPos.z = centre.z;
    }
  }
  // Cleared so a later game, such as "Opnieuw", starts from the level's own start.
  testCell_.reset();
  form1_->startspel();
  std::string error;
  // Record and replay are never both set, because checkDemoOptions rejects that combination;
  // either failure leaves its text in error.
  if (demoOptions_.record) {
    attachedDemo_ = attachRecorder(form1_->session(), *demoOptions_.record, error);
  } else if (demoOptions_.play) {
    if (const auto demo = loadDemoFile(*demoOptions_.play, error)) {
      // A demo with a damaged tail still replays up to the damage.
      if (demo->error)
        std::cerr << "vexhold: " << *demoOptions_.play << ": " << *demo->error << "; replay stops there\n";
      const auto state =
          demoOptions_.state ? std::optional<std::filesystem::path>(*demoOptions_.state) : std::nullopt;
      attachedDemo_ = attachReplay(form1_->session(), *demo, state, error);
    }
  }
  if (!error.empty()) std::cerr << "vexhold: " << error << '\n';
  // A demo goes with the game the command line started, not with "Opnieuw".
  demoOptions_ = {};
}

void App::ShowEditorGrid() {
  form2_->show();
}

void App::HideEditorGrid() {
  form2_->hide();
}

void App::CloseEditorGrid() {
  form2_->close();
}

}  // namespace vex

namespace vex {

// --- the designer's loop ------------------------------------------------------

void App::EditLevelFile() {
  // No active session means the call comes from the story screen rather than the editor.
  const bool fromStory = !session_->active();
  if (fromStory) {
    // "Level bewerken": the editor appears once a level is chosen and read.
    const auto path = dialogs_.OpenFile(levelDialog("Level Laden", files_));
    if (path) session_->openFile(*path);
    return;
  }
  session_->askAndOpen();
}

void App::FreshLevelStarted() {
  session_->startFresh();
}

void App::LevelSaved(const std::string& path) {
  session_->levelSaved(path);
}

void App::testLevel(bool atPointer) {
  // Button1 is visible only while the strip shows its tools, which happens once a level size is
  // known.
  if (!form3_->Button1->isVisible()) {
    form3_->ShowStatus("Kies eerst de levelgrootte");
    return;
  }
  if (atPointer) {
    const auto size = levelSizeOfText(form3_->ComboBox1->currentText().toStdString());
    // The cell under the pointer, through the grid's zoom.
    const GridPoint at = form2_->gridPointUnder(QCursor::pos());
    // An unknown size text gives side 0, so every cell fails the bound test below.
    const int side = size ? size->side : 0;
    // cellNumber counts from 1, and 0 means no cell. With side 10, a cell at column 12 is rejected
    // with the status message.
    const CellPos cell = at.cellNumber > 0 ? cellOf(at.cellNumber - 1) : CellPos{-1, -1};
    if (cell.row < 0 || cell.column < 0 || cell.column >= side || cell.row >= side) {
      form3_->ShowStatus("Test hier: wijs eerst met de muis een vakje van het level aan");
      return;
    }
    testLevelAt(cell);
    return;
  }
  testLevelAt(std::nullopt);
}

void App::testLevelAt(std::optional<CellPos> cell) {
  // Checked again because this method is public; a direct call with no size does nothing.
  if (!form3_->Button1->isVisible()) return;
  // Must be set before the click: the click runs Button1Click, which reaches startspel, and
  // startspel reads testCell_.
  testCell_ = cell;
  form3_->Button1->click();
}

void App::TestPlayEnded() {
  form1_->StopGame();
  form3_->ReturnToEditorStrip();
  form2_->show();
  // The scroll values are set after the grid is shown.
  form2_->scrollArea()->horizontalScrollBar()->setValue(scrollBeforeTest_.x());
  form2_->scrollArea()->verticalScrollBar()->setValue(scrollBeforeTest_.y());
  form2_->raise();
  form2_->activateWindow();
  // Rechecking may emit rechecked, which lets the check marks drop stale results.
  session_->recheck();
}

void App::PlayAgain() {
  form1_->StopGame();
  form3_->ShowHeadsUpForAnotherGame();
  // Resetting the count makes the next game's start hide the pointer again.
  setCursorCount(cursor_, 0);  // as before the first game
  ShowGameWindow();
  startspel();
}

void App::BackToStory() {
  form1_->StopGame();
  form3_->ShowStoryScreen();
}

bool App::MayCloseLauncher() {
  // False keeps the launcher open, because closeEvent ignores the close; editing ends only after
  // the session agrees to leave.
  if (!session_->mayLeave()) return false;
  session_->endEditing(false);
  return true;
}

}  // namespace vex
