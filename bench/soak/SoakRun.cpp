/*
 * Runs the soak. A RandomPlayer makes one DemoFrame per step from the same SoakRandom that builds
 * the levels, and a HeadlessGame plays that frame. After each frame, every position is checked for
 * NaN or infinity and the player's position is folded into an FNV-1a digest. The level is replaced
 * after options.levelFrames frames or when the game ends. Memory is sampled from /proc/self/statm
 * and mallinfo2 at the start, after the first level, between levels and at the end.
 */
#include "SoakRun.h"

#include <malloc.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

#include "RandomLevel.h"
#include "game/FrameState.h"
#include "game/GameplayTables.h"
#include "game/HeadlessGame.h"

namespace vex::soak {

long residentKib() {
  std::ifstream statm("/proc/self/statm");
  long sizePages = 0, residentPages = 0;
  // statm lists total then resident size in pages. With 4096-byte pages, 3000 resident pages give
  // 3000 × 4 = 12000 KiB.
  if (!(statm >> sizePages >> residentPages)) return 0;
  return residentPages * (sysconf(_SC_PAGESIZE) / 1024);
}

long heapInUseKib() {
  // uordblks counts the bytes in allocated chunks; the integer division drops any part-KiB.
  return static_cast<long>(mallinfo2().uordblks / 1024);
}

namespace {

// What a restless player does: the arrows held most of the time, now and then
// some other key, the mouse swept in small and large moves, the button and
// the wheel worked, and very rarely Escape.
class RandomPlayer {
 public:
  explicit RandomPlayer(float frameMs) { frame_.frameTime = frameMs; }

  // The held keys change in only 5% of frames, so a set of keys lasts about 20 frames. Codes from
  // 2 to 255 leave Escape to its own rare draw.
  const DemoFrame& next(SoakRandom& random) {
    if (random.chance(5)) {
      frame_.keys.reset();
      for (int key : {scan::Up, scan::Down, scan::Left, scan::Right}) {
        if (random.chance(35)) frame_.keys.set(static_cast<std::size_t>(key));
      }
      if (random.chance(20)) frame_.keys.set(static_cast<std::size_t>(random.between(2, 255)));
    }
    // Escape is set in one frame of 100,000 and cleared in all others.
    frame_.keys.set(scan::Escape, random.between(0, 99'999) == 0);
    // In 2% of frames the mouse moves up to ±5000; otherwise it moves ±25.
    const std::int32_t sweep = random.chance(2) ? 5000 : 25;
    frame_.mouseDX = random.between(-sweep, sweep);
    frame_.mouseDY = random.between(-sweep, sweep);
    // Toggling the button keeps it held or released across frames; the wheel total only
    // accumulates.
    if (random.chance(10)) frame_.button1 = !frame_.button1;
    if (random.chance(3)) frame_.wheel += random.chance(50) ? 1 : -1;
    return frame_;
  }

 private:
  DemoFrame frame_;
};

bool finite(const Vec3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The first position of the game that is NaN or infinite, by name; empty when all are sound.
std::string badPosition(const GameSession& s) {
  if (!finite(s.player.playerPos)) return "player";
  if (!finite(s.player.lookAt)) return "look-at";
  for (std::size_t i = 0; i < 3; ++i) {
    if (!finite(s.enemies.zombiePos[i])) return "zombie " + std::to_string(i + 1);
    if (!finite(s.enemies.snakePos[i])) return "snake " + std::to_string(i + 1);
  }
  if (!finite(s.enemies.chickenPos)) return "chicken";
  // A missing actor counts as sound.
  const auto actorBad = [](const std::unique_ptr<tv::TTVActor2>& actor) {
    if (!actor) return false;
    Vec3 at;
    actor->GetActorPosition(at.x, at.y, at.z);
    return !finite(at);
  };
  for (std::size_t i = 0; i < 3; ++i) {
    if (actorBad(s.zombieActor[i])) return "zombie actor " + std::to_string(i + 1);
    if (actorBad(s.snakeActor[i])) return "snake actor " + std::to_string(i + 1);
  }
  if (actorBad(s.chickenActor)) return "chicken actor";
  if (actorBad(s.weaponActor)) return "weapon actor";
  return {};
}

// FNV-1a over the bits of the position.
std::uint64_t mixIn(std::uint64_t digest, const Vec3& v) {
  // memcpy reads each float's bits without breaking aliasing rules. The bytes are mixed low byte
  // first, each xored in and then multiplied by the 64-bit FNV prime.
  for (float f : {v.x, v.y, v.z}) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      digest ^= (bits >> (8 * i)) & 0xffu;
      digest *= 0x100000001b3ull;
    }
  }
  return digest;
}

}  // namespace

SoakResult runSoak(const SoakOptions& options, const DataFiles& files) {
  SoakResult result;
  result.rssStartKib = residentKib();
  // The 64-bit FNV offset basis that mixIn starts from.
  result.digest = 0xcbf29ce484222325ull;
  SoakRandom random(options.seed);
  RandomPlayer player(options.frameMs);
  std::unique_ptr<HeadlessGame> game;
  std::uint64_t framesOnLevel = 0;
  const auto newLevel = [&] {
    if (game) {
      game.reset();  // the old game goes first, so two are never held at once
      result.heapBetweenLastKib = heapInUseKib();
      // When levels is 1, the game just dropped is the first one, so this is the first
      // between-levels sample.
      if (result.levels == 1) result.heapBetweenFirstKib = result.heapBetweenLastKib;
    }
    game = std::make_unique<HeadlessGame>(randomLevel(random), files);
    framesOnLevel = 0;
    ++result.levels;
  };
  newLevel();
  result.rssFirstLevelKib = residentKib();

  const auto start = std::chrono::steady_clock::now();
  while (result.frames < options.frames) {
    if (framesOnLevel >= options.levelFrames) newLevel();
    // A frame that ends the game is not counted; play moves to a new level instead.
    if (!game->frame(player.next(random))) {
      ++result.gamesEnded;
      newLevel();
      continue;
    }
    ++result.frames;
    ++framesOnLevel;
    result.digest = mixIn(result.digest, game->session.player.playerPos);
    // The reported frame count already includes the frame that went bad.
    if (const std::string bad = badPosition(game->session); !bad.empty()) {
      result.fault = bad + " position not finite at frame " + std::to_string(result.frames) + " (level " +
                     std::to_string(result.levels) + ", frame " + std::to_string(framesOnLevel) + " on it)";
      break;
    }
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  result.rssEndKib = residentKib();
  return result;
}

}  // namespace vex::soak
