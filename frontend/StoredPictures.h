#pragma once
// The pictures stored with the launcher window (banner, story picture, the two
// bars) and the end pictures read from the art folders. A picture that cannot
// be had is replaced by a plain colour and reported once on stderr.

#include <string>
#include <string_view>

#include <QColor>
#include <QPixmap>

#include "common/DataFiles.h"

namespace vex {

// A picture from the window's own resources (":/window/story.jpg").
QPixmap storedPicture(const QString& resource, QColor standIn, int standInWidth, int standInHeight);

struct LoadedPicture {
  QPixmap picture;  // null when it could not be read
  std::string error;
};

// A JPEG (or other picture) from the art folders, by the game's path.
LoadedPicture artPicture(const DataFiles& files, std::string_view gamePath);

}  // namespace vex
