// The designer's loop through the program's real windows (off screen):
// opening a level in the editor, saving, the question before unsaved work
// is left, testing the level and coming back, the recovery copy, and the
// end screen's way back for a loaded level.

#include <chrono>
#include <filesystem>
#include <thread>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "Fakes.h"
#include "LevelFixtures.h"
#include "editor/RecoveryPolicy.h"
#include "editor/widgets/CheckOverlay.h"
#include "frontend/App.h"
#include "frontend/SavePath.h"
#include "level/LevelText.h"

// posix_spawn below passes this to the child as its environment.
extern char** environ;

namespace vex {
namespace {

using testing::FakeDialogs;
using testing::RecordingMusic;
using testing::TempFolder;

// Indexes of the save question's buttons, given to the fake dialogs as answers.
constexpr std::size_t kOpslaan = 0, kNietOpslaan = 1, kAnnuleren = 2;

// Runs the whole program object against fake dialogs and music, its recovery folder inside a fresh
// temporary folder; folder is declared before app, so it exists when app's initialiser uses it,
// and launcherClosed counts the launcher's closed signals so tests can tell whether leaving ended
// the program.
struct Loop {
  Loop() : app(VEXHOLD_PROGRAM, &dialogs, &music, folder / "recovery") {
    QObject::connect(&app.launcher(), &TForm3::closed, [this] { ++launcherClosed; });
  }
  TempFolder folder;
  FakeDialogs dialogs;
  RecordingMusic music;
  App app;
  int launcherClosed = 0;

  EditorSession& session() { return app.editorSession(); }
  std::string title() { return app.editorGrid().windowTitle().toStdString(); }
  std::filesystem::path levelFile() { return folder / "a.lvl"; }

