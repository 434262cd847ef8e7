// vexhold-bench: figures of the game on one level, one "name: value" a line.
//
//   vexhold-bench [LEVEL.lvl]          measure (default: the committed full level)
//   vexhold-bench --write-full-level PATH   write the full benchmark level
//   vexhold-bench --logic-frames N     only N frames of game logic (bench/callgrind-logic.sh)
//
// The frame rates need a display with OpenGL 3.3 (run under xvfb-run); without
// one they print "n/a" and the rest is still measured.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "BenchLevels.h"
#include "FrameRate.h"
#include "HitCost.h"
#include "LogicCost.h"
#include "level/LevelFile.h"

namespace vex::bench {
namespace {

// Figures measured so far by name; a figure that could not be had is absent.
using Results = std::map<std::string, double>;

struct Context {
  LevelData level;
  DataFiles files;
  std::optional<int> fullDrawCalls;  // of the last frame of fps_full
};

// One row of the table: its name and how to get it (nothing: not measurable here).
struct Measurement {
  const char* name;
  std::function<std::optional<double>(Context&, const Results&)> measure;
};

std::optional<double> ratio(const Results& results, const char* top, const char* bottom) {
  const auto a = results.find(top);
  const auto b = results.find(bottom);
  if (a == results.end() || b == results.end() || b->second <= 0) return std::nullopt;
  return a->second / b->second;
}

std::optional<double> fps(const LevelData& level, const DataFiles& files, bool naive) {
  const auto rate = measureFrameRate(level, files, naive);
  if (!rate) return std::nullopt;
  return rate->framesPerSecond;
}

const std::vector<Measurement>& measurements() {
  static const std::vector<Measurement> table = {
      {"fps_full",
       [](Context& c, const Results&) -> std::optional<double> {
         const auto rate = measureFrameRate(c.level, c.files, false);
         if (!rate) return std::nullopt;
         c.fullDrawCalls = rate->drawCalls;
         return rate->framesPerSecond;
       }},
      {"fps_empty",
       [](Context& c, const Results&) { return fps(emptyLevelOfSize(c.level.levelSize), c.files, false); }},
      {"ratio_full_empty", [](Context&, const Results& r) { return ratio(r, "fps_full", "fps_empty"); }},
      {"fps_naive", [](Context& c, const Results&) { return fps(c.level, c.files, true); }},
      {"ratio_full_naive", [](Context&, const Results& r) { return ratio(r, "fps_full", "fps_naive"); }},
      {"draw_calls_level",
       [](Context& c, const Results&) -> std::optional<double> {
         if (!c.fullDrawCalls) return std::nullopt;
         return *c.fullDrawCalls;
       }},
      {"hit60_ns_full", [](Context& c, const Results&) { return medianNanosecondsOf60Probes(c.level); }},
      {"hit60_ns_small",
       [](Context&, const Results&) { return medianNanosecondsOf60Probes(wallsEverywhereLevel(250)); }},
      {"logic_ns_full",
       [](Context& c, const Results&) { return medianNanosecondsOfLogicFrame(c.level, c.files); }},
  };
  return table;
}

int writeFullLevel(const char* path) {
  if (const auto error = saveLevelFile(path, wallsEverywhereLevel(1000))) {
    std::fprintf(stderr, "vexhold-bench: %s: %s\n", path, error->c_str());
    return 1;
  }
  return 0;
}

// The logic frames alone, for bench/callgrind-logic.sh.
int runLogicFramesOnly(int frames) {
  LevelData level;
  resetToStartValues(level);
  if (const auto error = loadLevelFile(VEXHOLD_BENCH_LEVELS "/full.lvl", level)) {
    std::fprintf(stderr, "vexhold-bench: %s\n", error->c_str());
    return 1;
  }
  runLogicFrames(level, DataFiles({VEXHOLD_RUN_DIR}), std::max(frames, 0));
  return 0;
}

int run(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--write-full-level") return writeFullLevel(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--logic-frames") return runLogicFramesOnly(std::atoi(argv[2]));
  const std::string path = argc > 1 ? argv[1] : VEXHOLD_BENCH_LEVELS "/full.lvl";
  Context context{LevelData{}, DataFiles({VEXHOLD_RUN_DIR}), std::nullopt};
  resetToStartValues(context.level);
  if (const auto error = loadLevelFile(path, context.level)) {
    std::fprintf(stderr, "vexhold-bench: %s: %s\n", path.c_str(), error->c_str());
    return 1;
  }
  QApplication app(argc, argv);
  Results results;
  for (const Measurement& m : measurements()) {
    const std::optional<double> value = m.measure(context, results);
    if (value) {
      results[m.name] = *value;
      std::printf("%s: %.6g\n", m.name, *value);
    } else {
      std::printf("%s: n/a\n", m.name);
    }
    std::fflush(stdout);
  }
  return 0;
}

}  // namespace
}  // namespace vex::bench

int main(int argc, char** argv) {
  return vex::bench::run(argc, argv);
}
