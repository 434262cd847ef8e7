// A shot is no travelling object: in every firing frame one horizontal
// segment from the player along the heading is tested against every enemy.
// Walls do not stop it and it does not stop at the first enemy it meets.

#include <algorithm>
#include <cmath>

#include "game/GameSession.h"
#include "game/GameplayTables.h"

namespace vex {

namespace {

struct ShotSegment {
  Vec3 from, to;
};

// From the position of the previous frame's movement, at eye height; the
// pitch plays no part.
ShotSegment shotSegment(const PlayerState& player, std::int32_t shotRange) {
  const Vec3 from = player.probeOrigin;
  const double heading = player.heading;
  const double range = shotRange;
  const Vec3 to{static_cast<float>(from.x + std::cos(heading) * range), from.y,
                static_cast<float>(from.z + std::sin(heading) * range)};
  return {from, to};
}

// One enemy's share of a shot. The killing hit scores too; an enemy in its
// death animation is no longer in a vulnerable animation and is not hit.
// Returns true when this hit killed it (health gone).
struct Shot {
  ShotSegment segment;
  tv::HitInfo& hitInfo;
  GameValues& values;  // the score it earns, the damage it does
};

bool shootAt(const Shot& shot, tv::TTVActor2& actor, EnemyKind kind, std::int32_t& health,
             std::int32_t& speed) {
  const EnemyRules& rules = enemyRules(kind);
  if (!actor.ActorHitTest(shot.segment.from, shot.segment.to, shot.hitInfo, 3)) return false;
  const int animation = actor.GetAnimation();
  if (animation != rules.harmfulA && animation != rules.harmfulB) return false;
  if (health > 0) {
    shot.values.score += rules.scorePerHit;
    health -= shot.values.shotDamage;
    actor.SetAnimation(rules.hitAnimation);
    actor.StartAnimation(5.0f);
  }
  if (health > 0) return false;
  actor.SetAnimation(rules.deathAnimation);
  actor.StartAnimation(rules.deathSpeed);
  speed = 0;
  return true;
}

// A dead snake is put on the ground where it died.
void layDown(tv::TTVActor2& snake) {
  float x = 0, y = 0, z = 0;
  snake.GetActorPosition(x, y, z);
  snake.SetActorPosition(x, 3.0f, z);
}

}  // namespace

void GameSession::schieten() {
  const Shot shot{shotSegment(player, values.shotRange), hitInfo, values};
  const int waves = std::clamp(enemies.spawnCount, 0, kMaxWaves);
  for (std::size_t i = 0; i < static_cast<std::size_t>(waves); ++i) {
    if (level.hasZombie && zombieActor[i]) {
      shootAt(shot, *zombieActor[i], EnemyKind::Zombie, enemies.zombieHealth[i], enemies.zombieSpeed[i]);
    }
    if (level.hasSnake && snakeActor[i] &&
        shootAt(shot, *snakeActor[i], EnemyKind::Snake, enemies.snakeHealth[i], enemies.snakeSpeed[i])) {
      layDown(*snakeActor[i]);
    }
  }
  if (level.hasChicken && chickenActor) {
    shootAt(shot, *chickenActor, EnemyKind::Chicken, enemies.chickenHealth, enemies.chickenSpeed);
  }
}

}  // namespace vex
