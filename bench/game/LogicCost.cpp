#include "LogicCost.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "BenchFakes.h"
#include "game/GameplayTables.h"
#include "platform/CursorControl.h"

namespace vex::bench {

namespace {

constexpr float kFrameMs = 16.667f;
constexpr int kWarmUp = 200;
constexpr int kMeasured = 3000;

// A game on `level` with every enemy kind, three waves spawned, and the
// player holding Up and Left so that he walks circles through the level.
struct LogicGame {
  LevelData level;
  NullLauncher launcher;
  CountingCursor cursor;
  HeadlessWindow window;
  std::unique_ptr<GameSession> session;

  LogicGame(const LevelData& fixture, const DataFiles& files) : level(fixture) {
    level.hasZombie = level.hasSnake = level.hasChicken = true;
    const Vec3 start = level.startPos;
    level.zombieStart = {start.x + 100, 0, start.z};
    level.snakeStart = {start.x, 0, start.z + 100};
    level.chickenStart = {start.x - 100, 0, start.z};
    session = std::make_unique<GameSession>(level, launcher, cursor, window, files);
    session->FormCreate();
    session->startspel();
    for (int wave = 1; wave <= kMaxWaves; ++wave) {
      session->enemies.spawnCount = wave;
      session->Models();
    }
    session->engine->SetFixedFrameTime(kFrameMs);
    session->inputEngine->OnKey(scan::Up, true);
    session->inputEngine->OnKey(scan::Left, true);
  }

  // Outside the measured part: the frame's clock and nothing the player can end.
  void betweenFrames() {
    session->engine->ClearFrame(false);
    session->engine->PresentFrame();
    session->values.health = 1'000'000'000;
  }
};

}  // namespace

// Not inlined, so a profiler can count exactly this.
[[gnu::noinline]] void oneLogicFrame(GameSession& session) {
  session.modelupdate();
  session.Input();
}

// The same frame under another name, for the warm-up a profiler should not count.
[[gnu::noinline]] void warmUpFrame(GameSession& session) {
  session.modelupdate();
  session.Input();
}

double medianNanosecondsOfLogicFrame(const LevelData& level, const DataFiles& files) {
  LogicGame game(level, files);
  for (int i = 0; i < kWarmUp; ++i) {
    oneLogicFrame(*game.session);
    game.betweenFrames();
  }
  std::vector<double> costs;
  costs.reserve(kMeasured);
  for (int i = 0; i < kMeasured; ++i) {
    const auto start = std::chrono::steady_clock::now();
    oneLogicFrame(*game.session);
    costs.push_back(
        std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    game.betweenFrames();
  }
  std::nth_element(costs.begin(), costs.begin() + kMeasured / 2, costs.end());
  return costs[kMeasured / 2];
}

void runLogicFrames(const LevelData& level, const DataFiles& files, int frames) {
  LogicGame game(level, files);
  for (int i = 0; i < kWarmUp; ++i) {
    warmUpFrame(*game.session);
    game.betweenFrames();
  }
  for (int i = 0; i < frames; ++i) {
    oneLogicFrame(*game.session);
    game.betweenFrames();
  }
}

}  // namespace vex::bench
