#include "HitCost.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchFakes.h"

namespace vex::bench {

namespace {

// The player's contact probes: offsets from the eye.
constexpr Vec3 kProbeOffsets[11] = {{10, -20, -10},  {-10, 20, -10}, {-10, -20, -10}, {10, -35, 10},
                                    {-10, -35, -10}, {-10, -35, 10}, {10, -35, -10},  {10, -35, 0},
                                    {-10, -35, 0},   {0, -35, -10},  {0, -35, 10}};

struct Segment {
  Vec3 from, to;
};

std::vector<Segment> probeSegments(const LevelData& level) {
  std::vector<Segment> out;
  for (const Vec3& eye : eyesOverEveryCell(level))
    for (const Vec3& d : kProbeOffsets) out.push_back({eye, {eye.x + d.x, eye.y + d.y, eye.z + d.z}});
  return out;
}

constexpr int kBatch = 60;
constexpr int kBatches = 600;
constexpr int kPasses = 5;

}  // namespace

double medianNanosecondsOf60Probes(const LevelData& fixture, const DataFiles& files) {
  LevelData level = fixture;
  StartedGame game(level, files);
  tv::TTVScene& scene = *game.session.scene;
  const std::vector<Segment> segments = probeSegments(level);
  tv::HitInfo info;
  // The first test builds the scene's search structure; that is start-up work.
  scene.SceneHitTest(segments[0].from, segments[0].to, info, 1, 3, false);

  // The median of each pass; the quietest pass counts, as other programs on
  // the machine only ever add time.
  double best = 0;
  std::size_t next = 0;
  int hits = 0;
  for (int pass = 0; pass < kPasses; ++pass) {
    std::vector<double> costs;
    costs.reserve(kBatches);
    for (int batch = 0; batch < kBatches; ++batch) {
      const auto start = std::chrono::steady_clock::now();
      for (int i = 0; i < kBatch; ++i) {
        const Segment& s = segments[next];
        next = (next + 1) % segments.size();
        hits += scene.SceneHitTest(s.from, s.to, info, 1, 3, false) ? 1 : 0;
      }
      costs.push_back(
          std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(costs.begin(), costs.begin() + kBatches / 2, costs.end());
    const double median = costs[kBatches / 2];
    if (pass == 0 || median < best) best = median;
  }
  // Keeps the tests from being optimised away.
  if (hits < 0) return -1;
  return best;
}

}  // namespace vex::bench
