#pragma once
// The editor's cell, stair and door pictures under menu/.

#include <string>

#include <QImage>

namespace vex::artgen {

class ArtSink;

inline constexpr int kCellPictureSide = 100;
inline constexpr int kStairPictureWidth = 100;  // shown stretched into 25 x 40 markers
inline constexpr int kStairPictureHeight = 160;

// A cell of the given floor level (0 white .. 3 yellow, orange, red) carrying
// wall piece 0..11, each wall segment drawn as a strong dark line where it stands.
QImage cellPicture(int floorLevel, int wallPiece);

// A stair marker: the two floor colours it joins, the higher one where it
// climbs to, and an arrow in the climbing direction (0 north, 1 south, 2 west, 3 east).
QImage stairPicture(int kind, int direction);
std::string stairPictureName(int kind, int direction);

// A door marker showing the door's line: east-west when horizontal.
QImage doorPicture(bool horizontal);

void writeEditorPictures(ArtSink& sink);

}  // namespace vex::artgen
