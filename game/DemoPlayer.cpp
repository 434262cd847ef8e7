#include "game/DemoPlayer.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <type_traits>

namespace vex {

// --- recording ------------------------------------------------------------------

DemoRecorder::DemoRecorder(std::ostream& out) : out_(out) {
  out_ << kDemoHeader << '\n';
  out_.flush();
}

void DemoRecorder::inputRead(const GameSession&, const DemoFrame& frame) {
  out_ << writeDemoLine(frame) << '\n';
  out_.flush();
  ++frames_;
}

// --- replaying ----------------------------------------------------------------------

DemoFeeder::DemoFeeder(std::vector<DemoFrame> frames, std::ostream* stateOut)
    : frames_(frames.begin(), frames.end()), stateOut_(stateOut) {}

// Only changes are fed: the input engine keeps keys and the button held
// between frames, and the wheel as a running count.
void DemoFeeder::frameStarts(GameSession& session) {
  if (finished()) {
    // Past the demo's end the game goes on with the window's own input:
    // nothing the demo held stays held.
    if (current_) session.inputEngine->ReleaseAll();
    current_.reset();
    return;
  }
  const DemoFrame frame = frames_.front();
  frames_.pop_front();
  ++fed_;
  current_ = frame.frameTime;
  session.engine->SetFixedFrameTime(frames_.empty() ? frame.frameTime : frames_.front().frameTime);
  tv::TTVInputEngine& in = *session.inputEngine;
  for (std::size_t code = 0; code < frame.keys.size(); ++code) {
    if (frame.keys.test(code) != held_.keys.test(code))
      in.OnKey(static_cast<int>(code), frame.keys.test(code));
  }
  in.OnMouseMotion(frame.mouseDX, frame.mouseDY);
  if (frame.button1 != held_.button1) in.OnButton(1, frame.button1);
  if (frame.wheel != held_.wheel) in.OnWheel(frame.wheel - held_.wheel);
  held_ = frame;
}

void DemoFeeder::inputDone(const GameSession& session) {
  if (stateOut_ == nullptr) return;
  // Flushed every frame: a replay that is closed or killed keeps every frame it played.
  *stateOut_ << frameStateJson(session, fed_) << '\n' << std::flush;
}

// --- the state of a frame as JSON --------------------------------------------------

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

template <typename T>
void field(std::string& out, const char* name, const T& value) {
  if (out.back() != '{') out += ',';
  out += '"';
  out += name;
  out += "\":";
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
  auto next = [&out]() {
    if (out.size() > 1) out += ',';
  };
  for (std::size_t i = 0; i < 3; ++i) {
    const int slot = static_cast<int>(i) + 1;
    if (s.level.hasZombie && s.zombieActor[i]) {
      next();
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
  out += ",\"doorDrop\":[";
  for (std::size_t d = 0; d < s.doorDrop.size(); ++d) {
    if (d > 0) out += ',';
    appendNumber(out, s.doorDrop[d]);
  }
  out += "],\"enemies\":" + enemiesJson(s) + '}';
  return out;
}

// --- the headless game ------------------------------------------------------------------

void HeadlessWindow::HideGameWindow() {
  hidden = true;
  if (session != nullptr) session->FormHide();
}

// Closing the game window closes the launcher, which ends the program.
void HeadlessWindow::CloseGameWindow() {
  closed = true;
  if (launcher != nullptr) launcher->CloseLauncher();
}

HeadlessGame::HeadlessGame(const LevelData& levelData, DataFiles files)
    : level(levelData), session(level, launcher, cursor, window, std::move(files)) {
  window.session = &session;
  window.launcher = &launcher;
  session.frameDriver = &feeder;
  session.FormCreate();
  session.startspel();
}

bool HeadlessGame::over() const {
  return window.closed || session.idleHandler() != IdleHandler::Game;
}

bool HeadlessGame::frame(const DemoFrame& input, std::ostream* stateOut) {
  if (over()) return false;
  feeder.setStateOut(stateOut);
  feeder.append(input);
  runPass();
  return true;
}

// One game frame, and the end-screen pass right after a frame that ended the game.
void HeadlessGame::runPass() {
  bool done = true;
  session.RunIdle(done);
  if (!window.closed && session.idleHandler() == IdleHandler::EndScreen) session.RunIdle(done);
}

ReplayResult HeadlessGame::play(const Demo& demo, std::ostream* stateOut) {
  // All lines first, so every frame can end with the next line's time.
  feeder.setStateOut(stateOut);
  for (const DemoFrame& input : demo.frames) feeder.append(input);
  while (!over() && !feeder.finished()) runPass();
  ReplayResult result;
  result.frames = framesPlayed();
  result.outcome = session.outcome();
  result.windowClosed = window.closed;
  result.error = demo.error;
  return result;
}

}  // namespace vex
