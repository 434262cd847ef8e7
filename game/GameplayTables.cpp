#include "game/GameplayTables.h"

#include <algorithm>

namespace vex {

namespace {

constexpr std::array<WeaponRow, 3> kWeapons{{
    {"geweer\\chain\\tris.md2", 50, 250, 150},
    {"geweer\\shotg\\tris.md2", 100, 100, 500},
    {"geweer\\blast\\tris.md2", 250, 300, 100},
}};

constexpr std::array<DirectionRow, 4> kDirections{{
    {+1, 0, 3.0f},
    {0, +1, 1.0f},
    {-1, 0, 0.0f},
    {0, -1, 5.0f},
}};

// One stair's band: the coordinate it rises along, the band's open interval
// relative to the cell corner, and the eye height as a linear function of
// the position relative to that corner.
enum class Axis { X, Z };
struct StairBand {
  int code;
  Axis axis;
  float low, high;  // band: corner + low < coordinate < corner + high
  float sign;       // +1: height grows with the coordinate, -1: it falls
  float offset;     // height = sign * (coordinate - corner) + offset
};

constexpr std::array<StairBand, 24> kStairBands{{
    {1, Axis::Z, -70, -35, +1, 105},  {2, Axis::Z, -75, -30, +1, 140},  {3, Axis::Z, -70, -50, +1, 170},
    {4, Axis::Z, -140, -75, +1, 175}, {5, Axis::Z, -140, -80, +1, 205}, {6, Axis::Z, -140, -55, +1, 175},
    {11, Axis::Z, -70, -35, -1, 5},   {12, Axis::Z, -70, -35, -1, 35},  {13, Axis::Z, -70, -50, -1, 55},
    {14, Axis::Z, -30, 35, -1, 75},   {15, Axis::Z, -20, 30, -1, 100},  {16, Axis::Z, -50, 35, -1, 75},
    {21, Axis::X, 20, 55, -1, 105},   {22, Axis::X, 20, 55, -1, 130},   {23, Axis::X, 30, 50, -1, 155},
    {24, Axis::X, 75, 135, -1, 175},  {25, Axis::X, 85, 135, -1, 205},  {26, Axis::X, 50, 135, -1, 175},
    {31, Axis::X, 45, 80, +1, 5},     {32, Axis::X, 45, 80, +1, 35},    {33, Axis::X, 50, 70, +1, 55},
    {34, Axis::X, -35, 25, +1, 75},   {35, Axis::X, -35, 25, +1, 100},  {36, Axis::X, -35, 50, +1, 75},
}};

const EnemyRules kZombie{1, 5, 1, 3, 15, 3741, 3, 15, 5.0f, 23.0f, 183.0f};
const EnemyRules kSnake{2, 6, 3, 4, 5, 1575, 4, 5, 5.0f, 28.0f, 145.0f};
const EnemyRules kChicken{2, 6, 2, 4, 5, 37241, 2, 1, 10.0f, -3.0f, std::nullopt};

}  // namespace

std::optional<WeaponRow> weaponRow(int currentWeapon) {
  if (currentWeapon < 1 || currentWeapon > 3) return std::nullopt;
  return kWeapons[static_cast<std::size_t>(currentWeapon - 1)];
}

int ammoCost(int currentWeapon) {
  const auto row = weaponRow(currentWeapon);
  return row ? row->ammoPerShot : 0;
}

int nextWeapon(int currentWeapon, int wheelChange) {
  if (wheelChange > 0) return std::min(currentWeapon + 1, 3);
  if (wheelChange < 0) return std::max(currentWeapon - 1, 1);
  return currentWeapon;
}

std::optional<DirectionRow> directionRow(int direction) {
  if (direction < 0 || direction > 3) return std::nullopt;
  return kDirections[static_cast<std::size_t>(direction)];
}

const EnemyRules& enemyRules(EnemyKind kind) {
  switch (kind) {
    case EnemyKind::Zombie:
      return kZombie;
    case EnemyKind::Snake:
      return kSnake;
    case EnemyKind::Chicken:
      break;
  }
  return kChicken;
}

// The bounds are compared in double: a float corner plus a whole offset is
// exact there, so a player standing exactly on a bound is never inside.
std::optional<float> stairEyeHeight(int code, float sx, float sz, float x, float z) {
  const auto band = std::find_if(kStairBands.begin(), kStairBands.end(),
                                 [code](const StairBand& b) { return b.code == code; });
  if (band == kStairBands.end()) return std::nullopt;
  const double px = x, pz = z, cx = sx, cz = sz;
  double along = 0, corner = 0;
  if (band->axis == Axis::Z) {
    if (!(cx < px && px < cx + 100)) return std::nullopt;
    along = pz;
    corner = cz;
  } else {
    if (!(cz - 100 < pz && pz < cz)) return std::nullopt;
    along = px;
    corner = cx;
  }
  if (!(corner + band->low < along && along < corner + band->high)) return std::nullopt;
  return static_cast<float>(band->sign * (along - corner) + band->offset);
}

bool onTrigger(float tx, float tz, float x, float z) {
  const double px = x, pz = z;
  return tx < px && px < double{tx} + 100 && double{tz} - 100 < pz && pz < tz;
}

bool atFinish(float fx, float fz, float x, float z) {
  const double px = x, pz = z;
  return double{fx} - 80 < px && px < double{fx} + 80 && double{fz} - 80 < pz && pz < double{fz} + 80;
}

int healthBarWidth(int health) {
  return health / 4;
}

int ammoBarWidth(int ammo) {
  return std::max(ammo / 214, 0);
}

}  // namespace vex
