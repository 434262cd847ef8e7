// The player step: keys and mouse, firing, the weapon switch, turning and
// walking, collision with the level, contact damage, doors and stairs, the end
// of the game, the heads-up display, the weapon model and the camera.
//
// Sums are worked out in double and stored as 32-bit floats, so a position
// is rounded once per assignment whatever the order of the terms.

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "game/FrameDriver.h"
#include "game/GameSession.h"
#include "game/GameplayTables.h"
#include "game/PlayerMotion.h"

namespace vex {

namespace {

// The length of this frame in milliseconds: a replay's recorded time, or the
// engine's measure of the previous frame.
float frameTimeOf(const FrameDriver* driver, const tv::TTVEngine& engine) {
  if (driver != nullptr) {
    if (const auto fed = driver->frameTime()) return *fed;
  }
  return engine.FrameTime();
}

// The cursor is pulled back to the window only while the player is in the
// program; a player who switched away keeps the mouse.
void recentreCursor(CursorControl& cursor, const GameWindowLink& window, bool active) {
  if (!active) return;
  const GameWindowLink::Bounds b = window.WindowBounds();
  cursor.SetCursorPos(b.left + b.width / 2, b.top + b.height / 2);
}

// Escape leaves the game: the editor's grid and the game window close.
void leaveOnEscape(const tv::TTVInputEngine& in, LauncherLink& launcher, GameWindowLink& window) {
  if (!in.IsKeyDown(scan::Escape)) return;
  launcher.CloseEditorGrid();
  window.CloseGameWindow();
}

// Up and Down set the speed and the back-off point a collision returns to;
// Left and Right turn.
void readKeys(const tv::TTVInputEngine& in, PlayerState& p, float dt) {
  if (in.IsKeyDown(scan::Up)) {
    p.forwardSpeed = 0.7f;
    p.backoffZ = static_cast<float>(p.playerPos.z - std::sin(double{p.heading}) * dt * 0.05);
    p.backoffX = static_cast<float>(p.playerPos.x - std::cos(double{p.heading}) * dt * 0.05);
  }
  if (in.IsKeyDown(scan::Down)) {
    p.forwardSpeed = -0.5f;
    p.backoffZ = static_cast<float>(p.playerPos.z + std::sin(double{p.heading}) * dt * 0.05);
    p.backoffX = static_cast<float>(p.playerPos.x + std::cos(double{p.heading}) * dt * 0.05);
  }
  if (in.IsKeyDown(scan::Left)) p.heading = static_cast<float>(p.heading + double{dt} * 0.005);
  if (in.IsKeyDown(scan::Right)) p.heading = static_cast<float>(p.heading - double{dt} * 0.005);
}

// Mouse motion counts only while the program is active (or a replay says
// what was read); buttons and wheel are taken as they come.
void readMouse(tv::TTVInputEngine& in, PlayerState& p, bool takeMotion) {
  p.prevWheelPos = p.wheelPos;
  p.mouseButton1 = false;
  int dx = 0, dy = 0, wheel = p.wheelPos;
  in.ReadMouse(dx, dy, p.mouseButton1, p.mouseButton2, p.mouseButton3, wheel);
  p.mouseDX = takeMotion ? dx : 0;
  p.mouseDY = takeMotion ? dy : 0;
  p.wheelPos = wheel;
}

// The player's sensitivity and inversion; a demo records the motion as
// taken here, so it replays the same whatever the options of the replay.
void applyOptions(MouseScaler& scaler, const PlayerOptions& options, PlayerState& p) {
  const MouseScaler::Motion m = scaler.scale(options, p.mouseDX, p.mouseDY);
  p.mouseDX = m.dx;
  p.mouseDY = m.dy;
}

// What the player step read this frame, as a demo line holds it.
DemoFrame inputOfFrame(const tv::TTVInputEngine& in, const PlayerState& p, float dt) {
  DemoFrame frame;
  frame.frameTime = dt;
  for (int code = 0; code < 256; ++code) {
    if (in.IsKeyDown(code)) frame.keys.set(static_cast<std::size_t>(code));
  }
  frame.mouseDX = p.mouseDX;
  frame.mouseDY = p.mouseDY;
  frame.button1 = p.mouseButton1;
  frame.wheel = p.wheelPos;
  return frame;
}

// Holding the first button fires every frame while there is ammunition;
// `shoot` fires the shot itself.
template <class Shoot>
void fire(GameValues& v, bool buttonHeld, tv::TTVActor2& weapon, Shoot shoot) {
  if (v.ammo > 0) {
    if (buttonHeld) {
      v.ammo -= ammoCost(v.currentWeapon);
      shoot();
      if (weapon.GetAnimation() == 0) {
        weapon.SetAnimation(1);
        weapon.StartAnimation(15.0f);
      }
    } else if (weapon.GetAnimation() != 0) {
      weapon.SetAnimation(0);
      weapon.StartAnimation(1.0f);
    }
  }
  // -150 keeps the empty-magazine animation from starting again next frame.
  if (-100 < v.ammo && v.ammo <= 0) {
    v.ammo = -150;
    weapon.SetAnimation(1);
    weapon.StartAnimation(1.0f);
  }
}

// The wheel steps through the weapons. The row is applied on every wheel
// change, also at the ends of the range.
void switchWeapon(PlayerState& p, GameValues& v, tv::TTVActor2& weapon) {
  if (p.wheelPos == p.prevWheelPos) return;
  if (std::int64_t{p.wheelPos} - p.prevWheelPos > 0) {
    v.currentWeapon = nextWeapon(v.currentWeapon, +1);
    p.prevWheelPos = p.wheelPos;
  }
  if (std::int64_t{p.wheelPos} - p.prevWheelPos < 0) {
    v.currentWeapon = nextWeapon(v.currentWeapon, -1);
    p.prevWheelPos = p.wheelPos;
  }
  if (const auto row = weaponRow(v.currentWeapon)) {
    v.shotDamage = row->shotDamage;
    v.shotRange = row->shotRange;
    weapon.LoadModel(row->model, "geweer", true, true);
  }
}

// The mouse turns and tilts the view; the speed coasts towards zero by 0.1 a
// frame and moves the player along the heading.
void lookAndWalk(PlayerState& p, float dt) {
  p.pitch = static_cast<float>(p.pitch - p.mouseDY / 100.0);
  p.heading = static_cast<float>(p.heading - p.mouseDX / 100.0);
  if (p.pitch > kPitchLimit) p.pitch = kPitchLimit;
  if (p.pitch < -kPitchLimit) p.pitch = -kPitchLimit;

  if (p.forwardSpeed > 0) {
    p.forwardSpeed = static_cast<float>(p.forwardSpeed - 0.1);
    if (p.forwardSpeed < 0) p.forwardSpeed = 0;
  }
  if (p.forwardSpeed < 0) {
    p.forwardSpeed = static_cast<float>(p.forwardSpeed + 0.1);
    if (p.forwardSpeed > 0) p.forwardSpeed = 0;
  }

  p.playerPos.x = static_cast<float>(p.playerPos.x + std::cos(double{p.heading}) * p.forwardSpeed * dt);
  p.playerPos.z = static_cast<float>(p.playerPos.z + std::sin(double{p.heading}) * p.forwardSpeed * dt);
}

void aimCamera(PlayerState& p) {
  p.lookAt.x = static_cast<float>(p.playerPos.x + std::cos(double{p.heading}));
  p.lookAt.y = static_cast<float>(p.playerPos.y + std::tan(double{p.pitch}));
  p.lookAt.z = static_cast<float>(p.playerPos.z + std::sin(double{p.heading}));
}

void placeProbes(PlayerState& p) {
  p.probeOrigin = p.playerPos;
  for (std::size_t k = 0; k < kPlayerProbeOffsets.size(); ++k) {
    const Vec3& d = kPlayerProbeOffsets[k];
    p.probeEnd[k] = {p.probeOrigin.x + d.x, p.probeOrigin.y + d.y, p.probeOrigin.z + d.z};
  }
}

// The first probe that meets the level sends the player back to the back-off
// point of the last Up or Down press.
void collideWithLevel(PlayerState& p, tv::TTVScene& scene, tv::HitInfo& hitInfo, const Vec3& stepStart) {
  bool hit = probesMeetLevelAt(scene, hitInfo, p.probeOrigin);
  if (!hit) hit = stepCrossesLevel(scene, hitInfo, stepStart, p.probeOrigin);
  if (hit) {
    p.playerPos.x = p.backoffX;
    p.playerPos.z = p.backoffZ;
  }
}

// What an enemy's touch reads and changes: the player's probes, the hit
// record, the health and the health bar.
struct PlayerContact {
  const PlayerState& player;
  tv::HitInfo& hitInfo;
  GameValues& values;
  LauncherLink& launcher;
};

bool touches(tv::TTVActor2& actor, const EnemyRules& rules, const PlayerContact& c) {
  for (int k = rules.probeFirst; k <= rules.probeLast; ++k) {
    if (actor.ActorHitTest(c.player.probeOrigin, c.player.probeEnd[static_cast<std::size_t>(k - 1)],
                           c.hitInfo, 3)) {
      return true;
    }
  }
  return false;
}

// The bar shows the health before the hit, so it lags one hit behind.
void hurt(const PlayerContact& c, int damage) {
  c.launcher.SetHealthBarWidth(healthBarWidth(c.values.health));
  c.values.health -= damage;
}

void contactWith(tv::TTVActor2& actor, const EnemyRules& rules, const PlayerContact& c) {
  if (!touches(actor, rules, c)) return;
  const int animation = actor.GetAnimation();
  if (animation == rules.harmfulA || animation == rules.harmfulB) hurt(c, rules.contactDamage);
}

using ActorSlots = std::span<const std::unique_ptr<tv::TTVActor2>>;

// Enemies of every wave so far hurt the player they touch while walking or
// attacking; a dead snake and the chicken's death are halted where they lie.
void enemyContact(const LevelData& level, int spawnCount, ActorSlots zombies, ActorSlots snakes,
                  tv::TTVActor2* chicken, const PlayerContact& contact) {
  const int waves = std::min(spawnCount, kMaxWaves);
  if (waves <= 0) return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(waves); ++i) {
    if (level.hasZombie && zombies[i]) contactWith(*zombies[i], enemyRules(EnemyKind::Zombie), contact);
    if (level.hasSnake && snakes[i]) {
      tv::TTVActor2& snake = *snakes[i];
      contactWith(snake, enemyRules(EnemyKind::Snake), contact);
      if (snake.GetAnimationFrame() > 183.0f) snake.HaltAnimation();
    }
  }
  if (level.hasChicken && chicken != nullptr) {
    contactWith(*chicken, enemyRules(EnemyKind::Chicken), contact);
    const float frame = chicken->GetAnimationFrame();
    if (80.0f < frame && frame < 81.0f) chicken->HaltAnimation();
  }
}

void showLoss(LauncherLink& launcher, CursorControl& cursor) {
  launcher.LoadEndPicture("textures/game-over.jpg");
  cursor.ShowCursor(true);
  launcher.SetScoreRed();
}

void showWin(LauncherLink& launcher, CursorControl& cursor) {
  cursor.ShowCursor(true);
  launcher.LoadEndPicture("textures/win.jpg");
  launcher.PlayMusic("geluid/win.mp3");
}

// The bars, the score, the weapon held before the eye and the camera.
void showFrame(LauncherLink& launcher, const GameValues& v, const PlayerState& p, tv::TTVActor2& weapon,
               tv::TTVCamera& camera) {
  launcher.SetAmmoBarWidth(ammoBarWidth(v.ammo));
  launcher.SetScoreText(std::to_string(v.score));
  weapon.SetActorPosition(p.playerPos.x, p.playerPos.y, p.playerPos.z);
  weapon.SetActorRotation(0, static_cast<float>(-double{p.heading} - 91), 0);
  camera.SetCamera(p.playerPos.x, p.playerPos.y, p.playerPos.z, p.lookAt.x, p.lookAt.y, p.lookAt.z);
}

}  // namespace

