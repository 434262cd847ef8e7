#pragma once
// "Instellingen": the player's options in a dialog. It shows the options it
// is given and hands back what the player chose; storing and applying them
// is up to the caller.

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QSlider>

#include "game/PlayerOptions.h"

namespace vex {

class OptionsDialog : public QDialog {
 public:
  explicit OptionsDialog(const PlayerOptions& options, QWidget* parent = nullptr);
  PlayerOptions chosen() const;

  // --- controls, for tests ---
  QSlider* sensitivity;
  QCheckBox* invertY;
  QSlider* volume;
  QCheckBox* mute;
  QComboBox* scale;
  QCheckBox* fullScreen;
};

}  // namespace vex
