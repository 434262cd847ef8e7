/*
 * Turns a cell code into the picture path the editor should show: code / 20 picks the floor colour
 * and code % 20 the wall piece.
 */
#pragma once
// The picture names of the level model, written out for the tests.

#include <string>

namespace vex::test {

inline std::string expectedCellPicture(int code) {
  static const char* const kWhite[12]{"menu/0.bmp",          "menu/1 muur/1wa.bmp", "menu/1 muur/1wb.bmp",
                                      "menu/1 muur/1we.bmp", "menu/1 muur/1wf.bmp", "menu/2 muur/2wa.bmp",
                                      "menu/2 muur/2wb.bmp", "menu/2 muur/2wc.bmp", "menu/2 muur/2wg.bmp",
                                      "menu/3 muur/3wa.bmp", "menu/3 muur/3wb.bmp", "menu/2 muur/2wd.bmp"};
  static const char* const kPlain[4]{"menu/0.bmp", "menu/0g.bmp", "menu/0o.bmp", "menu/0r.bmp"};
  const int floor = code / 20;
  const int piece = code % 20;
  if (piece == 0) return kPlain[floor];
  std::string path = kWhite[piece];
  // Index 13 holds the colour letter in each wall path; code 42 gives floor 2 and piece 2, so
  // menu/1 muur/1ob.bmp.
  path[13] = "wgor"[floor];
  return path;
}

}  // namespace vex::test