// A game lost and won in the same frame ends won: the win picture and music
// come last, the red score stays.
void GameSession::endOfGame() {
  if (values.health < 1) {
    showLoss(launcher, cursor);
    InstallIdle(IdleHandler::EndScreen);
    SetOutcome(Outcome::Lost);
  }
  if (atFinish(level.finishPos.x, level.finishPos.z, player.playerPos.x, player.playerPos.z)) {
    showWin(launcher, cursor);
    InstallIdle(IdleHandler::EndScreen);
    SetOutcome(Outcome::Won);
  }
}

void GameSession::Input() {
  const bool active = window.ProgramIsActive();
  const float dt = frameTimeOf(frameDriver, *engine);
  recentreCursor(cursor, window, active);
  leaveOnEscape(*inputEngine, launcher, window);
  readKeys(*inputEngine, player, dt);
  const bool replayed = frameDriver != nullptr && frameDriver->feedsInput();
  readMouse(*inputEngine, player, active || replayed);
  if (!replayed) applyOptions(mouseScaler, options, player);
  if (frameDriver != nullptr) frameDriver->inputRead(*this, inputOfFrame(*inputEngine, player, dt));
  inputEngine->FramePolled();
  fire(values, player.mouseButton1, *weaponActor, [this] { schieten(); });
  switchWeapon(player, values, *weaponActor);
  const Vec3 stepStart = player.playerPos;
  lookAndWalk(player, dt);
  aimCamera(player);
  placeProbes(player);
  collideWithLevel(player, *scene, hitInfo, stepStart);
  enemyContact(level, enemies.spawnCount, zombieActor, snakeActor, chickenActor.get(),
               PlayerContact{player, hitInfo, values, launcher});
  doorsAndStairs();
  endOfGame();
  showFrame(launcher, values, player, *weaponActor, *camera);
  if (frameDriver != nullptr) frameDriver->inputDone(*this);
}

}  // namespace vex
