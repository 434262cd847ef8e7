#pragma once
// The soak itself: random input on random levels, frame after frame, with
// every position checked after each frame.

#include <cstdint>
#include <optional>
#include <string>

#include "common/DataFiles.h"

namespace vex::soak {

struct SoakOptions {
  std::uint64_t frames = 1'000'000;
  std::uint64_t levelFrames = 20'000;  // a fresh random level after this many frames
  std::uint64_t seed = 1;
  float frameMs = 16.667f;  // every frame lasts this long, so runs repeat exactly
};

struct SoakResult {
  std::uint64_t frames = 0;
  std::uint64_t levels = 0;      // levels built
  std::uint64_t gamesEnded = 0;  // won, lost or closed before their level's frames ran out
  double seconds = 0;
  long rssStartKib = 0;       // before the first level
  long rssFirstLevelKib = 0;  // with the first level built
  long rssEndKib = 0;         // after the last frame, its level still built
  // Heap in use between two levels, the old game gone and the next not yet
  // built: the first and the last such moment. Whatever a frame or a level
  // leaves behind shows here; resident size also keeps the allocator's high
  // water mark, which a level with more enemies raises once for good.
  long heapBetweenFirstKib = 0;
  long heapBetweenLastKib = 0;
  std::uint64_t digest = 0;          // of the player's every position: equal runs give equal digests
  std::optional<std::string> fault;  // the first frame whose state went bad
};

// Resident set size of this process in KiB (0 where /proc cannot tell).
long residentKib();
// Bytes the heap has handed out and not yet had back, in KiB.
long heapInUseKib();

SoakResult runSoak(const SoakOptions& options, const DataFiles& files);

}  // namespace vex::soak
