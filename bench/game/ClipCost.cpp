/*
 * Times FaceClipping::compute on a started game's scene. It builds the world's faces once from the
 * scene's meshes and copies every mesh position, marking all of them with the same all-ones
 * vector. It times one compute per eye while walking over every cell, then one per frame while a
 * single mesh sinks with the eye fixed. Each series is reduced to its median.
 */
#include "ClipCost.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "BenchFakes.h"
#include "game/engine/FaceClipping.h"
#include "game/engine/SceneState.h"
#include "game/engine/WorldGeometry.h"

namespace vex::bench {

namespace {

double median(std::vector<double> values) {
  // Partial sort of the copy; with an even count it picks the upper middle, index 2 of 4.
  std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

}  // namespace

ClipCost microsecondsOfClipPlanes(const LevelData& fixture, const DataFiles& files) {
  LevelData level = fixture;
  StartedGame game(level, files);
  const tv::SceneState& scene = game.session.scene->state();
  const tv::WorldGeometry geometry = tv::buildWorldGeometry(scene.meshPointers());
  std::vector<Vec3> positions;
  for (const auto& mesh : scene.meshes) positions.push_back(mesh->position);
  const std::vector<std::uint8_t> everything(positions.size(), 1);

  // Eye height over each cell in turn, a few units further each frame.
  std::vector<Vec3> eyes;
  // Four eyes per cell, shifted by 0, 3, 6 and 9 in x and 0, 2, 4 and 6 in z.
  for (const Vec3& eye : eyesOverEveryCell(level))
    for (const float step : {0.0f, 1.0f, 2.0f, 3.0f})
      eyes.push_back({eye.x + 3 * step, eye.y, eye.z + 2 * step});

  using Clock = std::chrono::steady_clock;
  const auto microseconds = [](Clock::time_point since) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count();
  };
  tv::FaceClipping clipping;
  std::vector<tv::ClipPlane> planes;
  std::vector<double> moving, moved;
  const std::uint64_t version = 1;
  // Untimed call at the first eye, so the first timed frame does not start from nothing.
  clipping.compute(geometry.faces, version, positions, everything, everything, eyes[0], planes);
  for (const Vec3& eye : eyes) {
    const auto start = Clock::now();
    clipping.compute(geometry.faces, version, positions, everything, everything, eye, planes);
    moving.push_back(microseconds(start));
  }
  // A door sinks: one mesh a unit lower each frame, the eye standing still.
  const std::size_t door = positions.size() / 2;
  for (int frame = 0; frame < 50; ++frame) {
    positions[door].y -= 1;
    const auto start = Clock::now();
    // The eye stays at the last position of the walk while only the mesh position changes.
    clipping.compute(geometry.faces, version, positions, everything, everything, eyes.back(), planes);
    moved.push_back(microseconds(start));
  }
  return {median(moving), median(moved)};
}

}  // namespace vex::bench
