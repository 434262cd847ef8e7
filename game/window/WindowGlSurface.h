#pragma once
// A GL 3.3 core context on a QWindow, as the engine draws into it. Swapping
// waits for no vertical retrace: the game draws as fast as it can.

#include <memory>

#include <QOpenGLContext>
#include <QWindow>

#include "game/engine/EngineTypes.h"

namespace vex {

class WindowGlSurface : public tv::GlSurface {
 public:
  // vsync: swaps wait for the display's refresh where the system offers it.
  WindowGlSurface(QWindow& window, bool vsync);
  ~WindowGlSurface() override;

  // The format a window must have before it is created.
  static QSurfaceFormat requiredFormat(bool vsync);

  bool makeCurrent() override;
  void swapBuffers() override;
  int width() const override;
  int height() const override;
  void* procAddress(const char* name) override;

 private:
  QWindow& window_;
  bool vsync_;
  std::unique_ptr<QOpenGLContext> context_;
  bool failed_ = false;  // reported once; drawing then stays off
};

}  // namespace vex