  // Processes pending events, then sleeps 2 ms, until done holds or rounds run out (400 by
  // default, about 0.8 s of sleep), and returns done's last answer; with a condition that is
  // always false it just pumps a fixed number of rounds for deferred work.
  template <class Condition>
  bool pumpUntil(Condition done, int rounds = 400) {
    for (int round = 0; round < rounds && !done(); ++round) {
      QCoreApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // The sample level as a file, opened with --edit.
  void editSample() {
    testing::writeFile(levelFile(), writeLevelText(testing::sampleLevel()));
    app.startEditing(levelFile().string());
    // The session turns active only once queued events run, so the helper pumps until it does.
    ASSERT_TRUE(pumpUntil([this] { return session().active(); }));
  }
  // Writing to the level raises no event, so recheck makes the session compare the level again,
  // updating its star and, as the guard test asserts, writing the recovery copy.
  void change() {
    app.level().grid[7] = 3;
    session().recheck();
  }
  QPoint scroll() {
    return {app.editorGrid().scrollArea()->horizontalScrollBar()->value(),
            app.editorGrid().scrollArea()->verticalScrollBar()->value()};
  }
  // Both events go through sendEvent, so they are handled before press returns.
  void press(QObject* target, Qt::Key key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &up);
  }
};

// Opening with --edit shows the grid titled with the file name, the sample's size "Groot" in the
// still-visible size box, the editing tools, the view at its top-left, and no unsaved change.
TEST(DesignerLoop, editOpensTheLevelWithItsToolsTitleAndWholeAreaInView) {
  Loop l;
  l.editSample();
  EXPECT_TRUE(l.app.editorGrid().isVisible());
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl");
  EXPECT_EQ(l.app.level(), testing::sampleLevel());
  EXPECT_EQ(l.app.launcher().ComboBox1->currentText().toStdString(), "Groot");
  EXPECT_TRUE(l.app.launcher().ComboBox1->isVisible());  // the size can still be changed
  for (QWidget* tool :
       {static_cast<QWidget*>(l.app.launcher().Button1), static_cast<QWidget*>(l.app.launcher().Muur),
        static_cast<QWidget*>(l.app.launcher().Button10)})
    EXPECT_TRUE(tool->isVisible()) << tool->objectName().toStdString();
  EXPECT_EQ(l.app.launcher().Button10->text().toStdString(), "Level openen");
  EXPECT_EQ(l.scroll(), QPoint(0, 0));  // the level's cells start at the canvas's corner
  EXPECT_FALSE(l.session().dirty());
}

// The star follows content: putting cell 7 back to the sample's value clears it after recheck, so
// undoing a change by hand counts as no change.
TEST(DesignerLoop, aChangeStarsTheTitleAndChangingItBackClearsTheStar) {
  Loop l;
  l.editSample();
  l.change();
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl*");
  l.app.level().grid[7] = testing::sampleLevel().grid[7];
  l.session().recheck();
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl");
}

// Saving to a known file rewrites identical bytes without a dialog, shows "Opgeslagen: a.lvl" in
// Melding and runs the level check, whose marks stay until the level differs from the one checked.
TEST(DesignerLoop, saveWritesTheSameBytesToTheSameFileAndSaysSo) {
  Loop l;
  l.editSample();
  const std::string before = testing::readFile(l.levelFile());
  ASSERT_TRUE(l.session().save());
  EXPECT_TRUE(l.dialogs.saved.empty());  // the file is known: no dialog
  EXPECT_EQ(testing::readFile(l.levelFile()), before);
  EXPECT_TRUE(l.app.launcher().Melding->isVisible());
  EXPECT_EQ(l.app.launcher().Melding->text().toStdString(), "Opgeslagen: a.lvl");
  // A save by key runs the level check, as "Level opslaan" does.
  EXPECT_EQ(l.app.checkMarks().overlay().shown().placesExplored,
            check::checkLevel(l.app.level()).placesExplored);
  EXPECT_GT(l.app.checkMarks().overlay().shown().placesExplored, 0u);
  EXPECT_TRUE(l.app.checkMarks().overlay().isVisible());
  // The marks go once the level no longer is the one checked.
  l.session().recheck();
  EXPECT_TRUE(l.app.checkMarks().overlay().isVisible());
  l.app.level().grid[7] += 1;
  l.session().recheck();
  EXPECT_FALSE(l.app.checkMarks().overlay().isVisible());
}

// Starting without a file gives the title "naamloos"; the first save asks for a path once, and
// later saves go to that file with no dialog.
TEST(DesignerLoop, aFreshLevelAsksForANameTheFirstTimeOnly) {
  Loop l;
  l.app.startEditing(std::nullopt);
  EXPECT_EQ(l.title(), "Menu \u2014 naamloos");
  l.app.launcher().ComboBox1->setEditText("Klein");
  l.session().recheck();
  EXPECT_EQ(l.title(), "Menu \u2014 naamloos*");
  l.dialogs.saveAnswer = (l.folder / "nieuw.lvl").string();
  ASSERT_TRUE(l.session().save());
  EXPECT_EQ(l.dialogs.saved.size(), 1u);
  EXPECT_EQ(l.title(), "Menu \u2014 nieuw.lvl");
  l.change();
  ASSERT_TRUE(l.session().save());
  EXPECT_EQ(l.dialogs.saved.size(), 1u);
  EXPECT_EQ(testing::readFile(l.folder / "nieuw.lvl"), writeLevelText(l.app.level()));
}

// Choosing an existing file in saveAs asks first: answer 1 cancels and the file keeps its bytes,
// answer 0 replaces it and the title takes the new name.
TEST(DesignerLoop, saveAsAsksBeforeReplacingAFileInDutch) {
  Loop l;
  l.editSample();
  l.change();
  testing::writeFile(l.folder / "other.lvl", "keep me");
  l.dialogs.saveAnswer = (l.folder / "other.lvl").string();
  l.dialogs.answers = {1};  // Annuleren
  EXPECT_FALSE(l.session().saveAs());
  ASSERT_EQ(l.dialogs.asked.size(), 1u);
  EXPECT_EQ(l.dialogs.asked[0].text, overwriteQuestion(*l.dialogs.saveAnswer).text);
  EXPECT_NE(l.dialogs.asked[0].text.find("bestaat al"), std::string::npos);
  EXPECT_EQ(testing::readFile(l.folder / "other.lvl"), "keep me");
  l.dialogs.answers = {0};  // Vervangen
  EXPECT_TRUE(l.session().saveAs());
  EXPECT_EQ(testing::readFile(l.folder / "other.lvl"), writeLevelText(l.app.level()));
  EXPECT_EQ(l.title(), "Menu \u2014 other.lvl");
}

// --- the guard: each way of leaving with unsaved changes, each answer ----------

enum class Way { CloseGrid, CloseLauncher, CtrlQ, OpenOther };

// One case of the guard: a test-name suffix, the way of leaving and the button index answered.
struct GuardRow {
  const char* name;
  Way way;
  std::size_t answer;
};

class Guard : public ::testing::TestWithParam<GuardRow> {};

// Every way of leaving with an unsaved change must ask "Wijzigingen opslaan?" exactly once; what
// follows depends only on the answer.
TEST_P(Guard, asksAndEachAnswerDoesWhatItSays) {
  const GuardRow& row = GetParam();
  Loop l;
  l.editSample();
  const std::string original = testing::readFile(l.levelFile());
  // b.lvl holds a default level, the target for the OpenOther way.
  testing::writeFile(l.folder / "b.lvl", writeLevelText(LevelData{}));
  l.change();
  const std::string changed = l.session().currentBytes();
  // change() has already run its recheck, so the recovery copy must exist before leaving is tried.
  const std::filesystem::path copy = l.session().recoveryFile();
  ASSERT_TRUE(std::filesystem::exists(copy));
  l.dialogs.answers = {row.answer};

  switch (row.way) {
    case Way::CloseGrid:
      l.app.editorGrid().close();
      break;
    case Way::CloseLauncher:
      l.app.launcher().close();
      break;
    case Way::CtrlQ:
      l.session().quit();
      break;
    case Way::OpenOther:
      l.session().openFile((l.folder / "b.lvl").string());
      break;
  }
  // A few rounds let any work the close queued run before the checks.
  l.pumpUntil([] { return false; }, 5);

  ASSERT_EQ(l.dialogs.asked.size(), 1u);
  EXPECT_EQ(l.dialogs.asked[0].text.substr(0, 20), "Wijzigingen opslaan?");
  // Opslaan and NietOpslaan both leave and remove the recovery copy; only Annuleren stays and
  // keeps it, and only Opslaan writes the changed bytes into a.lvl.
  const bool left = row.answer != kAnnuleren;
  EXPECT_EQ(testing::readFile(l.levelFile()), row.answer == kOpslaan ? changed : original);
  EXPECT_EQ(std::filesystem::exists(copy), !left);
  if (!left) {
    // Everything as it was: the level, its star, the windows.
    EXPECT_EQ(l.session().currentBytes(), changed);
    EXPECT_EQ(l.title(), "Menu \u2014 a.lvl*");
    EXPECT_TRUE(l.app.editorGrid().isVisible());
    EXPECT_TRUE(l.app.launcher().isVisible());
    EXPECT_EQ(l.launcherClosed, 0);
    return;
  }
  switch (row.way) {
    case Way::CloseGrid:
      // The editor can be reached again from the story screen.
      EXPECT_FALSE(l.app.editorGrid().isVisible());
      EXPECT_TRUE(l.app.launcher().Button8->isVisible());
      EXPECT_TRUE(l.app.launcher().Button9->isVisible());
      EXPECT_EQ(l.launcherClosed, 0);
      break;
    case Way::CloseLauncher:
    case Way::CtrlQ:
      EXPECT_EQ(l.launcherClosed, 1);
      EXPECT_FALSE(l.app.launcher().isVisible());
      break;
    case Way::OpenOther:
      EXPECT_EQ(l.title(), "Menu \u2014 b.lvl");
      // b.lvl was written from a default LevelData, whose cell 7 is 0.
      EXPECT_EQ(l.app.level().grid[7], 0);
      break;
  }
}

// Crosses the four ways with the three answers into twelve rows; GuardRow holds a const char*, so
// the names live in a static vector, and reserve(12) keeps push_back from reallocating and moving
// the strings whose c_str pointers earlier rows hold.
std::vector<GuardRow> guardRows() {
  std::vector<GuardRow> rows;
  const std::pair<const char*, Way> ways[] = {{"closeGrid", Way::CloseGrid},
                                              {"closeLauncher", Way::CloseLauncher},
                                              {"ctrlQ", Way::CtrlQ},
                                              {"openOther", Way::OpenOther}};
  const std::pair<const char*, std::size_t> answers[] = {
      {"Opslaan", kOpslaan}, {"NietOpslaan", kNietOpslaan}, {"Annuleren", kAnnuleren}};
  static std::vector<std::string> names;
  names.reserve(12);
  for (const auto& [wayName, way] : ways)
    for (const auto& [answerName, answer] : answers) {
      // Names such as "closeGridOpslaan" become the test-name suffixes.
      names.push_back(std::string(wayName) + answerName);
      rows.push_back({names.back().c_str(), way, answer});
    }
  return rows;
}

INSTANTIATE_TEST_SUITE_P(Table, Guard, ::testing::ValuesIn(guardRows()),
                         [](const auto& row) { return std::string(row.param.name); });

// With nothing unsaved, closing the grid asks nothing and returns to the story screen.
TEST(DesignerLoop, nothingUnsavedLeavesWithoutAQuestion) {
  Loop l;
  l.editSample();
  l.app.editorGrid().close();
  l.pumpUntil([] { return false; }, 5);
  EXPECT_TRUE(l.dialogs.asked.empty());
  EXPECT_FALSE(l.app.editorGrid().isVisible());
  EXPECT_TRUE(l.app.launcher().Button7->isVisible());
}

// The broken file is rejected with the reader's message and no save question is asked, even though
// there is an unsaved change; the editor keeps its bytes and starred title.
TEST(DesignerLoop, aBrokenFileGivesTheReadersMessageAndLeavesTheEditorAsItWas) {
  Loop l;
  l.editSample();
  l.change();
  const std::string before = l.session().currentBytes();
  l.dialogs.messages.clear();  // pictures missing from a build without art
  testing::writeFile(l.folder / "bad.lvl", testing::brokenLevelText());
  EXPECT_FALSE(l.session().openFile((l.folder / "bad.lvl").string()));
  EXPECT_EQ(l.dialogs.messages, std::vector<std::string>{"Invalid numeric input"});
  EXPECT_TRUE(l.dialogs.asked.empty());
  EXPECT_EQ(l.session().currentBytes(), before);
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl*");
}

// --- test and come back --------------------------------------------------------

enum class Ending { Escape, Death, Finish };

class TestPlay : public ::testing::TestWithParam<Ending> {};

// Each ending of a test play (F5) must return to the editor with the same bytes, unsaved star and
// scroll, the end-screen controls hidden and the tool strip back; a second test afterwards starts
// a fresh game.
TEST_P(TestPlay, comesBackToTheSameLevelScrollAndUnsavedState) {
  Loop l;
  l.editSample();
  l.change();
  const std::string bytes = l.session().currentBytes();
  // A vertical scroll of 120 that the return must restore.
  l.app.editorGrid().scrollArea()->verticalScrollBar()->setValue(120);
  const QPoint scroll = l.scroll();
  ASSERT_EQ(scroll.y(), 120);

  l.app.testLevel(false);  // F5
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  EXPECT_FALSE(l.app.editorGrid().isVisible());
  GameSession& game = l.app.gameWindow().session();
  EXPECT_EQ(game.player.playerPos.x, testing::sampleLevel().startPos.x);
  l.pumpUntil([] { return false; }, 10);  // a few frames

  switch (GetParam()) {
    case Ending::Escape:
      l.press(l.app.gameWindow().windowHandle(), Qt::Key_Escape);
      // Escape's key is held until the frame reads it.
      {
        // The braces give this event its own scope: a case label may not jump past the
        // initialisation of a variable with a constructor, which the later labels otherwise would.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(l.app.gameWindow().windowHandle(), &down);
      }
      break;
    case Ending::Death:
      // Death and Finish are set straight on the game's state; a following frame has to notice
      // them and show the end screen.
      game.values.health = 0;
      break;
    case Ending::Finish:
      game.player.playerPos.x = game.level.finishPos.x;
      game.player.playerPos.z = game.level.finishPos.z;
      break;
  }
  // Only Death and Finish pass through the end screen, whose Terug control shows and which Space
  // leaves; Escape returns at once.
  if (GetParam() != Ending::Escape) {
    // The end screen, then a key leaves it.
    ASSERT_TRUE(l.pumpUntil([&] { return l.app.launcher().Einde->isVisible(); }));
    EXPECT_FALSE(l.app.launcher().Button11->isVisible());  // "Opnieuw" is for loaded levels
    EXPECT_TRUE(l.app.launcher().Terug->isVisible());
    l.press(&l.app.launcher(), Qt::Key_Space);
  }
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.editorGrid().isVisible(); }));
  // Extra rounds let the return finish after the grid first shows.
  l.pumpUntil([] { return false; }, 5);

