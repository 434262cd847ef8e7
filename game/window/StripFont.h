#pragma once
// The font of the launcher's strip and of what is drawn in its look over the
// game: "Fixedsys" and "System" are Windows fonts; a bold fixed-pitch font of
// the same pixel height takes their place.

#include <QFont>

namespace vex {

inline QFont fixedBold(int pixelHeight) {
  QFont font("Fixedsys");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setBold(true);
  font.setPixelSize(pixelHeight);
  return font;
}

}  // namespace vex
