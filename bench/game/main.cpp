// vexhold-bench: figures of the game on one level, one "name: value" a line.
//
//   vexhold-bench [LEVEL.lvl] [--screenshot PREFIX]   measure (default: the committed full
//                               level); save the level's last frames as PREFIX-start.png
//                               and PREFIX-overview.png, the empty level's as
//                               PREFIX-start-empty.png and PREFIX-overview-empty.png
//   vexhold-bench --write-full-level PATH   write the full benchmark level
//   vexhold-bench --logic-frames N     only N frames of game logic (bench/callgrind-logic.sh)
//   vexhold-bench --clip-planes        only what the walls' clip planes cost on the full level
//   vexhold-bench --check-random FIRST COUNT   check the crowded random levels of these seeds,
//                               one line each: milliseconds and a digest of the answers
//   vexhold-bench --draw-only VIEW CASE SECONDS [FRAMES]   only frames of one case
//                               (start|overview, full|empty), at most FRAMES of them, for a
//                               profiler (bench/profile-frames.sh, bench/callgrind-frames.sh)
//
// The frame rates need a display with OpenGL 3.3 (run under xvfb-run); without
// one they print "n/a" and the rest is still measured.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>

#include "BenchLevels.h"
#include "CheckCost.h"
#include "ClipCost.h"
#include "FrameRate.h"
#include "HitCost.h"
#include "LogicCost.h"
#include "level/LevelFileIo.h"

namespace vex::bench {
namespace {

// Figures measured so far by name; a figure that could not be had is absent.
using Results = std::map<std::string, double>;

struct Context {
  LevelData level;
  DataFiles files;
  std::string screenshot;                           // prefix of the saved frames, if any
  std::map<View, std::optional<FrameRates>> rates;  // measured on first need
  std::optional<RandomCheckCost> randomChecks;      // measured on first need
  std::optional<ClipCost> clipCost;                 // measured on first need

  const ClipCost& clipPlanesCost() {
    if (!clipCost) clipCost = microsecondsOfClipPlanes(level, files);
    return *clipCost;
  }
  const RandomCheckCost& randomCheckCost() {
    if (!randomChecks) randomChecks = millisecondsOfRandomLevelChecks(kFirstRandomSeed, kRandomLevels, files);
    return *randomChecks;
  }
  // The crowded random levels the check is timed on: the worst of a few
  // hundred is what the bound of a second is about (about 30 s in all).
  static constexpr std::uint64_t kFirstRandomSeed = 1;
  static constexpr int kRandomLevels = 500;

