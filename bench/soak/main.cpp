// vexhold-soak: plays many frames of random input on random levels without a
// window, checks every position after every frame, and prints figures, one
// "name: value" a line (the benchmark report reads them).
//
//   vexhold-soak [--frames N] [--level-frames K] [--seed S] [--art DIR]
//                [--heap-growth-limit KIB]
//
// Exits 1 at the first position that is NaN or infinite, naming it, and when
// the heap held between levels grew by more than the limit (if one is set).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SoakRun.h"

namespace {

bool readCount(const char* text, std::uint64_t& out) {
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text, &end, 10);
  if (end == text || *end != '\0' || text[0] == '-') return false;
  out = value;
  return true;
}

int usage() {
  std::fprintf(stderr,
               "usage: vexhold-soak [--frames N] [--level-frames K] [--seed S] [--art DIR]"
               " [--heap-growth-limit KIB]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vex::soak::SoakOptions options;
  std::filesystem::path art = VEXHOLD_RUN_DIR;
  std::uint64_t heapGrowthLimitKib = 0;
  bool heapLimited = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return usage();
    const char* value = argv[++i];
    bool ok = true;
    if (flag == "--frames")
      ok = readCount(value, options.frames);
    else if (flag == "--level-frames")
      ok = readCount(value, options.levelFrames) && options.levelFrames > 0;
    else if (flag == "--seed")
      ok = readCount(value, options.seed);
    else if (flag == "--art")
      art = value;
    else if (flag == "--heap-growth-limit")
      ok = heapLimited = readCount(value, heapGrowthLimitKib);
    else
      ok = false;
    if (!ok) return usage();
  }

  const vex::soak::SoakResult result = vex::soak::runSoak(options, vex::DataFiles({art}));
  std::printf("soak_frames: %llu\n", static_cast<unsigned long long>(result.frames));
  std::printf("soak_levels: %llu\n", static_cast<unsigned long long>(result.levels));
  std::printf("soak_games_ended: %llu\n", static_cast<unsigned long long>(result.gamesEnded));
  std::printf("soak_seconds: %.1f\n", result.seconds);
  std::printf("soak_fps: %.0f\n",
              result.seconds > 0 ? static_cast<double>(result.frames) / result.seconds : 0.0);
  std::printf("soak_rss_start_kib: %ld\n", result.rssStartKib);
  std::printf("soak_rss_first_level_kib: %ld\n", result.rssFirstLevelKib);
  std::printf("soak_rss_end_kib: %ld\n", result.rssEndKib);
  std::printf("soak_heap_between_levels_first_kib: %ld\n", result.heapBetweenFirstKib);
  std::printf("soak_heap_between_levels_last_kib: %ld\n", result.heapBetweenLastKib);
  std::printf("soak_digest: %016llx\n", static_cast<unsigned long long>(result.digest));
  if (result.fault) {
    std::fprintf(stderr, "vexhold-soak: %s\n", result.fault->c_str());
    return 1;
  }
  const long growth = result.heapBetweenLastKib - result.heapBetweenFirstKib;
  if (heapLimited && growth > static_cast<long>(heapGrowthLimitKib)) {
    std::fprintf(stderr, "vexhold-soak: the heap held between levels grew by %ld KiB over %llu levels\n",
                 growth, static_cast<unsigned long long>(result.levels));
    return 1;
  }
  return 0;
}
