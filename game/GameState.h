#pragma once
// The game's values, the player's state and the enemy state, with the start
// values the game window gives them when it is created.

#include <array>
#include <cstdint>

#include "common/Vec3.h"

namespace vex {

struct GameValues {
  std::int32_t health = 932;
  std::int32_t ammo = 50000;
  std::int32_t score = 0;
  std::int32_t currentWeapon = 3;
  std::int32_t shotDamage = 15;
  std::int32_t shotRange = 250;
  bool endShown = false;
};

struct PlayerState {
  Vec3 playerPos;
  Vec3 lookAt;
  float pitch = 0;
  float heading = 0;
  float forwardSpeed = 0;
  float backoffX = 0;
  float backoffZ = 0;
  Vec3 probeOrigin;
  std::array<Vec3, 11> probeEnd{};  // probes 1..11 at index 0..10
  std::int32_t mouseDX = 0;
  std::int32_t mouseDY = 0;
  bool mouseButton1 = false;
  bool mouseButton2 = false;
  bool mouseButton3 = false;
  std::int32_t wheelPos = 0;
  std::int32_t prevWheelPos = 0;
};

// Enemy slots 1..3 are index 0..2 here.
struct EnemyState {
  std::array<Vec3, 3> zombiePos{};
  std::array<Vec3, 3> snakePos{};
  Vec3 chickenPos;
  std::array<std::int32_t, 3> zombieDir{0, 0, 0};
  std::array<std::int32_t, 3> snakeDir{1, 1, 1};
  std::int32_t chickenDir = 0;
  std::array<std::int32_t, 3> zombieSpeed{5, 5, 5};
  std::array<std::int32_t, 3> snakeSpeed{5, 5, 5};
  std::int32_t chickenSpeed = 3;
  std::array<std::int32_t, 3> zombieHealth{800, 800, 800};
  std::array<std::int32_t, 3> snakeHealth{500, 500, 500};
  std::int32_t chickenHealth = 1600;
  std::int32_t spawnCount = 0;
};

// The program's one random generator: a 32-bit linear congruential generator
// seeded with 0, so every run draws the same sequence.
class RandomGenerator {
 public:
  // 0 <= r < n
  std::int32_t Random(std::int32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >>
                                     32);
  }
  std::uint32_t seed() const { return seed_; }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace vex
