#pragma once
// The player's options in the running program: read from the user's config
// folder at the start and put in force on the game window and the music;
// changed in "Instellingen" (a button on the story screen, Ctrl+, in the
// game, which waits paused meanwhile) and stored again.

#include <memory>

#include <QObject>
#include <QPushButton>
#include <QString>

#include "frontend/Console.h"
#include "game/PlayerOptions.h"
#include "game/window/gameengine.h"
#include "platform/MusicPlayer.h"

namespace vex {

class PlayerComfort : public QObject {
 public:
  // `settingsFile`: where the options are kept (the user's config folder
  // unless a test says otherwise).
  PlayerComfort(TForm3& launcher, TForm1& game, MusicPlayer& music, QString settingsFile);

  const PlayerOptions& options() const { return options_; }
  // Stores the options and puts them in force.
  void SetOptions(const PlayerOptions& options);
  // Shows "Instellingen"; the game, if one runs, waits paused meanwhile.
  void OpenOptions();

  QPushButton* optionsButton() const { return button_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply();
  // The heads-up strip over the game whenever the launcher's is not beside it.
  void placeStrip();

  TForm3& launcher_;
  TForm1& game_;
  MusicPlayer& music_;
  QString settingsFile_;
  PlayerOptions options_;
  QPushButton* button_ = nullptr;  // owned by the launcher
};

}  // namespace vex
