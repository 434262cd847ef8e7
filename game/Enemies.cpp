// The enemy step: every enemy walks straight along one axis at its speed,
// steps back from walls and draws a new direction, is placed at its kind's
// height, and now and then a new wave spawns. Enemies do not chase the player.

#include "game/FrameDriver.h"
#include "game/GameSession.h"
#include "game/GameplayTables.h"

namespace vex {

namespace {

bool touchesWall(GameSession& s, const Vec3& p) {
  const Vec3 from{p.x, kEnemyProbeHeight, p.z};
  for (const Vec3& d : kEnemyProbeOffsets) {
    const Vec3 to{p.x + d.x, kEnemyProbeHeight + d.y, p.z + d.z};
    if (s.scene->SceneHitTest(from, to, s.hitInfo, 1, 3, false)) return true;
  }
  return false;
}

// The walk step of one enemy. The model itself is moved only by the placing
// step; unspawned slots walk too, from wherever their actor stands.
void walk(GameSession& s, tv::TTVActor2& actor, Vec3& pos, std::int32_t& dir, std::int32_t speed,
          std::optional<float> halt) {
  actor.GetActorPosition(pos.x, pos.y, pos.z);
  if (touchesWall(s, pos)) {
    if (const auto back = directionRow(dir)) {
      pos.x = static_cast<float>(pos.x - static_cast<double>(back->dx) * kWallStepBack);
      pos.z = static_cast<float>(pos.z - static_cast<double>(back->dz) * kWallStepBack);
    }
    dir = s.random.Random(4);
  }
  if (const auto step = directionRow(dir)) {
    actor.SetActorRotation(0, step->rotationY, 0);
    pos.x = static_cast<float>(pos.x + static_cast<double>(step->dx) * speed);
    pos.z = static_cast<float>(pos.z + static_cast<double>(step->dz) * speed);
  }
  if (halt && actor.GetAnimationFrame() > *halt) actor.HaltAnimation();
}

void walkAll(GameSession& s) {
  EnemyState& e = s.enemies;
  const LevelData& level = s.level;
  for (std::size_t i = 0; i < 3 && level.hasZombie; ++i) {
    if (s.zombieActor[i]) {
      walk(s, *s.zombieActor[i], e.zombiePos[i], e.zombieDir[i], e.zombieSpeed[i],
           enemyRules(EnemyKind::Zombie).halt);
    }
  }
  for (std::size_t i = 0; i < 3 && level.hasSnake; ++i) {
    if (s.snakeActor[i]) {
      walk(s, *s.snakeActor[i], e.snakePos[i], e.snakeDir[i], e.snakeSpeed[i],
           enemyRules(EnemyKind::Snake).halt);
    }
  }
  if (level.hasChicken && s.chickenActor) {
    walk(s, *s.chickenActor, e.chickenPos, e.chickenDir, e.chickenSpeed, std::nullopt);
  }
}

// A dead snake (animation 5) stays where its death put it, on the ground; a
// chicken in animation 3 is not placed either.
void placeAll(GameSession& s) {
  const EnemyState& e = s.enemies;
  const LevelData& level = s.level;
  for (std::size_t i = 0; i < 3; ++i) {
    if (level.hasSnake && s.snakeActor[i] && s.snakeActor[i]->GetAnimation() != 5) {
      s.snakeActor[i]->SetActorPosition(e.snakePos[i].x, enemyRules(EnemyKind::Snake).placeHeight,
                                        e.snakePos[i].z);
    }
    if (level.hasZombie && s.zombieActor[i]) {
      s.zombieActor[i]->SetActorPosition(e.zombiePos[i].x, enemyRules(EnemyKind::Zombie).placeHeight,
                                         e.zombiePos[i].z);
    }
  }
  if (level.hasChicken && s.chickenActor && s.chickenActor->GetAnimation() != 3) {
    s.chickenActor->SetActorPosition(e.chickenPos.x, enemyRules(EnemyKind::Chicken).placeHeight,
                                     e.chickenPos.z);
  }
}

// One draw a frame; a wave comes when it gives 60, at most three waves.
void spawnRoll(GameSession& s) {
  const std::int32_t r = s.random.Random(kSpawnRoll);
  if (r == kSpawnHit && s.enemies.spawnCount != kMaxWaves) {
    s.enemies.spawnCount += 1;
    s.Models();
  }
}

}  // namespace

void GameSession::modelupdate() {
  // The enemy step opens every frame; a replay sets the frame's time and input here.
  if (frameDriver != nullptr) frameDriver->frameStarts(*this);
  walkAll(*this);
  placeAll(*this);
  spawnRoll(*this);
}

}  // namespace vex
