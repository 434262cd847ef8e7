/*
 * Turns a click inside a cell into that cell's new code. clickZoneOf picks the top band, the left
 * band or the interior square from the pointer's position in cell pixels. placeWall and removeWall
 * look up the current code in that zone's table and return what it becomes; a code with no entry
 * stays unchanged. raiseFloor and lowerFloor shift a code by 20.
 */
#include "editor/PaintingRules.h"

#include <array>
#include <utility>

namespace vex {

namespace {

using Rule = std::pair<int, int>;  // code before, code after

// Pairs of (before, after); lookUp takes the first match, and each before-code appears only once
// per table.
constexpr std::array<Rule, 6> kPlaceTop{{{0, 2}, {1, 8}, {3, 11}, {4, 6}, {5, 10}, {7, 9}}};
constexpr std::array<Rule, 6> kPlaceLeft{{{0, 1}, {2, 8}, {3, 5}, {4, 7}, {6, 9}, {11, 10}}};
// The first four add a diagonal; the rest turn an existing one the other way.
constexpr std::array<Rule, 12> kPlaceInterior{
    {{0, 3}, {1, 7}, {2, 11}, {8, 9}, {3, 4}, {4, 3}, {5, 7}, {7, 5}, {6, 11}, {11, 6}, {9, 10}, {10, 9}}};

// Each top and left removal pair reverses a placement pair, for example top 0 to 2 and 2 to 0. The
// interior removal drops a diagonal whichever way it faces: both 9 and 10 become 8.
constexpr std::array<Rule, 6> kRemoveTop{{{2, 0}, {8, 1}, {11, 3}, {6, 4}, {10, 5}, {9, 7}}};
constexpr std::array<Rule, 6> kRemoveLeft{{{1, 0}, {8, 2}, {5, 3}, {7, 4}, {9, 6}, {10, 11}}};
constexpr std::array<Rule, 8> kRemoveInterior{
    {{11, 2}, {10, 8}, {9, 8}, {7, 1}, {6, 2}, {5, 1}, {4, 0}, {3, 0}}};

template <std::size_t N>
int lookUp(const std::array<Rule, N>& rules, int code) {
  for (const Rule& r : rules)
    if (r.first == code) return r.second;
  // An unlisted code is returned as it was, so placing a top wall on a cell that already has code
  // 2 leaves it 2.
  return code;
}

}  // namespace

ClickZone clickZoneOf(int x, int y) {
  // The corner square and the strips at exactly 15 through 17 fall to None, so a click at (10, 10)
  // or (16, 16) changes nothing.
  if (y < 15 && x > 15) return ClickZone::TopBand;
  if (x < 15 && y > 15) return ClickZone::LeftBand;
  if (x > 17 && y > 17) return ClickZone::Interior;
  return ClickZone::None;
}

int placeWall(int code, ClickZone zone) {
  switch (zone) {
    case ClickZone::TopBand:
      return lookUp(kPlaceTop, code);
    case ClickZone::LeftBand:
      return lookUp(kPlaceLeft, code);
    case ClickZone::Interior:
      return lookUp(kPlaceInterior, code);
    case ClickZone::None:
      break;
  }
  return code;
}

int removeWall(int code, ClickZone zone) {
  switch (zone) {
    case ClickZone::TopBand:
      return lookUp(kRemoveTop, code);
    case ClickZone::LeftBand:
      return lookUp(kRemoveLeft, code);
    case ClickZone::Interior:
      return lookUp(kRemoveInterior, code);
    case ClickZone::None:
      break;
  }
  return code;
}

int raiseFloor(int code) {
  // Codes below 60 go up by 20 and higher ones stay put; lowerFloor takes 20 off down to the 0..19
  // range, for example 43, then 23, then 3.
  return code < 60 ? code + 20 : code;
}

int lowerFloor(int code) {
  return code >= 20 ? code - 20 : code;
}

}  // namespace vex
