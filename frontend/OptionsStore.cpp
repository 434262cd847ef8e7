/*
 * Reads and writes PlayerOptions as six keys under mouse/, music/ and window/ in a QSettings,
 * falling back to the default value key by key. Values are read as text, so only a whole number or
 * a true/false word counts; anything else keeps the default. Loading and saving both pass the
 * values through clamped.
 */
#include "frontend/OptionsStore.h"

#include <QStandardPaths>

namespace vex {

namespace {

// Whole numbers only: "150", not "150.5" or "lots".
int readInt(QSettings& settings, const char* key, int standard) {
  bool ok = false;
  // toInt fails on "150.5", "lots" or a missing key (an empty string), and those return
  // `standard`. Trimming first lets " 150 " read as 150.
  const int value = settings.value(key).toString().trimmed().toInt(&ok);
  return ok ? value : standard;
}

bool readBool(QSettings& settings, const char* key, bool standard) {
  // Lower-casing accepts "TRUE" or "False", while "1", "yes" or an empty value fall back to
  // `standard`.
  const QString text = settings.value(key).toString().trimmed().toLower();
  if (text == "true") return true;
  if (text == "false") return false;
  return standard;
}

}  // namespace

QString playerOptionsFile() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/vexhold/vexhold.ini";
}

PlayerOptions loadPlayerOptions(QSettings& settings) {
  const PlayerOptions standard;
  // When QSettings reports a read or format error, every option is the default rather than a mix
  // of read and default values.
  if (settings.status() != QSettings::NoError) return standard;
  PlayerOptions o;
  o.mouseSensitivity = readInt(settings, "mouse/sensitivity", standard.mouseSensitivity);
  o.invertMouseY = readBool(settings, "mouse/invertY", standard.invertMouseY);
  o.musicVolume = readInt(settings, "music/volume", standard.musicVolume);
  o.musicMuted = readBool(settings, "music/muted", standard.musicMuted);
  o.windowScale = readInt(settings, "window/scale", standard.windowScale);
  o.fullScreen = readBool(settings, "window/fullScreen", standard.fullScreen);
  return clamped(o);
}

void savePlayerOptions(QSettings& settings, const PlayerOptions& options) {
  const PlayerOptions o = clamped(options);
  settings.setValue("mouse/sensitivity", o.mouseSensitivity);
  settings.setValue("mouse/invertY", o.invertMouseY);
  settings.setValue("music/volume", o.musicVolume);
  settings.setValue("music/muted", o.musicMuted);
  settings.setValue("window/scale", o.windowScale);
  settings.setValue("window/fullScreen", o.fullScreen);
  // The values are written now rather than when `settings` is destroyed; the result is not checked
  // here.
  settings.sync();
}

}  // namespace vex
