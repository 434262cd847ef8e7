// vexhold-soak: plays many frames of random input on random levels without a
// window, checks every position after every frame, and prints figures, one
// "name: value" a line (the benchmark report reads them).
//
//   vexhold-soak [--frames N] [--level-frames K] [--seed S] [--art DIR]
//
// Exits 1 at the first position that is NaN or infinite, naming it.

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
  std::fprintf(stderr, "usage: vexhold-soak [--frames N] [--level-frames K] [--seed S] [--art DIR]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  vex::soak::SoakOptions options;
  std::filesystem::path art = VEXHOLD_RUN_DIR;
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
  std::printf("soak_digest: %016llx\n", static_cast<unsigned long long>(result.digest));
  if (result.fault) {
    std::fprintf(stderr, "vexhold-soak: %s\n", result.fault->c_str());
    return 1;
  }
  return 0;
}
