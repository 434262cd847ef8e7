#pragma once
// The game's surface textures under textures/: wall, door, floor, box, stairs
// and finish. Wall, door, floor and stairs tile seamlessly (their noise and
// patterns repeat with the picture's size).

#include <QImage>

namespace vex::artgen {

class ArtSink;

inline constexpr int kTextureSide = 256;
inline constexpr int kBoxTextureSide = 128;

QImage wallTexture();    // grim concrete panels with rust running from the tie holes
QImage doorTexture();    // riveted rusty steel with a worn hazard band
QImage floorTexture();   // wind-rippled sand with a toxic tinge
QImage stairTexture();   // worn diamond-plate steel
QImage boxTexture();     // a hazard crate
QImage finishTexture();  // a glowing pad inside a chequered rim

void writeTextures(ArtSink& sink);

}  // namespace vex::artgen
