#pragma once
// Small levels drawn as text maps, as samples/make_levels.py draws the sample
// levels: each cell four characters wide,
//
//     +---+---+      "---" above a cell: a wall along its north side
//     |0S |1  |      "|" before a cell: a wall along its west side
//     +---+---+
//
// and inside a cell its floor (0..3, blank is 0), a mark and the mark's
// number: S start, F finish, B box, H1/V1 door 1 across the cell west-east /
// north-south, t1 the trigger of door 1, > < ^ v a stair rising east, west,
// north or south with its kind.

#include <string>

#include "common/DataFiles.h"
#include "level/LevelData.h"

namespace vex::testing {

// The run directory's art, so the headless world finds its pictures and models.
inline DataFiles artFiles() {
  return DataFiles({VEXHOLD_RUN_DIR});
}

// A 5 x 5 map gives a level of size 250, 10 x 10 one of size 500.
LevelData levelFromMap(const std::string& map);

}  // namespace vex::testing
