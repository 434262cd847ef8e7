#pragma once
// The player's options kept with QSettings in the user's config folder
// (vexhold/vexhold.ini). A value that is missing or cannot be read keeps its
// default, so a missing or damaged file plays as the game always played.

#include <QSettings>
#include <QString>

#include "game/PlayerOptions.h"

namespace vex {

// The file the options live in.
QString playerOptionsFile();

PlayerOptions loadPlayerOptions(QSettings& settings);
void savePlayerOptions(QSettings& settings, const PlayerOptions& options);

}  // namespace vex
