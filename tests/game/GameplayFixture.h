#pragma once
// Shared pieces of the headless play tests: an open level, tiny enemy models
// written into a temporary art folder, and frames of input.

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/DataFiles.h"
#include "game/Demo.h"
#include "game/FrameState.h"
#include "game/GameplayTables.h"
#include "game/HeadlessGame.h"
#include "level/LevelData.h"

namespace vex::testing {

// A large level with nothing in it: start at (150, 150), the finish far away
// in the south-west corner, no enemy kinds.
inline LevelData openLevel() {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = 1000;
  level.finishPos = {-950, 0, -950};
  return level;
}

// Cell (row, column) of a 1000-level holding world point (x, z).
inline int cellAt(float x, float z) {
  const int column = static_cast<int>(std::floor((x + 1000) / 100));
  const int row = static_cast<int>(std::floor((1000 - z) / 100));
  return cellIndex(row, column);
}

// A cube of side 2*half centred on the model origin, as MD2 frames named
// after `animations` (one letter each, numbered frames), so animation n of
// the engine is the n-th entry.
inline std::vector<std::uint8_t> cubeMd2(float half, const std::vector<int>& framesPerAnimation) {
  std::vector<std::uint8_t> b;
  auto i32 = [&b](std::int32_t v) {
    for (int k = 0; k < 4; ++k)
      b.push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(v) >> (8 * k)) & 0xff));
  };
  auto i16 = [&b](int v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
  };
  auto f32 = [&i32](float v) {
    std::int32_t bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    i32(bits);
  };
  int frames = 0;
  for (int n : framesPerAnimation) frames += n;
  constexpr int kVerts = 8, kTris = 12, kSt = 1;
  const int frameSize = 40 + 4 * kVerts;
  const int ofsSt = 68, ofsTris = ofsSt + 4 * kSt, ofsFrames = ofsTris + 12 * kTris;
  const int ofsEnd = ofsFrames + frames * frameSize;
  b.reserve(static_cast<std::size_t>(ofsEnd));
  for (char c : {'I', 'D', 'P', '2'}) b.push_back(static_cast<std::uint8_t>(c));
  for (std::int32_t v : {8, 8, 8, frameSize, 0, kVerts, kSt, kTris, 0, frames, 68, ofsSt, ofsTris, ofsFrames,
                         ofsEnd, ofsEnd}) {
    i32(v);
  }
  i16(0);
  i16(0);
  const int tris[kTris][3] = {{0, 1, 3}, {0, 3, 2}, {4, 6, 7}, {4, 7, 5}, {0, 4, 5}, {0, 5, 1},
                              {2, 3, 7}, {2, 7, 6}, {0, 2, 6}, {0, 6, 4}, {1, 5, 7}, {1, 7, 3}};
  for (const auto& t : tris) {
    for (int v : t) i16(v);
    for (int k = 0; k < 3; ++k) i16(0);
  }
  int animation = 0;
  for (int n : framesPerAnimation) {
    for (int f = 0; f < n; ++f) {
      for (int k = 0; k < 3; ++k) f32(2 * half / 255);
      for (int k = 0; k < 3; ++k) f32(-half);
      char name[16] = {};
      std::snprintf(name, sizeof name, "%c%03d", 'a' + animation, f);
      b.insert(b.end(), name, name + 16);
      for (int v = 0; v < kVerts; ++v) {
        b.push_back((v & 1) ? 255 : 0);
        b.push_back((v & 2) ? 255 : 0);
        b.push_back((v & 4) ? 255 : 0);
        b.push_back(0);
      }
    }
    ++animation;
  }
  return b;
}

// An art folder with the three enemy models: cubes of half-size 45 (so even
// the chicken, placed at y = -3, reaches the eye height 40) with 16
// animations, the last (the zombie's death, 15) running past key frame 183.
class EnemyArt {
 public:
  EnemyArt() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("vexhold-gameplay-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::vector<int> animations(15, 12);  // 0..14: key frames 0..179
    animations.push_back(40);             // 15: key frames 180..219
    const auto model = cubeMd2(45, animations);
    for (const char* path : {"models/zombie/zombie.md2", "models/slang/tris.md2", "models/kip/tris.md2"}) {
      const auto file = root_ / path;
      std::filesystem::create_directories(file.parent_path());
      std::ofstream(file, std::ios::binary)
          .write(reinterpret_cast<const char*>(model.data()), static_cast<std::streamsize>(model.size()));
    }
  }
  ~EnemyArt() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  EnemyArt(const EnemyArt&) = delete;
  EnemyArt& operator=(const EnemyArt&) = delete;
  DataFiles files() const { return DataFiles({root_}); }

 private:
  std::filesystem::path root_;
};

inline DemoFrame input(std::initializer_list<int> keys = {}, float frameTime = 10, int dx = 0, int dy = 0,
                       bool button1 = false, int wheel = 0) {
  DemoFrame f;
  f.frameTime = frameTime;
  for (int k : keys) f.keys.set(static_cast<std::size_t>(k));
  f.mouseDX = dx;
  f.mouseDY = dy;
  f.button1 = button1;
  f.wheel = wheel;
  return f;
}

// Plays `count` frames of the same input; stops early when the game is over.
inline void repeat(HeadlessGame& game, const DemoFrame& frame, int count) {
  for (int i = 0; i < count && game.frame(frame); ++i) {
  }
}

// Brings wave 1 as the spawn roll would: slot 1 of every kind the level has,
// and the chicken.
inline void spawnFirstWave(GameSession& session) {
  session.enemies.spawnCount = 1;
  session.Models();
}

}  // namespace vex::testing
