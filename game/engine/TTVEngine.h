#pragma once
// The engine: owns the renderer (or none, headless), the frame clock and the
// data roots that art paths are resolved against.

#include <chrono>
#include <memory>
#include <optional>

#include "common/DataFiles.h"
#include "game/engine/EngineTypes.h"

namespace vex::tv {

class Renderer;
struct RenderTimes;

class TTVEngine {
 public:
  explicit TTVEngine(DataFiles files = DataFiles());
  ~TTVEngine();
  TTVEngine(const TTVEngine&) = delete;
  TTVEngine& operator=(const TTVEngine&) = delete;

  // Binds the engine to a window. A null surface (or a surface whose context
  // cannot be made current) leaves the engine headless: everything works but
  // drawing, which does nothing.
  void InitWindowed(GlSurface* surface, bool windowed);
  void ClearFrame(bool clearDepthOnly);
  void PresentFrame();
  // Duration of the previous frame in milliseconds.
  float FrameTime() const;

  // Replays and tests drive the clock: while set, every frame lasts exactly
  // this many milliseconds, for FrameTime and the animation clock alike.
  void SetFixedFrameTime(std::optional<float> ms);
  // The game pauses and resumes: the time between is no frame's time.
  void PauseClock();
  void ResumeClock();
  // Milliseconds of game time: the sum of all frame times so far. Actors animate by it.
  double GameClock() const;

  bool IsHeadless() const;
  const DataFiles& Files() const;
  Renderer* renderer();  // null when headless
  int DrawCallsLastFrame() const;
  // The renderer's share of the last frame (all zero when headless), for the benchmark.
  RenderTimes RenderTimesLastFrame() const;
  // Benchmark switch: one draw call per mesh instead of batches per texture.
  void SetNaiveDrawing(bool naive);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vex::tv
