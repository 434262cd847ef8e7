/*
 * Holds the player's options while the program runs. It loads them from the ini file when
 * constructed and puts them in force on the game window and the music. It stores and applies them
 * again each time the options dialog is accepted. One event filter on three objects ties the
 * options button's visibility to Button7, and places the heads-up strip again whenever the
 * launcher or the game window moves, resizes or shows. The button and the game's optionsRequested
 * signal both lead to OpenOptions.
 */
#include "frontend/PlayerComfort.h"

#include <QEvent>
#include <QSettings>

#include "frontend/OptionsDialog.h"
#include "frontend/OptionsStore.h"
#include "frontend/StoredPictures.h"

namespace vex {

PlayerComfort::PlayerComfort(TForm3& launcher, TForm1& game, MusicPlayer& music, QString settingsFile)
    : launcher_(launcher), game_(game), music_(music), settingsFile_(std::move(settingsFile)) {
  QSettings settings(settingsFile_, QSettings::IniFormat);
  options_ = loadPlayerOptions(settings);
  // In the story screen's lower right corner, shown while its choices are.
  button_ = new QPushButton(QString::fromUtf8("Instellingen"), &launcher_);
  button_->setObjectName("Instellingen");
  button_->setGeometry(880, 660, 113, 41);
  // The starting visibility copies Button7's current state. From here on, Button7's Show and Hide
  // events keep the two in step.
  button_->setVisible(!launcher_.Button7->isHidden());
  launcher_.Button7->installEventFilter(this);
  launcher_.installEventFilter(this);
  game_.installEventFilter(this);
  connect(button_, &QPushButton::clicked, this, [this] { OpenOptions(); });
  connect(&game_, &TForm1::optionsRequested, this, [this] { OpenOptions(); });
  // storedPicture falls back to a plain colour of the given size, so the strip always gets three
  // pictures.
  game_.SetStripPictures({storedPicture(":/window/banner.jpg", QColor(40, 48, 40), 1024, 160),
                          storedPicture(":/window/healthbar.bmp", QColor(0, 255, 0), 8, 8),
                          storedPicture(":/window/ammobar.bmp", Qt::black, 8, 8)});
  apply();
}

// The button follows "Level laden": on the story screen only. Where the
// launcher and the game window stand decides where the heads-up strip goes.
bool PlayerComfort::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == launcher_.Button7 && (type == QEvent::Show || type == QEvent::Hide))
    button_->setVisible(type == QEvent::Show);
  if ((watched == &launcher_ || watched == &game_) &&
      (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show))
    placeStrip();
  // Every event passes on unchanged, because this filter only watches.
  return QObject::eventFilter(watched, event);
}

void PlayerComfort::placeStrip() {
  const auto bounds = [](const QWidget& w) {
    const QRect r = w.frameGeometry();
    return ScreenRect{r.left(), r.top(), r.width(), r.height()};
  };
  // The strip goes over the game whenever the launcher is hidden, wherever the two frames stand.
  game_.SetStripBeside(launcher_.isVisible() && stripBesideGame(bounds(launcher_), bounds(game_)));
}

void PlayerComfort::apply() {
  game_.ApplyOptions(options_);
  music_.SetVolume(musicGain(options_));
}

void PlayerComfort::SetOptions(const PlayerOptions& options) {
  // Options are clamped once here, so options_, the stored file and apply() all see the same
  // values.
  options_ = clamped(options);
  QSettings settings(settingsFile_, QSettings::IniFormat);
  savePlayerOptions(settings, options_);
  apply();
}

void PlayerComfort::OpenOptions() {
  // The earlier pause state is kept, so a game the player had paused stays paused after the
  // dialog, and a running one resumes.
  const bool wasPaused = game_.paused();
  game_.SetPaused(true);
  // While the game window is visible it is the parent, so the modal dialog opens over it.
  OptionsDialog dialog(options_, game_.isVisible() ? static_cast<QWidget*>(&game_) : &launcher_);
  if (dialog.exec() == QDialog::Accepted) SetOptions(dialog.chosen());
  if (!wasPaused) game_.SetPaused(false);
}

}  // namespace vex