  EXPECT_FALSE(l.app.gameWindow().isVisible());
  EXPECT_EQ(l.launcherClosed, 0);
  EXPECT_EQ(l.session().currentBytes(), bytes);
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl*");
  EXPECT_EQ(l.scroll(), scroll);
  EXPECT_FALSE(l.app.launcher().Einde->isVisible());
  EXPECT_FALSE(l.app.launcher().Terug->isVisible());
  EXPECT_FALSE(l.app.launcher().Score->isVisible());
  EXPECT_TRUE(l.app.launcher().Button1->isVisible());
  EXPECT_TRUE(l.app.launcher().Button10->isVisible());
  EXPECT_EQ(l.app.launcher().ClientHeight(), kStripHeight);
  EXPECT_TRUE(l.session().active());

  // Editing goes on, and the next test is a fresh game.
  l.app.testLevel(false);
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  EXPECT_EQ(l.app.gameWindow().session().values.health, 932);
  EXPECT_EQ(l.app.gameWindow().session().outcome(), Outcome::Playing);
}

// Walking into the finish with Up held: X goes on reporting the held key as
// a release and a press at one moment, which Qt may not mark as a repeat on a
// busy machine. Those leave the end screen; a press of its own takes it away.
TEST(DesignerLoop, aKeyHeldFromTheGameDoesNotTakeTheEndScreenAway) {
  Loop l;
  l.editSample();
  l.app.testLevel(false);
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  GameSession& game = l.app.gameWindow().session();
  game.player.playerPos.x = game.level.finishPos.x;
  game.player.playerPos.z = game.level.finishPos.z;
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.launcher().Terug->isVisible(); }));
  // Builds key events with explicit timestamps so the launcher can judge from the times whether a
  // press is the held key or a new one.
  const auto send = [&](QEvent::Type type, Qt::Key key, unsigned long at) {
    QKeyEvent event(type, key, Qt::NoModifier);
    event.setTimestamp(at);
    QCoreApplication::sendEvent(&l.app.launcher(), &event);
  };
  // Three release-and-press pairs, each at one timestamp and 33 ms apart, look like a key still
  // held.
  for (unsigned long at : {5000ul, 5033ul, 5066ul}) {
    send(QEvent::KeyRelease, Qt::Key_Up, at);
    send(QEvent::KeyPress, Qt::Key_Up, at);
  }
  send(QEvent::KeyRelease, Qt::Key_Up, 5090);
  send(QEvent::KeyPress, Qt::Key_Up, 5091);  // one millisecond apart: still the held key
  l.pumpUntil([] { return false; }, 20);
  EXPECT_TRUE(l.app.launcher().Terug->isVisible());
  EXPECT_FALSE(l.app.editorGrid().isVisible());

  // A release at 5100 and a press 300 ms later count as a new press and leave the end screen; the
  // 1 ms gap above did not.
  send(QEvent::KeyRelease, Qt::Key_Up, 5100);
  send(QEvent::KeyPress, Qt::Key_Up, 5400);  // let go, then pressed again
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.editorGrid().isVisible(); }));
  EXPECT_FALSE(l.app.launcher().Terug->isVisible());
}

