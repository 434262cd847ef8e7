// Every input the fuzzer ever crashed the demo reader with, read again: the
// frames it keeps lie within the demo's bounds and write out and read back
// the same; a stop names its line.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/Demo.h"

namespace vex {
namespace {

TEST(DemoFuzzRegressions, storedCrashersReadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / "fuzz_demo";
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() == ".gitkeep") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const Demo demo = readDemo(text);
    if (demo.error) {
      EXPECT_EQ(demo.error->rfind("demo line ", 0), 0u) << entry.path();
    }
    for (const DemoFrame& frame : demo.frames) {
      EXPECT_TRUE(std::isfinite(frame.frameTime) && frame.frameTime <= kDemoMaxFrameTime) << entry.path();
    }
    EXPECT_EQ(readDemo(writeDemo(demo.frames)).frames, demo.frames) << entry.path();
  }
}

}  // namespace
}  // namespace vex
