/*
 * Turns the check's route into a demo by driving a headless game without enemies. Steering owns
 * the game and records each frame the game accepts. routeDemo walks to each place in order and
 * then waits out its frames. walkTo aims at the place, turning with Left or Right when the player
 * stands free or with the mouse otherwise, sends one Up frame timed to cover the distance, then
 * coasting frames. A refused frame stops the demo, which keeps the frames fed so far.
 */
#include "game/check/RouteDemo.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "common/ScanCodes.h"
#include "game/HeadlessGame.h"
#include "game/PlayerMotion.h"

namespace vex::check {

namespace {

// Example: a place 3 units away gets an Up frame of 3 / 0.6 = 5 ms.
constexpr double kWalkPerMs = 0.6;       // Up: 0.7, less the 0.1 the speed loses every frame
constexpr double kTurnPerMs = 0.005;     // Left and Right
constexpr int kCoastFrames = 7;          // 0.6 down to 0 by 0.1 a frame
constexpr float kWaitFrameMs = 16.667f;  // standing still: the time does not matter
constexpr double kCloseEnough = 0.01;
constexpr int kTriesPerPlace = 3;

class Steering {
 public:
  Steering(const LevelData& level, const DataFiles& files)
      : game_(std::make_unique<HeadlessGame>(level, files)) {}

  bool feed(DemoFrame frame) {
    // A refused frame is not recorded, so the demo holds only frames the game played.
    if (!game_->frame(frame)) return false;
    demo_.frames.push_back(frame);
    return true;
  }

  bool walkTo(float x, float z) {
    // Each try starts from wherever the last step left the player. After kTriesPerPlace tries it
    // returns true even if the place was not reached.
    for (int attempt = 0; attempt < kTriesPerPlace; ++attempt) {
      const PlayerState& p = game_->session.player;
      const double dx = double{x} - p.playerPos.x, dz = double{z} - p.playerPos.z;
      const double distance = std::hypot(dx, dz);
      if (distance < kCloseEnough) return true;
      // remainder keeps the turn within -pi..pi, the short way round. Example: heading 3.0 and
      // target -3.0 give -6.0, which becomes about 0.28.
      const double turn = std::remainder(std::atan2(dz, dx) - double{p.heading}, 2 * std::numbers::pi);
      DemoFrame step;
      step.keys.set(scan::Up);
      step.frameTime = static_cast<float>(distance / kWalkPerMs);
      if (standsFree()) {
        if (!turnBy(turn)) return false;
      } else {
        // The heading falls by a hundredth of a radian per unit of mouse motion.
        step.mouseDX = static_cast<std::int32_t>(std::lround(-turn * 100));
      }
      if (!feed(step)) return false;
      // These frames let the speed run out before the next aim is taken from the player's
      // position.
      for (int i = 0; i < kCoastFrames; ++i) {
        if (!feed(DemoFrame{})) return false;
      }
    }
    return true;
  }

  bool wait(int frames) {
    DemoFrame still;
    still.frameTime = kWaitFrameMs;
    for (int i = 0; i < frames; ++i) {
      if (!feed(still)) return false;
    }
    return true;
  }

  Demo take() { return std::move(demo_); }

 private:
  bool standsFree() {
    tv::HitInfo hit;
    return !probesMeetLevelAt(*game_->session.scene, hit, game_->session.player.playerPos);
  }

  bool turnBy(double turn) {
    // A turn this small sends no frame at all.
    if (std::abs(turn) < 1e-7) return true;
    DemoFrame frame;
    frame.keys.set(turn > 0 ? scan::Left : scan::Right);
    // Example: a turn of 0.5 radians becomes a Left frame of 0.5 / 0.005 = 100 ms.
    frame.frameTime = static_cast<float>(std::abs(turn) / kTurnPerMs);
    return feed(frame);
  }

  std::unique_ptr<HeadlessGame> game_;
  Demo demo_;
};

}  // namespace

LevelData withoutEnemies(const LevelData& level) {
  LevelData quiet = level;
  quiet.hasZombie = quiet.hasChicken = quiet.hasSnake = false;
  return quiet;
}

Demo routeDemo(const LevelData& level, const std::vector<RoutePoint>& route, const DataFiles& files) {
  Steering steering(withoutEnemies(level), files);
  for (const RoutePoint& place : route) {
    if (!steering.walkTo(place.x, place.z)) break;
    if (place.waitFrames > 0 && !steering.wait(place.waitFrames)) break;
  }
  return steering.take();
}

}  // namespace vex::check
