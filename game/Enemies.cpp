// The enemy step: every enemy walks straight along one axis at its speed,
// steps back from walls and draws a new direction, is placed at its kind's
// height, and now and then a new wave spawns. Enemies do not chase the player.

#include "game/FrameDriver.h"
#include "game/GameSession.h"
#include "game/GameplayTables.h"

namespace vex {

namespace {

// What a walking enemy meets: the level's walls through the scene test, and
// the game's random draws for a new direction.
struct EnemyWorld {
  tv::TTVScene& scene;
  tv::HitInfo& hitInfo;
  RandomGenerator& random;
};

bool touchesWall(const EnemyWorld& world, const Vec3& p) {
  const Vec3 from{p.x, kEnemyProbeHeight, p.z};
  for (const Vec3& d : kEnemyProbeOffsets) {
    const Vec3 to{p.x + d.x, kEnemyProbeHeight + d.y, p.z + d.z};
    if (world.scene.SceneHitTest(from, to, world.hitInfo, 1, 3, false)) return true;
  }
  return false;
}

// The walk step of one enemy. The model itself is moved only by the placing
// step; unspawned slots walk too, from wherever their actor stands.
void walk(const EnemyWorld& world, tv::TTVActor2& actor, Vec3& pos, std::int32_t& dir, std::int32_t speed,
          std::optional<float> halt) {
  actor.GetActorPosition(pos.x, pos.y, pos.z);
  if (touchesWall(world, pos)) {
    if (const auto back = directionRow(dir)) {
      pos.x = static_cast<float>(pos.x - static_cast<double>(back->dx) * kWallStepBack);
      pos.z = static_cast<float>(pos.z - static_cast<double>(back->dz) * kWallStepBack);
    }
    dir = world.random.Random(4);
  }
  if (const auto step = directionRow(dir)) {
    actor.SetActorRotation(0, step->rotationY, 0);
    pos.x = static_cast<float>(pos.x + static_cast<double>(step->dx) * speed);
    pos.z = static_cast<float>(pos.z + static_cast<double>(step->dz) * speed);
  }
  if (halt && actor.GetAnimationFrame() > *halt) actor.HaltAnimation();
}

// An enemy's model at its kind's height over its walked position.
void place(tv::TTVActor2& actor, const Vec3& pos, EnemyKind kind) {
  actor.SetActorPosition(pos.x, enemyRules(kind).placeHeight, pos.z);
}

// One draw a frame; a wave comes when it gives 60, at most three waves.
bool newWave(RandomGenerator& random, const EnemyState& enemies) {
  const std::int32_t r = random.Random(kSpawnRoll);
  return r == kSpawnHit && enemies.spawnCount != kMaxWaves;
}

}  // namespace

void GameSession::modelupdate() {
  // The enemy step opens every frame; a replay sets the frame's time and input here.
  if (frameDriver != nullptr) frameDriver->frameStarts(*this);
  walkAll();
  placeAll();
  if (newWave(random, enemies)) {
    enemies.spawnCount += 1;
    Models();
  }
}

void GameSession::walkAll() {
  const EnemyWorld world{*scene, hitInfo, random};
  EnemyState& e = enemies;
  for (std::size_t i = 0; i < 3 && level.hasZombie; ++i) {
    if (zombieActor[i])
      walk(world, *zombieActor[i], e.zombiePos[i], e.zombieDir[i], e.zombieSpeed[i],
           enemyRules(EnemyKind::Zombie).halt);
  }
  for (std::size_t i = 0; i < 3 && level.hasSnake; ++i) {
    if (snakeActor[i])
      walk(world, *snakeActor[i], e.snakePos[i], e.snakeDir[i], e.snakeSpeed[i],
           enemyRules(EnemyKind::Snake).halt);
  }
  if (level.hasChicken && chickenActor)
    walk(world, *chickenActor, e.chickenPos, e.chickenDir, e.chickenSpeed, std::nullopt);
}

// A dead snake (animation 5) stays where its death put it, on the ground; a
// chicken in animation 3 is not placed either.
void GameSession::placeAll() {
  const EnemyState& e = enemies;
  for (std::size_t i = 0; i < 3; ++i) {
    if (level.hasSnake && snakeActor[i] && snakeActor[i]->GetAnimation() != 5)
      place(*snakeActor[i], e.snakePos[i], EnemyKind::Snake);
    if (level.hasZombie && zombieActor[i]) place(*zombieActor[i], e.zombiePos[i], EnemyKind::Zombie);
  }
  if (level.hasChicken && chickenActor && chickenActor->GetAnimation() != 3)
    place(*chickenActor, e.chickenPos, EnemyKind::Chicken);
}

}  // namespace vex
