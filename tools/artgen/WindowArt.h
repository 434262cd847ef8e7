#pragma once
// The pictures compiled into the program (resource prefix /window): story
// picture, banner, the two bars, the empty cell and the editor's markers.

#include <QImage>

namespace vex::artgen {

class ArtSink;

QImage startMarker();        // 88 x 100, shown at 22 x 25
QImage finishMarker();       // 100 x 100, shown at 25 x 25
QImage zombieMarker();       // 96 x 99, shown at 32 x 33
QImage chickenMarker();      // 75 x 99, shown at 25 x 33
QImage snakeMarker();        // 75 x 99, shown at 25 x 33
QImage boxMarker();          // 99 x 99, shown at 33 x 33
QImage doorTriggerMarker();  // 99 x 99, shown at 33 x 33

// Writes every window picture into the sink's root, flat, under its resource name.
void writeWindowArt(ArtSink& sink);

}  // namespace vex::artgen
