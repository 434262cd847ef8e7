#include "game/StairFaces.h"

namespace vex {

namespace {

// Climbing north or south, the face spans the cell's width and runs along z;
// climbing west or east it spans the cell's depth and runs along x. Each row
// gives the two edges' offsets along the run and their heights.
struct StairRow {
  std::int32_t code;
  float near, nearHeight;  // edge p1-p2: offset from the cell's north or west edge
  float far, farHeight;    // edge p3-p4
};

constexpr StairRow kStairRows[] = {
    // north: offsets are how far south of Z (negative: north of it)
    {1, 0, 30, 30, 0},
    {2, 0, 60, 30, 30},
    {3, 0, 80, 30, 60},
    {4, 0, 60, 60, 0},
    {5, 0, 80, 60, 30},
    {6, 0, 80, 100, 0},
    // south
    {11, 60, 0, 100, 30},
    {12, 60, 30, 100, 60},
    {13, 60, 60, 100, 80},
    {14, -30, 0, 100, 60},
    {15, -30, 30, 100, 80},
    {16, 0, 0, 100, 80},
    // west: offsets are how far east of X
    {21, 0, 30, 30, 0},
    {22, 0, 60, 30, 30},
    {23, 0, 80, 30, 60},
    {24, 0, 60, 60, 0},
    {25, 0, 80, 60, 30},
    {26, 0, 80, 100, 0},
    // east
    {31, 60, 0, 100, 30},
    {32, 60, 30, 100, 60},
    {33, 60, 60, 100, 80},
    {34, 30, 0, 100, 60},
    {35, 30, 30, 100, 80},
    {36, 0, 0, 100, 80},
};

}  // namespace

std::optional<std::array<Vec3, 4>> stairFace(std::int32_t code, float X, float Z) {
  for (const StairRow& row : kStairRows) {
    if (row.code != code) continue;
    if (code < 20) {
      return std::array<Vec3, 4>{
          Vec3{X, row.nearHeight, Z - row.near}, Vec3{X + 100, row.nearHeight, Z - row.near},
          Vec3{X, row.farHeight, Z - row.far}, Vec3{X + 100, row.farHeight, Z - row.far}};
    }
    return std::array<Vec3, 4>{
        Vec3{X + row.near, row.nearHeight, Z}, Vec3{X + row.near, row.nearHeight, Z - 100},
        Vec3{X + row.far, row.farHeight, Z}, Vec3{X + row.far, row.farHeight, Z - 100}};
  }
  return std::nullopt;
}

}  // namespace vex
