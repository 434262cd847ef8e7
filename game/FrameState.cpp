// A frame's state as one JSON line, for `--playdemo --state` and the tests.
#include "game/FrameState.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace vex {

namespace {

// Shortest text that reads back as the same float; JSON has no NaN or
// infinity, so those become null (and show up plainly in a diff).
void appendNumber(std::string& out, float value) {
  if (!std::isfinite(value)) {
    out += "null";
    return;
  }
  char text[64];
  const auto written = std::to_chars(text, text + sizeof text, value);
  out.append(text, written.ptr);
}

// Every value that is not a float, bool, Vec3 or string ends here through field's long long cast.
void appendNumber(std::string& out, long long value) {
  out += std::to_string(value);
}

void appendVec(std::string& out, const Vec3& v) {
  out += '[';
  appendNumber(out, v.x);
  out += ',';
  appendNumber(out, v.y);
  out += ',';
  appendNumber(out, v.z);
  out += ']';
}

// Writes "name":value, adding a comma unless out ends in '{', that is, unless this is an object's
// first field; out must therefore be non-empty and opened with '{'.
template <typename T>
void field(std::string& out, const char* name, const T& value) {
  if (out.back() != '{') out += ',';
  out += '"';
  out += name;
  out += "\":";
  // Vec3 and float are matched before the integer fallback, bool prints true or false rather than
  // 1 or 0, and const char* names take the string branch, written between quotes with no escaping.
  if constexpr (std::is_same_v<T, Vec3>) {
    appendVec(out, value);
  } else if constexpr (std::is_same_v<T, float>) {
    appendNumber(out, value);
  } else if constexpr (std::is_same_v<T, bool>) {
    out += value ? "true" : "false";
  } else if constexpr (std::is_convertible_v<T, std::string_view>) {
    out += '"';
    out += value;
    out += '"';
  } else {
    appendNumber(out, static_cast<long long>(value));
  }
}

void appendEnemy(std::string& out, const char* kind, int slot, bool spawned, const tv::TTVActor2& actor,
                 std::int32_t dir, std::int32_t speed, std::int32_t health) {
  // The position is read from the actor's model, not from the walked position kept in EnemyState.
  Vec3 pos;
  actor.GetActorPosition(pos.x, pos.y, pos.z);
  out += '{';
  field(out, "kind", kind);
  field(out, "slot", slot);
  field(out, "spawned", spawned);
  field(out, "pos", pos);
  field(out, "dir", dir);
  field(out, "speed", speed);
  field(out, "health", health);
  field(out, "animation", actor.GetAnimation());
  field(out, "keyFrame", actor.GetAnimationFrame());
  out += '}';
}

std::string enemiesJson(const GameSession& s) {
  const EnemyState& e = s.enemies;
  std::string out = "[";
  // Adds a comma once out holds more than the opening '['.
  auto next = [&out]() {
    if (out.size() > 1) out += ',';
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const int slot = static_cast<int>(i) + 1;
    if (s.level.hasZombie && s.zombieActor[i]) {
      next();
      // Slots count from 1, so with spawnCount 2 slots 1 and 2 report spawned and slot 3 does not.
      appendEnemy(out, "zombie", slot, slot <= e.spawnCount, *s.zombieActor[i], e.zombieDir[i],
                  e.zombieSpeed[i], e.zombieHealth[i]);
    }
    if (s.level.hasSnake && s.snakeActor[i]) {
      next();
      appendEnemy(out, "snake", slot, slot <= e.spawnCount, *s.snakeActor[i], e.snakeDir[i], e.snakeSpeed[i],
                  e.snakeHealth[i]);
    }
  }
  if (s.level.hasChicken && s.chickenActor) {
    next();
    appendEnemy(out, "chicken", 1, e.spawnCount >= 1, *s.chickenActor, e.chickenDir, e.chickenSpeed,
                e.chickenHealth);
  }
  out += ']';
  return out;
}

}  // namespace

const char* outcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::Won:
      return "won";
    case Outcome::Lost:
      return "lost";
    case Outcome::Playing:
      break;
  }
  // Playing, and any value outside the three cases, yields "playing".
  return "playing";
}

std::string frameStateJson(const GameSession& s, std::size_t frame) {
  const PlayerState& p = s.player;
  const GameValues& v = s.values;
  std::string out = "{";
  field(out, "frame", frame);
  field(out, "playerPos", p.playerPos);
  field(out, "lookAt", p.lookAt);
  field(out, "heading", p.heading);
  field(out, "pitch", p.pitch);
  field(out, "forwardSpeed", p.forwardSpeed);
  field(out, "health", v.health);
  field(out, "ammo", v.ammo);
  field(out, "score", v.score);
  field(out, "currentWeapon", v.currentWeapon);
  field(out, "shotDamage", v.shotDamage);
  field(out, "shotRange", v.shotRange);
  field(out, "spawnCount", s.enemies.spawnCount);
  field(out, "outcome", outcomeName(s.outcome()));
  // doorDrop holds floats and is written by hand as an array, since field has no array case
  // besides Vec3.
  out += ",\"doorDrop\":[";
  for (std::size_t d = 0; d < s.doorDrop.size(); ++d) {
    if (d > 0) out += ',';
    appendNumber(out, s.doorDrop[d]);
  }
  // The enemy array is spliced in as finished JSON, then the object closes.
  out += "],\"enemies\":" + enemiesJson(s) + '}';
  return out;
}

}  // namespace vex
