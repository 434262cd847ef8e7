/*
 * Builds a LevelData from a text map drawn as described in MapLevels.h, starting from the start
 * values and filling in the grid codes and the positions of the start, finish, boxes, stairs,
 * doors and triggers. The number of cells per side is read from the first line's width, and the
 * play-area size is chosen from that. Each cell is read from two text lines: the border line above
 * it, for a north wall, and the body line, for a west wall and the three characters inside the
 * cell. Walls on the outer border are not written into the grid codes.
 */
#include "MapLevels.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <vector>

namespace vex::testing {

LevelData levelFromMap(const std::string& map) {
  std::vector<std::string> lines;
  std::istringstream in(map);
  for (std::string line; std::getline(in, line);) {
    // Blank lines are dropped, so the newline that opens a raw string map does not count as a row.
    if (!line.empty()) lines.push_back(line);
  }
  LevelData level;
  resetToStartValues(level);
  // Four characters per cell plus the closing corner: a 21-character border line gives (21 - 1) /
  // 4 = 5 cells.
  const int side = static_cast<int>((lines.at(0).size() - 1) / 4);
  // Border lines and body lines alternate and close with a border, so 5 cells need 11 lines.
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(2 * side + 1)) << "map rows";
  // Any side other than 5 or 10 is given size 1000.
  level.levelSize = side == 5 ? 250.0f : side == 10 ? 500.0f : 1000.0f;
  const float L = level.levelSize;
  int stairs = 0, boxes = 0;
  for (int r = 0; r < side; ++r) {
    const std::string& top = lines.at(static_cast<std::size_t>(2 * r));
    const std::string& body = lines.at(static_cast<std::size_t>(2 * r + 1));
    EXPECT_EQ(body.size(), static_cast<std::size_t>(4 * side + 1)) << "row " << r << ": " << body;
    for (int c = 0; c < side; ++c) {
      const auto at = static_cast<std::size_t>(4 * c);
      // Row 0 and column 0 are skipped because their north and west sides are the outer border.
      const bool north = r > 0 && top.substr(at + 1, 3) == "---";
      const bool west = c > 0 && body.at(at) == '|';
      const std::string inside = body.substr(at + 1, 3);
      // A blank floor character gives 0.
      const int floor = std::isdigit(static_cast<unsigned char>(inside[0])) ? inside[0] - '0' : 0;
      // A cell with walls on both its west and north sides gets piece 8, not the sum of 1 and 2.
      const int piece = west && north ? 8 : west ? 1 : north ? 2 : 0;
      level.grid[static_cast<std::size_t>(cellIndex(r, c))] = cellCode(floor, piece);
      const Vec3 corner = cellNorthWest(r, c, L);
      const Vec3 centre = cellCentre(r, c, L);
      const char mark = inside[1];
      const int number = std::isdigit(static_cast<unsigned char>(inside[2])) ? inside[2] - '0' : 0;
      const std::map<char, int> stairDirections{{'^', 0}, {'v', 1}, {'<', 2}, {'>', 3}};
      if (mark == 'S') level.startPos = {centre.x, 0, centre.z};
      if (mark == 'F') level.finishPos = {centre.x, 0, centre.z};
      // Boxes, stairs, doors and triggers are placed at the cell's north-west corner; the start
      // and finish are placed at its centre.
      if (mark == 'B') level.boxPos[static_cast<std::size_t>(boxes++)] = {corner.x, 0, corner.z};
      if (stairDirections.count(mark) != 0) {
        const auto s = static_cast<std::size_t>(stairs++);
        level.stairX[s] = corner.x;
        level.stairZ[s] = corner.z;
        level.stairCode[s] = stairCode(stairDirections.at(mark), number);
      }
      if (mark == 'H' || mark == 'V') {
        // Door numbers begin at 1, so "V1" fills slot 0.
        const auto d = static_cast<std::size_t>(number - 1);
        level.doorPos[d] = {corner.x, 0, corner.z};
        // H (across west-east) is stored as direction 1 and V as 2.
        level.doorDir[d] = mark == 'H' ? 1 : 2;
      }
      // The trigger takes the same slot as its door, so t1 goes with H1 or V1.
      if (mark == 't') level.triggerPos[static_cast<std::size_t>(number - 1)] = {corner.x, 0, corner.z};
    }
  }
  return level;
}

}  // namespace vex::testing