  const std::optional<FrameRates>& frameRates(View view) {
    auto it = rates.find(view);
    if (it == rates.end()) {
      std::string shot;
      if (!screenshot.empty()) shot = screenshot + (view == View::Start ? "-start.png" : "-overview.png");
      it = rates.emplace(view, measureFrameRates(level, files, view, shot)).first;
    }
    return it->second;
  }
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

// A part of the frame breakdown of the level (or the empty level) in a view.
std::optional<double> part(Context& c, View view, bool empty, double FrameBreakdown::*field) {
  const auto& rates = c.frameRates(view);
  if (!rates) return std::nullopt;
  return (empty ? rates->emptyFrame : rates->fullFrame).*field;
}

// A figure of the frame-rate runs, when the engine could draw.
template <typename Field>
std::optional<double> rate(Context& c, View view, Field field) {
  const auto& rates = c.frameRates(view);
  if (!rates) return std::nullopt;
  return static_cast<double>((*rates).*field);
}

const std::vector<Measurement>& measurements() {
  static const std::vector<Measurement> table = {
      // The game as it starts: the player at the start, nobody at the controls.
      {"fps_full", [](Context& c, const Results&) { return rate(c, View::Start, &FrameRates::full); }},
      {"fps_empty", [](Context& c, const Results&) { return rate(c, View::Start, &FrameRates::empty); }},
      {"ratio_full_empty", [](Context&, const Results& r) { return ratio(r, "fps_full", "fps_empty"); }},
      {"fps_naive", [](Context& c, const Results&) { return rate(c, View::Start, &FrameRates::naive); }},
      {"ratio_full_naive", [](Context&, const Results& r) { return ratio(r, "fps_full", "fps_naive"); }},
      {"draw_calls_level",
       [](Context& c, const Results&) { return rate(c, View::Start, &FrameRates::drawCalls); }},
      // The whole level in view at once.
      {"fps_overview_full",
       [](Context& c, const Results&) { return rate(c, View::Overview, &FrameRates::full); }},
      {"fps_overview_empty",
       [](Context& c, const Results&) { return rate(c, View::Overview, &FrameRates::empty); }},
      {"ratio_overview_full_empty",
       [](Context&, const Results& r) { return ratio(r, "fps_overview_full", "fps_overview_empty"); }},
      {"fps_overview_naive",
       [](Context& c, const Results&) { return rate(c, View::Overview, &FrameRates::naive); }},
      {"ratio_overview_full_naive",
       [](Context&, const Results& r) { return ratio(r, "fps_overview_full", "fps_overview_naive"); }},
      {"draw_calls_overview",
       [](Context& c, const Results&) { return rate(c, View::Overview, &FrameRates::drawCalls); }},
      // Where a frame of the whole level in view goes, in milliseconds: the
      // game's logic, culling, GL calls, and the swap, inside which the software
      // rasteriser draws. cpu: processor time of every thread per frame.
      {"overview_full_ms_logic",
       [](Context& c, const Results&) { return part(c, View::Overview, false, &FrameBreakdown::logic); }},
      {"overview_full_ms_culling",
       [](Context& c, const Results&) { return part(c, View::Overview, false, &FrameBreakdown::culling); }},
      {"overview_full_ms_submission",
       [](Context& c, const Results&) {
         return part(c, View::Overview, false, &FrameBreakdown::submission);
       }},
      {"overview_full_ms_swap",
       [](Context& c, const Results&) { return part(c, View::Overview, false, &FrameBreakdown::swap); }},
      {"overview_full_cpu_ms",
       [](Context& c, const Results&) { return part(c, View::Overview, false, &FrameBreakdown::cpu); }},
      {"overview_empty_cpu_ms",
       [](Context& c, const Results&) { return part(c, View::Overview, true, &FrameBreakdown::cpu); }},
      {"start_full_cpu_ms",
       [](Context& c, const Results&) { return part(c, View::Start, false, &FrameBreakdown::cpu); }},
      // The planes cutting off hidden parts of walls, on the game's thread: a
      // frame in which the eye moved, and one in which a door moved.
      {"clip_planes_us_eye_moved", [](Context& c, const Results&) { return c.clipPlanesCost().movingEyeUs; }},
      {"clip_planes_us_mesh_moved",
       [](Context& c, const Results&) { return c.clipPlanesCost().meshMovedUs; }},
      {"hit60_ns_full",
       [](Context& c, const Results&) { return medianNanosecondsOf60Probes(c.level, c.files); }},
      {"hit60_ns_small",
       [](Context& c, const Results&) {
         return medianNanosecondsOf60Probes(wallsEverywhereLevel(250), c.files);
       }},
      {"logic_ns_full",
       [](Context& c, const Results&) { return medianNanosecondsOfLogicFrame(c.level, c.files); }},
      // The level check: is the finish reachable, and what stands in the way.
      {"check_ms_full",
       [](Context& c, const Results&) { return medianMillisecondsOfLevelCheck(c.level, c.files); }},
      // ... and on crowded random 20 x 20 levels, one check each: the mean, the
      // worst, and the seed of the worst (vexhold-bench --check-random SEED 1).
      {"check_ms_random_mean", [](Context& c, const Results&) { return c.randomCheckCost().meanMs; }},
      {"check_ms_random_worst", [](Context& c, const Results&) { return c.randomCheckCost().worstMs; }},
      {"check_random_worst_seed",
       [](Context& c, const Results&) { return static_cast<double>(c.randomCheckCost().worstSeed); }},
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

LevelData committedFullLevel() {
  LevelData level;
  resetToStartValues(level);
  if (const auto error = loadLevelFile(VEXHOLD_BENCH_LEVELS "/full.lvl", level))
    std::fprintf(stderr, "vexhold-bench: %s\n", error->c_str());
  return level;
}

// Frames of one case alone, for bench/profile-frames.sh.
int drawOnly(int argc, char** argv) {
  const std::string view = argv[2], which = argv[3];
  if ((view != "start" && view != "overview") || (which != "full" && which != "empty")) {
    std::fprintf(stderr, "vexhold-bench: --draw-only start|overview full|empty SECONDS [FRAMES]\n");
    return 1;
  }
  QApplication app(argc, argv);
  double fps = 0;
  const auto frame = drawFramesAlone(
      committedFullLevel(), DataFiles({VEXHOLD_RUN_DIR}), view == "start" ? View::Start : View::Overview,
      which == "empty", std::max(std::atof(argv[4]), 0.1), argc > 5 ? std::atoi(argv[5]) : 0, fps);
  if (!frame) {
    std::printf("fps: n/a\n");
    return 1;
  }
  std::printf(
      "fps: %.6g\nms_logic: %.4g\nms_culling: %.4g\nms_submission: %.4g\nms_swap: %.4g\ncpu_ms: %.4g\n", fps,
      frame->logic, frame->culling, frame->submission, frame->swap, frame->cpu);
  return 0;
}

int run(int argc, char** argv) {
  if ((argc == 5 || argc == 6) && std::string(argv[1]) == "--draw-only") return drawOnly(argc, argv);
  if (argc == 3 && std::string(argv[1]) == "--write-full-level") return writeFullLevel(argv[2]);
  if (argc == 3 && std::string(argv[1]) == "--logic-frames") return runLogicFramesOnly(std::atoi(argv[2]));
  if (argc == 2 && std::string(argv[1]) == "--clip-planes") {
    const ClipCost cost = microsecondsOfClipPlanes(committedFullLevel(), DataFiles({VEXHOLD_RUN_DIR}));
    std::printf("clip_planes_us_eye_moved: %.6g\nclip_planes_us_mesh_moved: %.6g\n", cost.movingEyeUs,
                cost.meshMovedUs);
    return 0;
  }
  if (argc == 4 && std::string(argv[1]) == "--check-random") {
    printRandomLevelChecks(std::strtoull(argv[2], nullptr, 10), std::atoi(argv[3]),
                           DataFiles({VEXHOLD_RUN_DIR}));
    return 0;
  }
  std::string path = VEXHOLD_BENCH_LEVELS "/full.lvl";
  std::string screenshot;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--screenshot" && i + 1 < argc)
      screenshot = argv[++i];
    else
      path = arg;
  }
  Context context{LevelData{}, DataFiles({VEXHOLD_RUN_DIR}), screenshot, {}, {}, {}};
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
