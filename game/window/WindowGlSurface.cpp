/*
 * Creates the GL context lazily on the first makeCurrent, on the window's native surface, and
 * keeps it; a context that fails or is below 3.3 is dropped once, and every later makeCurrent
 * answers false. Sizes are reported in device pixels.
 */
#include "game/window/WindowGlSurface.h"

#include <cmath>
#include <cstdio>

namespace vex {

WindowGlSurface::WindowGlSurface(QWindow& window, bool vsync) : window_(window), vsync_(vsync) {}

WindowGlSurface::~WindowGlSurface() {
  if (context_) context_->doneCurrent();
}

QSurfaceFormat WindowGlSurface::requiredFormat(bool vsync) {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
  format.setSwapInterval(vsync ? 1 : 0);
  return format;
}

bool WindowGlSurface::makeCurrent() {
  if (failed_) return false;
  if (!context_) {
    window_.create();
    context_ = std::make_unique<QOpenGLContext>();
    context_->setFormat(requiredFormat(vsync_));
    const bool made = context_->create();
    const QSurfaceFormat got = context_->format();
    // Version as one number: 3.3 gives 33 and passes, 3.2 gives 32 and fails, 4.1 gives 41.
    if (!made || got.majorVersion() * 10 + got.minorVersion() < 33) {
      std::fprintf(stderr,
                   "vexhold: no OpenGL 3.3 context for the game window; the game runs without a picture\n");
      context_.reset();
      failed_ = true;
      return false;
    }
  }
  return context_->makeCurrent(&window_);
}

// A hidden or not yet mapped window has nothing to swap.
void WindowGlSurface::swapBuffers() {
  if (context_ && window_.isExposed()) context_->swapBuffers(&window_);
}

int WindowGlSurface::width() const {
  // Logical size times the pixel ratio, rounded: 800 at ratio 1.25 gives 1000.
  return static_cast<int>(std::lround(window_.width() * window_.devicePixelRatio()));
}

int WindowGlSurface::height() const {
  return static_cast<int>(std::lround(window_.height() * window_.devicePixelRatio()));
}

void* WindowGlSurface::procAddress(const char* name) {
  // Without a context, as after a failure, no function can be looked up.
  if (!context_) return nullptr;
  return reinterpret_cast<void*>(context_->getProcAddress(name));
}

}  // namespace vex
