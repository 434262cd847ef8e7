#pragma once
// The fixed tables of play: the player's contact probes, the weapons, the
// enemies' walking directions and wall probes, what enemies do on contact and
// when shot, and the eye-height bands of the stairs. Pure data and pure
// functions, so they are tested without an engine.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "common/ScanCodes.h"
#include "common/Vec3.h"

namespace vex {

// --- the player ---------------------------------------------------------------

// End points of the eleven contact probes, as offsets from the eye.
// Probe k of the game is index k-1.
inline constexpr std::array<Vec3, 11> kPlayerProbeOffsets{{
    {+10, -20, -10},
    {-10, +20, -10},
    {-10, -20, -10},
    {+10, -35, +10},
    {-10, -35, -10},
    {-10, -35, +10},
    {+10, -35, -10},
    {+10, -35, 0},
    {-10, -35, 0},
    {0, -35, -10},
    {0, -35, +10},
}};

inline constexpr float kPitchLimit = 1.3f;

// --- weapons ----------------------------------------------------------------------

struct WeaponRow {
  std::string_view model;  // loaded into the weapon actor under the name "geweer"
  int shotDamage;
  int shotRange;
  int ammoPerShot;  // taken in every frame the weapon fires
};

// Row of weapon 1, 2 or 3; nothing for any other number.
std::optional<WeaponRow> weaponRow(int currentWeapon);

// Ammunition one firing frame of the weapon costs; 0 for an unknown weapon.
int ammoCost(int currentWeapon);

// The wheel rule: one notch up or down moves the weapon by one within 1..3.
int nextWeapon(int currentWeapon, int wheelChange);

// --- enemies ------------------------------------------------------------------------

enum class EnemyKind { Zombie, Snake, Chicken };

// One of the four axis directions an enemy walks in.
struct DirectionRow {
  int dx, dz;       // unit step: the enemy moves speed * (dx, dz) a frame
  float rotationY;  // passed to the model as its rotation about y
};
inline constexpr int kWallStepBack = 40;
// Row of direction 0..3; any other value behaves as no direction at all.
std::optional<DirectionRow> directionRow(int direction);

// The seven wall probes an enemy sends from (x, 85, z): end offsets.
inline constexpr float kEnemyProbeHeight = 85.0f;
inline constexpr std::array<Vec3, 7> kEnemyProbeOffsets{{
    {+4, 1, +4},
    {+4, 1, -4},
    {-4, 1, -4},
    {-4, 1, +4},
    {+4, 0, 0},
    {0, 0, -5},
    {-4, 0, -5},
}};

// Everything that differs between the kinds in contact, shooting and walking.
struct EnemyRules {
  int probeFirst, probeLast;  // player probes (1..11) that meet it
  int harmfulA, harmfulB;     // animations in which it hurts and can be hit
  int contactDamage;          // player health lost per frame of contact
  int scorePerHit;            // score per hit frame
  int hitAnimation;           // started at 5.0 after a hit
  int deathAnimation;         // started when its health is gone
  float deathSpeed;           // speed of the death animation
  float placeHeight;          // y at which modelupdate places it
  std::optional<float> halt;  // modelupdate halts its animation past this key frame
};
const EnemyRules& enemyRules(EnemyKind kind);

inline constexpr std::int32_t kSpawnRoll = 5000;
inline constexpr std::int32_t kSpawnHit = 60;
inline constexpr int kMaxWaves = 3;

// --- stairs -------------------------------------------------------------------------

// Eye height of a player at (x, z) on the stair with this code whose cell has
// its north-west corner at (sx, sz); nothing outside the stair's strip and band
// or for a code outside the table. All bounds are strict.
std::optional<float> stairEyeHeight(int code, float sx, float sz, float x, float z);

// The trigger cell with north-west corner (tx, tz) holds (x, z), strict bounds.
bool onTrigger(float tx, float tz, float x, float z);

// The finish square: strictly within 80 of the finish along x and z.
bool atFinish(float fx, float fz, float x, float z);

// --- heads-up display -----------------------------------------------------------------

int healthBarWidth(int health);  // health div 4, truncating toward zero
int ammoBarWidth(int ammo);      // ammo div 214, never below 0

}  // namespace vex
