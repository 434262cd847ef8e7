// The program's three real windows as program start makes and wires them.

#include <gtest/gtest.h>
#include <QApplication>

#include "Fakes.h"
#include "LevelFixtures.h"
#include "frontend/App.h"

namespace vex {
namespace {

using testing::FakeDialogs;
using testing::RecordingMusic;

TEST(App, startShowsOnlyTheLauncherWithItsTitlesAndStartValues) {
  FakeDialogs dialogs;
  RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  // No level is named on the command line, so only the launcher is shown.
  app.start(std::nullopt);
  EXPECT_TRUE(app.launcher().isVisible());
  EXPECT_FALSE(app.gameWindow().isVisible());
  EXPECT_FALSE(app.editorGrid().isVisible());
  EXPECT_EQ(app.gameWindow().windowTitle().toStdString(), "Ghoulcrypt");
  EXPECT_EQ(app.editorGrid().windowTitle().toStdString(), "Menu");
  EXPECT_EQ(app.level().startPos.x, 150.0f);
  // Exactly one track has been asked for at start.
  EXPECT_EQ(music.played, std::vector<std::string>{"geluid/kyrie.wma"});
}

TEST(App, zelfLevelMakenOpensTheRealGridWindowAndTheEditorsPanel) {
  FakeDialogs dialogs;
  RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  app.start(std::nullopt);
  // Clicking Button8 shows the editor grid.
  app.launcher().Button8->click();
  EXPECT_TRUE(app.editorGrid().isVisible());
  EXPECT_TRUE(app.launcher().ComboBox1->isVisible());
  // The editor's handlers answer the launcher's controls.
  app.launcher().ComboBox1->setEditText("Groot");
  // The launcher's controls stay in view after the size is chosen.
  EXPECT_TRUE(app.launcher().ComboBox1->isVisible());  // the size box stays: the size can be changed
  EXPECT_TRUE(app.launcher().Button1->isVisible());
  EXPECT_TRUE(app.launcher().Muur->isVisible());
  // Choosing the size changed the level: closing asks, "Niet opslaan" closes.
  dialogs.answers = {1};
  app.launcher().close();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].buttons, (std::vector<std::string>{"Opslaan", "Niet opslaan", "Annuleren"}));
  // Closing without saving also hides the grid window.
  EXPECT_FALSE(app.editorGrid().isVisible());
}

TEST(App, closingTheGameWindowClosesTheLauncher) {
  FakeDialogs dialogs;
  RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  app.start(std::nullopt);
  int launcherClosed = 0;
  // Counts the launcher's `closed` signal, which fires only once the game window's close has gone
  // through the event loop.
  QObject::connect(&app.launcher(), &TForm3::closed, [&] { ++launcherClosed; });
  app.ShowGameWindow();
  app.gameWindow().close();
  // Runs the event loop for up to 100 rounds and stops as soon as the launcher has closed.
  for (int round = 0; round < 100 && launcherClosed == 0; ++round) QCoreApplication::processEvents();
  EXPECT_EQ(launcherClosed, 1);
  EXPECT_FALSE(app.launcher().isVisible());
}

TEST(App, aLevelNamedOnTheCommandLineIsPlayedOnceTheLoopRuns) {
  testing::TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  FakeDialogs dialogs;
  RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  app.start((folder / "a.lvl").string());
  // The named level is played from the event loop, not from `start` itself, so events are run
  // until the game window shows.
  for (int round = 0; round < 100 && !app.gameWindow().isVisible(); ++round)
    QCoreApplication::processEvents();
  EXPECT_TRUE(app.gameWindow().isVisible());
  EXPECT_EQ(app.level(), testing::sampleLevel());
  // While a level is played, the launcher's client area shrinks to `kStripHeight`.
  EXPECT_EQ(app.launcher().ClientHeight(), kStripHeight);
  EXPECT_TRUE(dialogs.opened.empty());  // no dialog: the file was named
}

}  // namespace
}  // namespace vex
