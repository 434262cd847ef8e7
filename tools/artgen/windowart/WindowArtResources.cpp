#include "tools/artgen/windowart/WindowArtResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initWindowArtResources() {
  Q_INIT_RESOURCE(vexhold_window_art);
}

namespace vex::windowart {

void initWindowArt() {
  initWindowArtResources();
}

}  // namespace vex::windowart