// Gives the cases the names Escape, Death and Finish in test names.
INSTANTIATE_TEST_SUITE_P(Endings, TestPlay, ::testing::Values(Ending::Escape, Ending::Death, Ending::Finish),
                         [](const auto& row) {
                           return std::string(row.param == Ending::Escape  ? "Escape"
                                              : row.param == Ending::Death ? "Death"
                                                                           : "Finish");
                         });

// testLevelAt plays a copy of the level started at the given cell's centre and facing heading 0;
// the edited level keeps its own start and stays clean.
TEST(DesignerLoop, testHereStartsAtTheCellsCentreAndLeavesTheLevelAlone) {
  Loop l;
  l.editSample();
  l.app.testLevelAt(CellPos{2, 3});
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  // 500 is the size that "Groot", the sample's size, gives.
  const Vec3 centre = cellCentre(2, 3, 500);
  EXPECT_EQ(l.app.playedLevel().startPos.x, centre.x);
  EXPECT_EQ(l.app.playedLevel().startPos.z, centre.z);
  const PlayerState& player = l.app.gameWindow().session().player;
  EXPECT_EQ(player.playerPos.x, centre.x);
  EXPECT_EQ(player.playerPos.z, centre.z);
  EXPECT_EQ(player.heading, 0.0f);  // east: walking adds to x
  EXPECT_EQ(l.app.level().startPos.x, testing::sampleLevel().startPos.x);
  EXPECT_FALSE(l.session().dirty());
}

