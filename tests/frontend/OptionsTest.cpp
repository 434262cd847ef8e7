// The player's options as the program keeps and shows them: the settings
// file (missing, damaged, written and read back), the dialog, and the
// options put in force on the game window and the music.

#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>

#include "Fakes.h"
#include "LevelFixtures.h"
#include "frontend/App.h"
#include "frontend/OptionsDialog.h"
#include "frontend/OptionsStore.h"
#include "frontend/PlayingHelp.h"

namespace vex {
namespace {

using testing::TempFolder;

PlayerOptions loadFrom(const std::filesystem::path& file) {
  // A missing file reads as empty settings, so every option falls back to its default.
  QSettings settings(QString::fromStdString(file.string()), QSettings::IniFormat);
  return loadPlayerOptions(settings);
}

TEST(OptionsStore, aMissingFileGivesTheDefaults) {
  TempFolder folder;
  EXPECT_EQ(loadFrom(folder / "none.ini"), PlayerOptions{});
}

TEST(OptionsStore, damagedFilesAndValuesGiveTheDefaults) {
  TempFolder folder;
  // The first text is built with an explicit length so its leading NUL byte is kept; the second
  // has a value of the wrong type for every field, the third an unclosed section header.
  const std::string damaged[] = {
      std::string("\x00\xff\xfe garbage [[[ = = =\n", 20),
      "[mouse]\nsensitivity=lots\ninvertY=perhaps\n[music]\nvolume=12.5\nmuted=2\n[window]\nscale="
      "\nfullScreen=yes\n",
      "[mouse\nsensitivity=150\n",
  };
  for (const std::string& text : damaged) {
    testing::writeFile(folder / "bad.ini", text);
    EXPECT_EQ(loadFrom(folder / "bad.ini"), PlayerOptions{}) << text;
  }
}

TEST(OptionsStore, valuesOutOfRangeComeBackInRange) {
  TempFolder folder;
  // Each value lies outside its allowed range, on the high side for sensitivity and scale and
  // below zero for volume.
  testing::writeFile(folder / "wild.ini",
                     "[mouse]\nsensitivity=100000\n[music]\nvolume=-3\n[window]\nscale=130\n");
  const PlayerOptions o = loadFrom(folder / "wild.ini");
  EXPECT_EQ(o.mouseSensitivity, kMostSensitivity);
  EXPECT_EQ(o.musicVolume, 0);
  // A scale of 130 comes back as 125.
  EXPECT_EQ(o.windowScale, 125);
}

TEST(OptionsStore, whatIsSavedIsReadBack) {
  TempFolder folder;
  const QString file = QString::fromStdString((folder / "vexhold.ini").string());
  PlayerOptions o;
  o.mouseSensitivity = 250;
  o.invertMouseY = true;
  o.musicVolume = 40;
  o.musicMuted = true;
  o.windowScale = 150;
  o.fullScreen = true;
  {
    QSettings settings(file, QSettings::IniFormat);
    savePlayerOptions(settings, o);
  }
  EXPECT_EQ(loadFrom(folder / "vexhold.ini"), o);
}

TEST(OptionsDialog, showsTheOptionsItIsGivenAndHandsBackTheChoice) {
  PlayerOptions o;
  o.mouseSensitivity = 300;
  o.windowScale = 175;
  OptionsDialog dialog(o);
  EXPECT_EQ(dialog.windowTitle().toStdString(), "Instellingen");
  // With nothing touched, chosen hands back exactly the options the dialog was given.
  EXPECT_EQ(dialog.chosen(), o);
  dialog.sensitivity->setValue(dialog.sensitivity->minimum());
  dialog.invertY->setChecked(true);
  dialog.volume->setValue(0);
  dialog.mute->setChecked(true);
  // The last scale entry corresponds to the last of kWindowScales.
  dialog.scale->setCurrentIndex(dialog.scale->count() - 1);
  dialog.fullScreen->setChecked(true);
  const PlayerOptions chosen = dialog.chosen();
  EXPECT_EQ(chosen.mouseSensitivity, kLeastSensitivity);
  EXPECT_TRUE(chosen.invertMouseY);
  EXPECT_EQ(chosen.musicVolume, 0);
  EXPECT_TRUE(chosen.musicMuted);
  EXPECT_EQ(chosen.windowScale, kWindowScales.back());
  EXPECT_TRUE(chosen.fullScreen);
}

TEST(PlayerComfort, optionsAreInForceOnTheGameWindowAndTheMusic) {
  testing::FakeDialogs dialogs;
  testing::RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  // The defaults: the window as it always was, no strip over it.
  EXPECT_EQ(app.comfort().options(), PlayerOptions{});
  // At the defaults the window is 1029 by 587 and the music gain is 1.0.
  EXPECT_EQ(app.gameWindow().size(), QSize(1029, 587));
  EXPECT_FALSE(app.gameWindow().HudShown());
  EXPECT_FLOAT_EQ(music.volume, 1.0f);
  // Started without a level, the app stays on the story screen.
  app.start(std::nullopt);
  // "Instellingen" stands on the story screen.
  ASSERT_NE(app.comfort().optionsButton(), nullptr);
  EXPECT_TRUE(app.comfort().optionsButton()->isVisible());
  EXPECT_EQ(app.comfort().optionsButton()->text().toStdString(), "Instellingen");

  PlayerOptions o;
  o.mouseSensitivity = 200;
  o.musicVolume = 30;
  o.windowScale = 150;
  app.comfort().SetOptions(o);
  // At scale 150, 1029 * 1.5 = 1543.5 and 587 * 1.5 = 880.5 give 1543 by 880, and a volume of 30
  // becomes a gain of 0.3.
  EXPECT_EQ(app.gameWindow().size(), QSize(1543, 880));
  EXPECT_FLOAT_EQ(music.volume, 0.3f);
  EXPECT_EQ(app.gameWindow().session().options.mouseSensitivity, 200);
  o.fullScreen = true;
  app.comfort().SetOptions(o);
  EXPECT_TRUE(app.gameWindow().HudShown());
  // Stored in the user's config folder.
  EXPECT_EQ(loadFrom(playerOptionsFile().toStdString()), o);
  app.comfort().SetOptions(PlayerOptions{});
  EXPECT_EQ(app.gameWindow().size(), QSize(1029, 587));
  // The story screen gone, its button goes with it.
  app.launcher().Button8->click();
  EXPECT_FALSE(app.comfort().optionsButton()->isVisible());
}

// A game started: the launcher turns into the strip above the game window,
// so nothing is drawn over the game; moved away, the strip is drawn over it.
TEST(PlayerComfort, theStripIsDrawnOverTheGameOnlyWhenTheLaunchersIsNotBesideIt) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  testing::FakeDialogs dialogs;
  testing::RecordingMusic music;
  App app("vexhold", &dialogs, &music);
  app.start((folder / "a.lvl").string());
  // The game window appears only after events are processed, so the loop gives it up to 100
  // rounds.
  for (int round = 0; round < 100 && !app.gameWindow().isVisible(); ++round)
    QCoreApplication::processEvents();
  ASSERT_TRUE(app.gameWindow().isVisible());
  app.launcher().move(0, 0);
  QCoreApplication::processEvents();
  EXPECT_FALSE(app.gameWindow().HudShown()) << "launcher at " << app.launcher().frameGeometry().top() << ", "
                                            << app.launcher().frameGeometry().height() << " high";
  // Moved down to 600 the launcher no longer stands above the game window, so the strip is drawn
  // over the game.
  app.launcher().move(0, 600);
  QCoreApplication::processEvents();
  EXPECT_TRUE(app.gameWindow().HudShown());
}

TEST(PlayingHelp, listsTheKeysAndTheOptions) {
  const std::string help = playingHelpText();
  // The spaces around "P" make it match the key on its own rather than any capital P in the text.
  for (const char* word : {"  P ", "Ctrl+,", "Escape", "sensitivity", "invert", "volume", "mute", "scale",
                           "full screen", "Instellingen"})
    EXPECT_NE(help.find(word), std::string::npos) << word;
}

}  // namespace
}  // namespace vex
