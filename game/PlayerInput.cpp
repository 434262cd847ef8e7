// The player step: keys and mouse, firing, the weapon switch, turning and
// walking, collision with the level, contact damage, doors and stairs, the end
// of the game, the heads-up display, the weapon model and the camera.
//
// Sums are worked out in double and stored as 32-bit floats, so a position
// is rounded once per assignment whatever the order of the terms.

#include <algorithm>
#include <cmath>
#include <string>

#include "game/FrameDriver.h"
#include "game/GameSession.h"
#include "game/GameplayTables.h"

namespace vex {

namespace {

float frameTime(GameSession& s) {
  if (s.frameDriver != nullptr) {
    if (const auto fed = s.frameDriver->frameTime()) return *fed;
  }
  return s.engine->FrameTime();
}

// Step 1 (mended): the cursor is pulled back to the window only while the
// player is in the program; a player who switched away keeps the mouse.
void recentreCursor(GameSession& s, bool active) {
  if (!active) return;
  const GameWindowLink::Bounds b = s.window.WindowBounds();
  s.cursor.SetCursorPos(b.left + b.width / 2, b.top + b.height / 2);
}

// Step 2.
void readKeys(GameSession& s) {
  PlayerState& p = s.player;
  tv::TTVInputEngine& in = *s.inputEngine;
  if (in.IsKeyDown(scan::Escape)) {
    s.launcher.CloseEditorGrid();
    s.window.CloseGameWindow();
  }
  if (in.IsKeyDown(scan::Up)) {
    p.forwardSpeed = 0.7f;
    p.backoffZ = static_cast<float>(p.playerPos.z - std::sin(double{p.heading}) * frameTime(s) * 0.05);
    p.backoffX = static_cast<float>(p.playerPos.x - std::cos(double{p.heading}) * frameTime(s) * 0.05);
  }
  if (in.IsKeyDown(scan::Down)) {
    p.forwardSpeed = -0.5f;
    p.backoffZ = static_cast<float>(p.playerPos.z + std::sin(double{p.heading}) * frameTime(s) * 0.05);
    p.backoffX = static_cast<float>(p.playerPos.x + std::cos(double{p.heading}) * frameTime(s) * 0.05);
  }
  if (in.IsKeyDown(scan::Left)) p.heading = static_cast<float>(p.heading + double{frameTime(s)} * 0.005);
  if (in.IsKeyDown(scan::Right)) p.heading = static_cast<float>(p.heading - double{frameTime(s)} * 0.005);
}

// Step 3. Mouse motion counts only while the program is active (or a replay
// says what was read); buttons and wheel are taken as they come.
void readMouse(GameSession& s, bool active) {
  PlayerState& p = s.player;
  p.prevWheelPos = p.wheelPos;
  p.mouseButton1 = false;
  int dx = 0, dy = 0, wheel = p.wheelPos;
  s.inputEngine->ReadMouse(dx, dy, p.mouseButton1, p.mouseButton2, p.mouseButton3, wheel);
  const bool fed = s.frameDriver != nullptr && s.frameDriver->feedsInput();
  p.mouseDX = active || fed ? dx : 0;
  p.mouseDY = active || fed ? dy : 0;
  p.wheelPos = wheel;
}

void reportInput(GameSession& s) {
  if (s.frameDriver == nullptr) return;
  DemoFrame frame;
  frame.frameTime = frameTime(s);
  for (int code = 0; code < 256; ++code) {
    if (s.inputEngine->IsKeyDown(code)) frame.keys.set(static_cast<std::size_t>(code));
  }
  frame.mouseDX = s.player.mouseDX;
  frame.mouseDY = s.player.mouseDY;
  frame.button1 = s.player.mouseButton1;
  frame.wheel = s.player.wheelPos;
  s.frameDriver->inputRead(s, frame);
}

// Steps 4 and 5.
void fire(GameSession& s) {
  GameValues& v = s.values;
  tv::TTVActor2& weapon = *s.weaponActor;
  if (v.ammo > 0) {
    if (s.player.mouseButton1) {
      v.ammo -= ammoCost(v.currentWeapon);
      s.schieten();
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

// Step 6. The row is applied on every wheel change, also at the ends of the range.
void switchWeapon(GameSession& s) {
  PlayerState& p = s.player;
  GameValues& v = s.values;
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
    s.weaponActor->LoadModel(row->model, "geweer", true, true);
  }
}

// Steps 7 to 9.
void lookAndWalk(GameSession& s) {
  PlayerState& p = s.player;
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

  p.playerPos.x =
      static_cast<float>(p.playerPos.x + std::cos(double{p.heading}) * p.forwardSpeed * frameTime(s));
  p.playerPos.z =
      static_cast<float>(p.playerPos.z + std::sin(double{p.heading}) * p.forwardSpeed * frameTime(s));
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

bool probesMeetLevelAt(GameSession& s, const Vec3& origin) {
  for (const Vec3& d : kPlayerProbeOffsets) {
    const Vec3 end{origin.x + d.x, origin.y + d.y, origin.z + d.z};
    if (s.scene->SceneHitTest(origin, end, s.hitInfo, 1, 3, false)) return true;
  }
  return false;
}

// The probes reach 10 units around the eye. A longer step (a slow frame:
// walking is 0.6 units a millisecond) could carry the player through a wall
// that lies between two frames' probes, so such a step is also probed at
// points at most 10 units apart along the way. Steps of 10 units or less,
// which is every step at 60 frames a second, are tested as before.
bool stepCrossesLevel(GameSession& s, const Vec3& from, const Vec3& to) {
  constexpr double kProbeReach = 10;
  constexpr double kMostPieces = 1000;  // a frame is at most 250 ms: 15 pieces
  const double dx = double{to.x} - from.x;
  const double dz = double{to.z} - from.z;
  const double length = std::hypot(dx, dz);
  if (!(length > kProbeReach) || !std::isfinite(length)) return false;
  const int pieces = static_cast<int>(std::min(std::ceil(length / kProbeReach), kMostPieces));
  for (int i = 1; i < pieces; ++i) {
    const double f = static_cast<double>(i) / pieces;
    const Vec3 origin{static_cast<float>(from.x + f * dx), to.y, static_cast<float>(from.z + f * dz)};
    if (probesMeetLevelAt(s, origin)) return true;
  }
  return false;
}

// Step 12: the first probe that meets the level sends the player back to the
// back-off point of the last Up or Down press.
void collideWithLevel(GameSession& s, const Vec3& stepStart) {
  PlayerState& p = s.player;
  bool hit = false;
  for (const Vec3& end : p.probeEnd) {
    if (s.scene->SceneHitTest(p.probeOrigin, end, s.hitInfo, 1, 3, false)) {
      hit = true;
      break;
    }
  }
  if (!hit) hit = stepCrossesLevel(s, stepStart, p.probeOrigin);
  if (hit) {
    p.playerPos.x = p.backoffX;
    p.playerPos.z = p.backoffZ;
  }
}

bool touches(GameSession& s, tv::TTVActor2& actor, const EnemyRules& rules) {
  for (int k = rules.probeFirst; k <= rules.probeLast; ++k) {
    if (actor.ActorHitTest(s.player.probeOrigin, s.player.probeEnd[static_cast<std::size_t>(k - 1)],
                           s.hitInfo, 3)) {
      return true;
    }
  }
  return false;
}

// The bar shows the health before the hit, so it lags one hit behind.
void hurt(GameSession& s, int damage) {
  s.launcher.SetHealthBarWidth(healthBarWidth(s.values.health));
  s.values.health -= damage;
}

void contactWith(GameSession& s, tv::TTVActor2& actor, const EnemyRules& rules) {
  if (!touches(s, actor, rules)) return;
  const int animation = actor.GetAnimation();
  if (animation == rules.harmfulA || animation == rules.harmfulB) hurt(s, rules.contactDamage);
}

// Step 13.
void enemyContact(GameSession& s) {
  const int waves = std::min(s.enemies.spawnCount, kMaxWaves);
  if (waves <= 0) return;
  for (std::size_t i = 0; i < static_cast<std::size_t>(waves); ++i) {
    if (s.level.hasZombie && s.zombieActor[i])
      contactWith(s, *s.zombieActor[i], enemyRules(EnemyKind::Zombie));
    if (s.level.hasSnake && s.snakeActor[i]) {
      tv::TTVActor2& snake = *s.snakeActor[i];
      contactWith(s, snake, enemyRules(EnemyKind::Snake));
      if (snake.GetAnimationFrame() > 183.0f) snake.HaltAnimation();
    }
  }
  if (s.level.hasChicken && s.chickenActor) {
    tv::TTVActor2& chicken = *s.chickenActor;
    contactWith(s, chicken, enemyRules(EnemyKind::Chicken));
    const float frame = chicken.GetAnimationFrame();
    if (80.0f < frame && frame < 81.0f) chicken.HaltAnimation();
  }
}

// Steps 15 and 16. A game lost and won in the same frame ends won: the win
// picture and music come last, the red score stays.
void endOfGame(GameSession& s) {
  if (s.values.health < 1) {
    s.launcher.LoadEndPicture("textures/game-over.jpg");
    s.cursor.ShowCursor(true);
    s.launcher.SetScoreRed();
    s.InstallIdle(IdleHandler::EndScreen);
    s.SetOutcome(Outcome::Lost);
  }
  const Vec3& finish = s.level.finishPos;
  if (atFinish(finish.x, finish.z, s.player.playerPos.x, s.player.playerPos.z)) {
    s.cursor.ShowCursor(true);
    s.InstallIdle(IdleHandler::EndScreen);
    s.launcher.LoadEndPicture("textures/win.jpg");
    s.launcher.PlayMusic("geluid/win.mp3");
    s.SetOutcome(Outcome::Won);
  }
}

// Steps 17 to 19.
void showFrame(GameSession& s) {
  const PlayerState& p = s.player;
  s.launcher.SetAmmoBarWidth(ammoBarWidth(s.values.ammo));
  s.launcher.SetScoreText(std::to_string(s.values.score));
  s.weaponActor->SetActorPosition(p.playerPos.x, p.playerPos.y, p.playerPos.z);
  s.weaponActor->SetActorRotation(0, static_cast<float>(-double{p.heading} - 91), 0);
  s.camera->SetCamera(p.playerPos.x, p.playerPos.y, p.playerPos.z, p.lookAt.x, p.lookAt.y, p.lookAt.z);
}

}  // namespace

void GameSession::Input() {
  const bool active = window.ProgramIsActive();
  recentreCursor(*this, active);
  readKeys(*this);
  readMouse(*this, active);
  reportInput(*this);
  fire(*this);
  switchWeapon(*this);
  const Vec3 stepStart = player.playerPos;
  lookAndWalk(*this);
  aimCamera(player);
  placeProbes(player);
  collideWithLevel(*this, stepStart);
  enemyContact(*this);
  doorsAndStairs();
  endOfGame(*this);
  showFrame(*this);
  if (frameDriver != nullptr) frameDriver->inputDone(*this);
}

}  // namespace vex