// --- a loaded level's end screen -------------------------------------------------

TEST(LoadedLevel, endScreenOffersOpnieuwAndMenu) {
  // A level started from the command line ends on a screen offering Button11 "Opnieuw", which
  // replays it from health 932, and Button12 "Menu", which returns to the story screen without
  // closing the launcher.
  Loop l;
  testing::writeFile(l.levelFile(), writeLevelText(testing::sampleLevel()));
  l.app.start(l.levelFile().string());
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.gameWindow().isVisible(); }));
  l.app.gameWindow().session().values.health = 0;
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.launcher().Einde->isVisible(); }));
  EXPECT_TRUE(l.app.launcher().Button11->isVisible());
  EXPECT_TRUE(l.app.launcher().Button12->isVisible());
  EXPECT_EQ(l.app.launcher().Button11->text().toStdString(), "Opnieuw");
  EXPECT_EQ(l.app.launcher().Button12->text().toStdString(), "Menu");

  l.app.launcher().Button11->click();  // "Opnieuw": the same level again
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  EXPECT_EQ(l.app.gameWindow().session().values.health, 932);
  EXPECT_FALSE(l.app.launcher().Einde->isVisible());
  EXPECT_TRUE(l.app.launcher().healthbalk->isVisible());
  EXPECT_EQ(l.app.launcher().ClientHeight(), kStripHeight);
  EXPECT_EQ(l.app.playedLevel(), testing::sampleLevel());

  l.app.gameWindow().session().values.health = 0;
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.launcher().Einde->isVisible(); }));
  l.app.launcher().Button12->click();  // "Menu": the story screen
  EXPECT_FALSE(l.app.gameWindow().isVisible());
  EXPECT_EQ(l.app.launcher().ClientHeight(), kLauncherClientHeight);
  for (QWidget* w :
       {static_cast<QWidget*>(l.app.launcher().Button7), static_cast<QWidget*>(l.app.launcher().Button8),
        static_cast<QWidget*>(l.app.launcher().Button9), static_cast<QWidget*>(l.app.launcher().Label1)})
    EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_FALSE(l.app.launcher().Einde->isVisible());
  EXPECT_EQ(l.launcherClosed, 0);
}

