#pragma once
// Demos: the frame times and the input of a played game, one text line per
// frame, so a game can be played again frame for frame.
//
//   vexhold-demo 1
//   16.667 200,203 4 -2 1 0
//
// Fields of a frame line, separated by blanks: frame time in milliseconds
// (decimal), held scan codes joined by commas or "-" for none, mouse motion x,
// mouse motion y, first button (0/1), and the wheel's running count.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

struct DemoFrame {
  float frameTime = 0;    // ms
  std::bitset<256> keys;  // held scan codes
  std::int32_t mouseDX = 0;
  std::int32_t mouseDY = 0;
  bool button1 = false;
  std::int32_t wheel = 0;  // running count
  friend bool operator==(const DemoFrame&, const DemoFrame&) = default;
};

struct Demo {
  std::vector<DemoFrame> frames;
  // Set when a line could not be read: the frames before it are kept and a
  // replay stops there. Names the line (counted from 1).
  std::optional<std::string> error;
};

inline constexpr std::string_view kDemoHeader = "vexhold-demo 1";
// Bounds that keep a hostile file from costing unbounded memory or time, and
// keep every value a game can meet finite.
inline constexpr std::size_t kDemoMaxLineLength = 2048;
inline constexpr std::size_t kDemoMaxFrames = 2'000'000;
inline constexpr float kDemoMaxFrameTime = 10'000.0f;  // ms
inline constexpr std::int32_t kDemoMaxMouseMotion = 1'000'000;
inline constexpr std::int32_t kDemoMaxWheel = 100'000'000;

// Reads a whole demo. A missing or wrong header gives no frames and an error.
Demo readDemo(std::string_view text);

// Reads one frame line; nothing and a reason when it is malformed.
std::optional<DemoFrame> readDemoLine(std::string_view line, std::string& reason);

// One frame line without its line end. The frame time is written so that it
// reads back as the same float.
std::string writeDemoLine(const DemoFrame& frame);

// The header line and every frame, each line ended by "\n".
std::string writeDemo(const std::vector<DemoFrame>& frames);

}  // namespace vex
