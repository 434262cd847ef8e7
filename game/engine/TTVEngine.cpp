/*
 * Owns the data files, an optional renderer and the frame clock behind a private implementation.
 * InitWindowed creates the renderer; ClearFrame and PresentFrame bracket each frame, timing it on
 * the clock and beginning and ending the renderer's frame. Without a renderer, drawing calls are
 * skipped and the draw-call and render-time queries return zeros.
 */
#include "game/engine/TTVEngine.h"

#include <iostream>

#include "game/engine/FrameClock.h"
#include "game/engine/Renderer.h"

namespace vex::tv {

struct TTVEngine::Impl {
  DataFiles files;
  GlSurface* surface = nullptr;
  std::unique_ptr<Renderer> renderer;
  FrameClock clock;
  // Remembered so that a renderer created later by InitWindowed starts with the current setting.
  bool naive = false;
  // Lets PresentFrame end a renderer frame only when ClearFrame began one.
  bool inFrame = false;
};

TTVEngine::TTVEngine(DataFiles files) : impl_(std::make_unique<Impl>()) {
  impl_->files = std::move(files);
}

TTVEngine::~TTVEngine() = default;

void TTVEngine::InitWindowed(GlSurface* surface, bool) {
  // Drops any earlier renderer first, so a null surface or a failed creation leaves the engine
  // headless rather than still bound to the old surface.
  impl_->renderer.reset();
  impl_->surface = nullptr;
  if (!surface) return;
  std::string error;
  impl_->renderer = createGlRenderer(*surface, error);
  if (!impl_->renderer) {
    std::cerr << "vexhold: no 3D drawing: " << error << "\n";
    return;
  }
  impl_->surface = surface;
  impl_->renderer->setNaiveDrawing(impl_->naive);
}

void TTVEngine::ClearFrame(bool clearDepthOnly) {
  impl_->clock.frameStarted(FrameClock::Clock::now());
  impl_->inFrame = true;
  if (impl_->renderer) impl_->renderer->beginFrame(clearDepthOnly);
}

void TTVEngine::PresentFrame() {
  if (impl_->renderer && impl_->inFrame) impl_->renderer->endFrame();
  impl_->inFrame = false;
  impl_->clock.frameEnded(FrameClock::Clock::now());
}

float TTVEngine::FrameTime() const {
  return impl_->clock.frameTime();
}

void TTVEngine::SetFixedFrameTime(std::optional<float> ms) {
  impl_->clock.setFixed(ms);
}

void TTVEngine::PauseClock() {
  impl_->clock.paused(FrameClock::Clock::now());
}

void TTVEngine::ResumeClock() {
  impl_->clock.resumed(FrameClock::Clock::now());
}

double TTVEngine::GameClock() const {
  return impl_->clock.gameClock();
}

bool TTVEngine::IsHeadless() const {
  return !impl_->renderer;
}

const DataFiles& TTVEngine::Files() const {
  return impl_->files;
}

Renderer* TTVEngine::renderer() {
  return impl_->renderer.get();
}

int TTVEngine::DrawCallsLastFrame() const {
  return impl_->renderer ? impl_->renderer->drawCallsLastFrame() : 0;
}

RenderTimes TTVEngine::RenderTimesLastFrame() const {
  return impl_->renderer ? impl_->renderer->renderTimesLastFrame() : RenderTimes{};
}

void TTVEngine::SetNaiveDrawing(bool naive) {
  impl_->naive = naive;
  if (impl_->renderer) impl_->renderer->setNaiveDrawing(naive);
}

}  // namespace vex::tv