// For a loaded level Escape ends the program, unlike a test play from the editor, which returns to
// the grid.
TEST(LoadedLevel, escapeStillEndsTheProgram) {
  Loop l;
  testing::writeFile(l.levelFile(), writeLevelText(testing::sampleLevel()));
  l.app.start(l.levelFile().string());
  ASSERT_TRUE(l.pumpUntil([&] { return l.app.gameWindow().isVisible(); }));
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(l.app.gameWindow().windowHandle(), &down);
  EXPECT_TRUE(l.pumpUntil([&] { return l.launcherClosed == 1; }));
}

// Button9 on the story screen opens the chosen file in the editor and leaves the story controls
// hidden.
TEST(DesignerLoop, levelBewerkenOnTheStoryScreenOpensTheChosenFile) {
  Loop l;
  testing::writeFile(l.levelFile(), writeLevelText(testing::sampleLevel()));
  l.app.start(std::nullopt);
  EXPECT_TRUE(l.app.launcher().Button9->isVisible());
  EXPECT_EQ(l.app.launcher().Button9->text().toStdString(), "Level bewerken");
  l.dialogs.openAnswer = l.levelFile().string();
  l.app.launcher().Button9->click();
  EXPECT_TRUE(l.app.editorGrid().isVisible());
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl");
  EXPECT_EQ(l.app.level(), testing::sampleLevel());
  EXPECT_FALSE(l.app.launcher().Button7->isVisible());
}

// --- recovery ---------------------------------------------------------------------

