/*
 * Drives MediaPlayer over a DataFiles rooted at a TempFolder, going through SetFileName, Open,
 * Play, SetPaused and Close. Open returns nullopt on success or an error text. Where playback must
 * advance, the tests sleep briefly and pump the Qt event loop, bounded by a round count so a stuck
 * player fails instead of hanging.
 */
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QThread>

#include "MusicFixtures.h"
#include "TempFolder.h"
#include "platform/qt/MediaPlayer.h"

namespace vex {
namespace {

using vex::testing::MusicKind;
using vex::testing::TempFolder;

TEST(MediaPlayer, findsMusicUnderTheDataRootsByTheGamesPath) {
  TempFolder folder;
  ASSERT_EQ(testing::writeSineMusic(folder / "geluid/tennis.mp3", MusicKind::Mp3, 0.5), "");
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  // The game's path uses a backslash, yet it must find the file written under the geluid
  // subfolder.
  player.SetFileName("geluid\\tennis.mp3");
  EXPECT_EQ(player.Open(), std::nullopt);
  EXPECT_TRUE(player.isOpen());
  player.Play();
  EXPECT_TRUE(player.isPlaying());
  player.Close();
  EXPECT_FALSE(player.isOpen());
  EXPECT_FALSE(player.isPlaying());
}

TEST(MediaPlayer, aMissingFileIsReportedAndNothingPlays) {
  TempFolder folder;
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetFileName("geluid/kyrie.wma");
  // A missing file is reported with the same text the decoder gives.
  EXPECT_EQ(player.Open(), std::optional<std::string>("file not found"));
  player.Play();
  EXPECT_FALSE(player.isPlaying());
}

TEST(MediaPlayer, aBrokenFileIsReportedAndNothingPlays) {
  TempFolder folder;
  TempFolder::writeBytes(folder / "geluid/win.mp3", "not music");
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetFileName("geluid/win.mp3");
  const auto error = player.Open();
  ASSERT_TRUE(error.has_value());
  EXPECT_FALSE(error->empty());
  player.Play();
  EXPECT_FALSE(player.isPlaying());
}

TEST(MediaPlayer, aFileWithoutPlayableMusicIsReportedWhenOpened) {
  TempFolder folder;
  ASSERT_EQ(testing::writeSineMusic(folder / "g.wma", MusicKind::Wma, 1.0), "");
  const std::string bytes = TempFolder::readBytes(folder / "g.wma");
  // The first eighth of a WMA holds no playable audio, so Open must already fail with this reason
  // and leave the player closed.
  TempFolder::writeBytes(folder / "cut.wma", bytes.substr(0, bytes.size() / 8));  // header only
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetFileName("cut.wma");
  const auto error = player.Open();
  ASSERT_TRUE(error.has_value());
  EXPECT_EQ(*error, "no music in the file");
  EXPECT_FALSE(player.isOpen());
}

TEST(MediaPlayer, openingAnotherFileStopsTheFirst) {
  TempFolder folder;
  ASSERT_EQ(testing::writeSineMusic(folder / "a.wma", MusicKind::Wma, 0.5), "");
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetFileName("a.wma");
  ASSERT_EQ(player.Open(), std::nullopt);
  player.Play();
  // Opening a second file that fails still stops and closes the first.
  player.SetFileName("missing.mp3");
  EXPECT_TRUE(player.Open().has_value());
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.isOpen());
}

// The whole piece is handed on, with or without a sound device. It plays at
// its own pace, so the event loop is run until the player falls idle, with a
// generous bound on the number of rounds.
TEST(MediaPlayer, playsTheWholePieceOnceThenFallsIdle) {
  TempFolder folder;
  ASSERT_EQ(testing::writeSineMusic(folder / "short.mp3", MusicKind::Mp3, 0.3), "");
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetFileName("short.mp3");
  ASSERT_EQ(player.Open(), std::nullopt);
  player.Play();
  // 5000 rounds of 2 ms give at least 10 s before giving up on a 0.3 s piece.
  for (int round = 0; round < 5000 && player.isPlaying(); ++round) {
    QThread::msleep(2);
    QCoreApplication::processEvents();
  }
  EXPECT_FALSE(player.isPlaying());
  // framesPlayed must cover the whole 0.3 s, within 0.1 s.
  EXPECT_NEAR(static_cast<double>(player.framesPlayed()) / audio::kSampleRate, 0.3, 0.1);
}

// Paused, the music stays where it is however long the pause; resumed it
// plays to the end.
TEST(MediaPlayer, pausedMusicWaitsWhereItIs) {
  TempFolder folder;
  ASSERT_EQ(testing::writeSineMusic(folder / "short.mp3", MusicKind::Mp3, 0.3), "");
  const DataFiles files({folder.path()});
  MediaPlayer player(files);
  player.SetVolume(0.25f);
  player.SetFileName("short.mp3");
  ASSERT_EQ(player.Open(), std::nullopt);
  player.Play();
  player.SetPaused(true);
  EXPECT_TRUE(player.isPaused());
  EXPECT_FALSE(player.isPlaying());
  // Snapshot taken after pausing; about 100 ms of pumped events later it must not have moved.
  const std::uint64_t at = player.framesPlayed();
  for (int round = 0; round < 50; ++round) {
    QThread::msleep(2);
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(player.framesPlayed(), at);
  player.SetPaused(false);
  for (int round = 0; round < 5000 && player.isPlaying(); ++round) {
    QThread::msleep(2);
    QCoreApplication::processEvents();
  }
  EXPECT_NEAR(static_cast<double>(player.framesPlayed()) / audio::kSampleRate, 0.3, 0.1);
}

}  // namespace
}  // namespace vex
