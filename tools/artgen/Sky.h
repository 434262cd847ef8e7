#pragma once
// The sky box, made by sampling one sky (a function of the view direction) for
// each cube face, so faces agree exactly where they meet.
//
// Axes: x east, y up, z north. Every face is drawn as seen from inside the cube.
// A face pixel (i, j), i to the right and j down, 0..N-1, looks along
// faceDirection(face, u, v) with u = -1 + 2i/(N-1) and v = -1 + 2j/(N-1): the
// outermost pixel rows and columns lie exactly on the cube's edges, so two faces
// hold the same colours along their shared edge.
//
//   Front  (deel3.jpg)      looks +z (north): right edge = east,  dir (u, -v, 1)
//   Right  (deel2.jpg)      looks +x (east):  right edge = south, dir (1, -v, -u)
//   Back   (deel1.jpg)      looks -z (south): right edge = west,  dir (-u, -v, -1)
//   Left   (deel4.jpg)      looks -x (west):  right edge = north, dir (-1, -v, u)
//   Top    (top.jpg)        looks +y: bottom row meets Front's top row, left
//                           column Left's top row, top row Back's top row (reversed),
//                           right column Right's top row (reversed); dir (u, 1, v)
//   Bottom (zandbodem.jpg)  looks -y: top row meets Front's bottom row, left column
//                           Left's bottom row (reversed), bottom row Back's bottom
//                           row (reversed), right column Right's bottom row; dir (u, -1, -v)
//
// The four side faces join in a ring: Front's right column is Right's left column,
// Right's right column is Back's left column, Back -> Left, Left -> Front. This is
// the usual unfolded cross: Top sits above Front and Bottom below it, both upright.

#include <array>
#include <string>

#include <QImage>

#include "tools/artgen/Raster.h"

namespace vex::artgen {

class ArtSink;

enum class SkyFace { Front, Right, Back, Left, Top, Bottom };

inline constexpr int kSkyFaceSide = 512;

struct Direction {
  double x = 0, y = 0, z = 0;
};

// The (unnormalised) direction of face coordinates u (right) and v (down), each in [-1, 1].
Direction faceDirection(SkyFace face, double u, double v);

// Colour of the sky, or of the far ground below the horizon, seen along d.
Rgb skyColour(Direction d);

QImage skyFace(SkyFace face, int side);

// File name below textures/umpanorama/ of a face.
std::string skyFaceFile(SkyFace face);

inline constexpr std::array<SkyFace, 6> kSkyFaces = {SkyFace::Front, SkyFace::Right, SkyFace::Back,
                                                     SkyFace::Left,  SkyFace::Top,   SkyFace::Bottom};

void writeSky(ArtSink& sink);

}  // namespace vex::artgen