TEST(Recovery, aChangeIsCopiedWithinFiveSecondsWithoutAnyEvent) {
  // The change skips recheck, so only the session's timer can notice it; the loop polls every 20
  // ms for at most kRecoveryDelayMs, then the copy must match the level's bytes and a save must
  // remove it.
  Loop l;
  l.editSample();
  const std::filesystem::path copy = l.session().recoveryFile();
  l.app.level().grid[7] = 3;  // no event: the timer must find it
  const auto start = std::chrono::steady_clock::now();
  while (!std::filesystem::exists(copy) &&
         std::chrono::steady_clock::now() - start < std::chrono::milliseconds(kRecoveryDelayMs)) {
    QCoreApplication::processEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(std::filesystem::exists(copy));
  EXPECT_EQ(testing::readFile(copy), l.session().currentBytes());
  ASSERT_TRUE(l.session().save());
  EXPECT_FALSE(std::filesystem::exists(copy));
}

TEST(Recovery, anUnwritableFolderIsReportedOnceAndEditingGoesOn) {
  TempFolder folder;
  // A plain file named blocker sits where the recovery folder's parent should be, so that folder
  // cannot be created.
  testing::writeFile(folder / "blocker", "a file where the folder should be");
  FakeDialogs dialogs;
  RecordingMusic music;
  App app(VEXHOLD_PROGRAM, &dialogs, &music, folder / "blocker" / "recovery");
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  app.startEditing((folder / "a.lvl").string());
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
  dialogs.messages.clear();  // pictures missing from a build without art
  app.level().grid[7] = 3;
  app.editorSession().recheck();
  EXPECT_TRUE(app.launcher().Melding->isVisible());
  EXPECT_NE(app.launcher().Melding->text().toStdString().find("Herstelkopie"), std::string::npos);
  // Hidden by hand, then a second change: the message does not return, so the failure is reported
  // once and never through a dialog, while editing and the star go on.
  app.launcher().Melding->hide();
  app.level().grid[8] = 3;
  app.editorSession().recheck();
  EXPECT_FALSE(app.launcher().Melding->isVisible());  // once
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(app.editorGrid().windowTitle().toStdString(), "Menu \u2014 a.lvl*");
}

TEST(Recovery, anUnreadableCopyIsReportedAndKeptAside) {
  Loop l;
  testing::writeFile(l.levelFile(), writeLevelText(testing::sampleLevel()));
  // The copy's name is derived from the level's absolute, normalised path, as the editor must
  // derive it to find the copy.
  const std::string name = recoveryFileName(std::filesystem::absolute(l.levelFile()).lexically_normal());
  std::filesystem::create_directories(l.folder / "recovery");
  testing::writeFile(l.folder / "recovery" / name, testing::brokenLevelText());
  l.app.startEditing(l.levelFile().string());
  ASSERT_TRUE(l.pumpUntil([&] { return l.session().active(); }));
  ASSERT_FALSE(l.dialogs.messages.empty());
  const std::string& message = l.dialogs.messages.back();
  EXPECT_NE(message.find("herstelkopie"), std::string::npos) << message;
  EXPECT_NE(message.find("Invalid numeric input"), std::string::npos) << message;
  // The message names the copy, the reader's reason and the ".onleesbaar" suffix it is set aside
  // under; no question is asked, the copy keeps its bytes under that name and the level comes from
  // the file.
  EXPECT_NE(message.find(".onleesbaar"), std::string::npos) << message;
  EXPECT_TRUE(l.dialogs.asked.empty());
  EXPECT_EQ(testing::readFile(l.folder / "recovery" / (name + ".onleesbaar")), testing::brokenLevelText());
  EXPECT_EQ(l.app.level(), testing::sampleLevel());
}

TEST(Recovery, weggooienRemovesTheCopyAndKeepsTheFile) {
  Loop l;
  testing::writeFile(l.levelFile(), writeLevelText(testing::sampleLevel()));
  const std::string name = recoveryFileName(std::filesystem::absolute(l.levelFile()).lexically_normal());
  LevelData changed = testing::sampleLevel();
  // The copy differs from the file in one cell, so opening the file asks about it.
  changed.grid[9] = 4;
  std::filesystem::create_directories(l.folder / "recovery");
  testing::writeFile(l.folder / "recovery" / name, writeLevelText(changed));
  l.dialogs.answers = {1};  // Weggooien
  l.app.startEditing(l.levelFile().string());
  ASSERT_TRUE(l.pumpUntil([&] { return l.session().active(); }));
  ASSERT_EQ(l.dialogs.asked.size(), 1u);
  EXPECT_EQ(l.dialogs.asked[0].title, "Vexhold \u2014 herstel");
  // Answer 1 drops the copy; the file's level opens without a star.
  EXPECT_FALSE(std::filesystem::exists(l.folder / "recovery" / name));
  EXPECT_EQ(l.app.level(), testing::sampleLevel());
  EXPECT_EQ(l.title(), "Menu \u2014 a.lvl");
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

// A real kill -9 of an editor with one unsaved change: the next editor on
// the same file offers the copy, "Herstellen" brings the change back, and
// saving removes the copy.
TEST(Recovery, survivesKillNineAndHerstellenBringsTheChangeBack) {
  TempFolder folder;
  const std::filesystem::path level = folder / "a.lvl";
  const std::filesystem::path recovery = folder / "recovery";
  const std::string original = writeLevelText(testing::sampleLevel());
  testing::writeFile(level, original);

  // The child gets the level path and the recovery folder as its two arguments.
  const std::string program = VEXHOLD_EDIT_CHILD, levelArg = level.string(), folderArg = recovery.string();
  // posix_spawn takes argv as char* const[], hence the const_cast; the strings above outlive the
  // call.
  char* const childArgs[] = {const_cast<char*>(program.c_str()), const_cast<char*>(levelArg.c_str()),
                             const_cast<char*>(folderArg.c_str()), nullptr};
  pid_t child = 0;
  ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, childArgs, environ), 0);
  // Finds the first .lvl entry in the recovery folder; the error_code form of directory_iterator
  // yields nothing, rather than throwing, while the folder does not exist yet.
  const auto copyInFolder = [&]() -> std::optional<std::filesystem::path> {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(recovery, ec))
      if (entry.path().extension() == ".lvl") return entry.path();
    return std::nullopt;
  };
  // Start-up takes its time on a busy machine; the copy follows the change
  // within the recovery delay.
  const auto start = std::chrono::steady_clock::now();
  // If no copy appears in time the kill still runs, and the assertion after it reports the missing
  // copy.
  while (!copyInFolder() && std::chrono::steady_clock::now() - start < std::chrono::seconds(60))
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // SIGKILL cannot be caught, so the child gets no chance to save or remove its copy.
  ASSERT_EQ(::kill(child, SIGKILL), 0);
  int status = 0;
  // waitpid reaps the child, and its status must show death by SIGKILL.
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  const auto copy = copyInFolder();
  ASSERT_TRUE(copy) << "no recovery copy was written";
  const std::string copied = testing::readFile(*copy);
  // The copy holds the child's unsaved change, so it differs from the file, which stays as
  // written.
  ASSERT_NE(copied, original);
  EXPECT_EQ(testing::readFile(level), original);  // the file itself untouched

  FakeDialogs dialogs;
  RecordingMusic music;
  // A new program object over the same recovery folder finds the copy when the same file is
  // opened.
  App app(VEXHOLD_PROGRAM, &dialogs, &music, recovery);
  dialogs.answers = {0};  // Herstellen
  app.startEditing(level.string());
  for (int i = 0; i < 50 && !app.editorSession().active(); ++i) QCoreApplication::processEvents();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].title, "Vexhold \u2014 herstel");
  EXPECT_EQ(dialogs.asked[0].buttons, (std::vector<std::string>{"Herstellen", "Weggooien"}));
  // Answer 0, "Herstellen", loads the copy's bytes and marks the level unsaved; saving then writes
  // them to the file and removes the copy.
  EXPECT_EQ(app.editorSession().currentBytes(), copied);
  EXPECT_EQ(app.editorGrid().windowTitle().toStdString(), "Menu \u2014 a.lvl*");
  ASSERT_TRUE(app.editorSession().save());
  EXPECT_EQ(testing::readFile(level), copied);
  EXPECT_FALSE(std::filesystem::exists(*copy));
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

