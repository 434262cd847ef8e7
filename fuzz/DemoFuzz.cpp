// Any bytes as a demo: the reader must keep only frames within the demo's
// bounds, name the line it stopped at, and whatever frames it read must write
// out and read back the same.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/Demo.h"

namespace {

bool inBounds(const vex::DemoFrame& frame) {
  return std::isfinite(frame.frameTime) && frame.frameTime >= 0 &&
         frame.frameTime <= vex::kDemoMaxFrameTime && std::abs(frame.mouseDX) <= vex::kDemoMaxMouseMotion &&
         std::abs(frame.mouseDY) <= vex::kDemoMaxMouseMotion && std::abs(frame.wheel) <= vex::kDemoMaxWheel;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const vex::Demo demo = vex::readDemo(text);
  if (demo.frames.size() > vex::kDemoMaxFrames) std::abort();
  if (demo.error && demo.error->rfind("demo line ", 0) != 0) std::abort();
  for (const vex::DemoFrame& frame : demo.frames) {
    if (!inBounds(frame)) std::abort();
  }
  const vex::Demo again = vex::readDemo(vex::writeDemo(demo.frames));
  if (again.error && !demo.frames.empty()) std::abort();
  if (again.frames != demo.frames) std::abort();
  return 0;
}
