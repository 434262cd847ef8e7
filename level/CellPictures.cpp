/*
 * Turns a cell code into the relative path of its editor bitmap. The code splits into a floor
 * level (code / 20) and a wall piece (code % 20). A piece without a picture gives one of four
 * plain pictures chosen by level. Any other piece builds its path from its table entry's digit and
 * letter, with the level's colour letter between them. For example, code 48 is level 2 and piece
 * 8, so entry {'2', 'g'} and colour 'o' give "menu/2 muur/2og.bmp".
 */
#include "level/CellPictures.h"

#include <array>

#include "level/LevelData.h"

namespace vex {

namespace {

struct WallPicture {
  char segments;  // number of wall segments: the folder and the first digit
  char letter;    // which picture of that folder
};

// Indexed by wall piece 1..11.
constexpr std::array<WallPicture, 12> kWallPictures{{{'0', ' '},
                                                     {'1', 'a'},
                                                     {'1', 'b'},
                                                     {'1', 'e'},
                                                     {'1', 'f'},
                                                     {'2', 'a'},
                                                     {'2', 'b'},
                                                     {'2', 'c'},
                                                     {'2', 'g'},
                                                     {'3', 'a'},
                                                     {'3', 'b'},
                                                     {'2', 'd'}}};

constexpr std::array<char, 4> kColourLetters{'w', 'g', 'o', 'r'};

}  // namespace

std::string cellPicturePath(int code) {
  // Codes of 80 and up get level 0 but keep their piece, so 85 gives the white picture of piece 5.
  const int level = code >= 0 && code < 80 ? floorLevelOf(code) : 0;
  // A negative code would give a negative remainder and so a negative table index; it is forced to
  // piece 0 instead.
  const int piece = code >= 0 ? wallPieceOf(code) : 0;
  if (piece == 0 || piece > 11) {
    static constexpr std::array<const char*, 4> kPlain{"menu/0.bmp", "menu/0g.bmp", "menu/0o.bmp",
                                                       "menu/0r.bmp"};
    return kPlain[level];
  }
  const WallPicture w = kWallPictures[piece];
  std::string path = "menu/";
  path += w.segments;
  path += " muur/";
  path += w.segments;
  path += kColourLetters[level];
  path += w.letter;
  path += ".bmp";
  return path;
}

}  // namespace vex