// From a loaded level's end screen to the story screen, then "Zelf level
// maken": the editor starts fresh, not with the level that was played.
TEST(LoadedLevel, zelfLevelMakenAfterMenuStartsAFreshLevel) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  FakeDialogs dialogs;
  RecordingMusic music;
  App app(VEXHOLD_PROGRAM, &dialogs, &music, folder / "recovery");
  app.start((folder / "a.lvl").string());
  // Up to 100 and then 200 event rounds wait for the game window and then for the end screen's
  // Menu button.
  for (int i = 0; i < 100 && !app.gameWindow().isVisible(); ++i) QCoreApplication::processEvents();
  app.gameWindow().session().values.health = 0;
  for (int i = 0; i < 200 && !app.launcher().Button12->isVisible(); ++i) QCoreApplication::processEvents();
  app.launcher().Button12->click();  // "Menu"
  app.launcher().Button8->click();   // "Zelf level maken"
  EXPECT_TRUE(app.editorGrid().isVisible());
  EXPECT_EQ(app.editorGrid().windowTitle().toStdString(), "Menu \u2014 naamloos");
  // The expected level is a default LevelData reset to start values, so nothing of the played
  // level may remain.
  LevelData fresh;
  resetToStartValues(fresh);
  EXPECT_EQ(app.level(), fresh);
  EXPECT_TRUE(app.launcher().ComboBox1->isVisible());
  // As on a first "Zelf level maken", only the size choice shows, not Button1.
  EXPECT_FALSE(app.launcher().Button1->isVisible());
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

// Shift+F5 takes the cell under the pointer; outside the level it says so
// and starts nothing.
TEST(DesignerLoop, testHereTakesTheCellUnderThePointer) {
  Loop l;
  l.editSample();
  QWidget* canvas = l.app.editorGrid().canvas();
  // The point (175, 125) is the middle of the 50-pixel cell with x index 3 and y index 2, which
  // the test expects as cellCentre(2, 3, 500).
  QCursor::setPos(canvas->mapToGlobal(QPoint(3 * 50 + 25, 2 * 50 + 25)));
  // testLevel(true) is the Shift+F5 path, taking the cell under the pointer.
  l.app.testLevel(true);
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  const Vec3 centre = cellCentre(2, 3, 500);
  EXPECT_EQ(l.app.playedLevel().startPos.x, centre.x);
  EXPECT_EQ(l.app.playedLevel().startPos.z, centre.z);
}

// At half size the cell under the pointer is the one drawn there, not the
// one at the same canvas pixel at 100 %.
TEST(DesignerLoop, testHereTakesTheCellDrawnUnderThePointerAtAZoom) {
  Loop l;
  l.editSample();
  l.app.editorGrid().zoomTo(50, {0, 0});
  QWidget* canvas = l.app.editorGrid().canvas();
  // At 50 % a cell is 25 pixels, so (87, 62) lies in the same cell as before; at 100 % that pixel
  // would fall in the cell with indexes (1, 1).
  QCursor::setPos(canvas->mapToGlobal(QPoint(3 * 25 + 12, 2 * 25 + 12)));
  l.app.testLevel(true);
  ASSERT_TRUE(l.app.gameWindow().isVisible());
  const Vec3 centre = cellCentre(2, 3, 500);
  EXPECT_EQ(l.app.playedLevel().startPos.x, centre.x);
  EXPECT_EQ(l.app.playedLevel().startPos.z, centre.z);
}

TEST(DesignerLoop, testHereOutsideTheLevelStartsNothing) {
  Loop l;
  l.editSample();  // "Groot": ten by ten cells
  QWidget* canvas = l.app.editorGrid().canvas();
  // x = 12 * 50 + 25 = 625 lies beyond the ten cells across, so no game starts and Melding shows a
  // message instead.
  QCursor::setPos(canvas->mapToGlobal(QPoint(12 * 50 + 25, 2 * 50 + 25)));
  l.app.testLevel(true);
  EXPECT_FALSE(l.app.gameWindow().isVisible());
  EXPECT_TRUE(l.app.launcher().Melding->isVisible());
}

}  // namespace
}  // namespace vex
