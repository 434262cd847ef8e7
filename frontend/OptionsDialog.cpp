/*
 * Builds the options form from a PlayerOptions value and reads one back. Each option gets its own
 * control: the two percent options get a slider with a live label, and the window scale gets a
 * combo box whose items carry the scale step as their data. The constructor starts from
 * clamped(given), and chosen() puts the controls into a fresh PlayerOptions and returns it through
 * clamped as well. Storing and applying the result is left to the caller.
 */
#include "frontend/OptionsDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace vex {

namespace {

// A slider with its value as a percentage beside it.
QSlider* percentSlider(QWidget* owner, QHBoxLayout*& row, int least, int most, int value) {
  auto* slider = new QSlider(Qt::Horizontal, owner);
  slider->setRange(least, most);
  slider->setValue(value);
  auto* shown = new QLabel(owner);
  shown->setMinimumWidth(48);
  // The label is set once with the starting value, so it is right before any change. After that,
  // each valueChanged rewrites it. Because `shown` is passed as the connection's context, the
  // connection ends when the label is destroyed.
  const auto show = [shown](int v) { shown->setText(QString::number(v) + " %"); };
  show(value);
  QObject::connect(slider, &QSlider::valueChanged, shown, show);
  // `row` is an out parameter that gets a fresh layout on every call. The caller must add it with
  // addRow before the next call overwrites the variable.
  row = new QHBoxLayout;
  row->addWidget(slider, 1);
  row->addWidget(shown);
  return slider;
}

}  // namespace

OptionsDialog::OptionsDialog(const PlayerOptions& given, QWidget* parent) : QDialog(parent) {
  const PlayerOptions o = clamped(given);
  setWindowTitle(QString::fromUtf8("Instellingen"));
  auto* form = new QFormLayout;
  QHBoxLayout* row = nullptr;
  sensitivity = percentSlider(this, row, kLeastSensitivity, kMostSensitivity, o.mouseSensitivity);
  sensitivity->setObjectName("sensitivity");
  form->addRow(QString::fromUtf8("Muisgevoeligheid"), row);
  invertY = new QCheckBox(QString::fromUtf8("Muis omkeren (vooruit kijkt omlaag)"), this);
  invertY->setChecked(o.invertMouseY);
  form->addRow(QString(), invertY);
  volume = percentSlider(this, row, kLeastVolume, kMostVolume, o.musicVolume);
  volume->setObjectName("volume");
  form->addRow(QString::fromUtf8("Muziekvolume"), row);
  mute = new QCheckBox(QString::fromUtf8("Muziek uit"), this);
  mute->setChecked(o.musicMuted);
  form->addRow(QString(), mute);
  scale = new QComboBox(this);
  // Each item's text shows the size gameWindowSize gives for a default PlayerOptions with only
  // windowScale set to that step. The item's data is the step itself, and chosen() reads it back.
  for (int step : kWindowScales) {
    PlayerOptions at;
    at.windowScale = step;
    const WindowSize size = gameWindowSize(at);
    scale->addItem(QString("%1 % (%2 × %3)").arg(step).arg(size.width).arg(size.height), step);
    // Only an exact match selects an item. If o.windowScale is not one of kWindowScales, the combo
    // keeps its first item, and chosen() then returns that first step.
    if (step == o.windowScale) scale->setCurrentIndex(scale->count() - 1);
  }
  form->addRow(QString::fromUtf8("Venstergrootte"), scale);
  fullScreen = new QCheckBox(QString::fromUtf8("Volledig scherm"), this);
  fullScreen->setChecked(o.fullScreen);
  form->addRow(QString(), fullScreen);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  // Only the button texts change. The buttons keep their Ok and Cancel roles, so accepted and
  // rejected still fire.
  buttons->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8("Opslaan"));
  buttons->button(QDialogButtonBox::Cancel)->setText(QString::fromUtf8("Annuleren"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

PlayerOptions OptionsDialog::chosen() const {
  PlayerOptions o;
  o.mouseSensitivity = sensitivity->value();
  o.invertMouseY = invertY->isChecked();
  o.musicVolume = volume->value();
  o.musicMuted = mute->isChecked();
  o.windowScale = scale->currentData().toInt();
  o.fullScreen = fullScreen->isChecked();
  return clamped(o);
}

}  // namespace vex
