#include "game/Demo.h"

#include <charconv>
#include <cmath>

namespace vex {

namespace {

// Splits at runs of blanks and tabs.
std::vector<std::string_view> fields(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t i = 0;
  // Each pass skips a run of blanks, then takes the following run of other characters, so "  a\tb
  // " gives "a" and "b" and no empty field.
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// Parses into 64 bits so values outside int32 meet the bounds before the narrowing cast; ptr !=
// end rejects trailing text such as "12x".
bool readInt(std::string_view text, std::int64_t low, std::int64_t high, std::int32_t& out) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || value < low || value > high) return false;
  out = static_cast<std::int32_t>(value);
  return true;
}

bool readFrameTime(std::string_view text, float& out) {
  // Plain decimals only: no sign, no exponent, no "inf" or "nan".
  for (char c : text) {
    // The filter keeps out a sign, "inf" and "nan", which from_chars would otherwise accept.
    if (!(c == '.' || (c >= '0' && c <= '9'))) return false;
  }
  float value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end || !std::isfinite(value) || value > kDemoMaxFrameTime) return false;
  out = value;
  return true;
}

bool readKeys(std::string_view text, std::bitset<256>& keys) {
  // Bits are cleared first so no codes carry over; "5,5" sets one bit, while an empty part as in
  // "1,,2" or a trailing comma fails.
  keys.reset();
  if (text == "-") return true;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    std::int32_t code = 0;
    // The sign test rejects "-0", which readInt's range 0..255 would let through.
    if (part.empty() || part[0] == '-' || part[0] == '+' || !readInt(part, 0, 255, code)) return false;
    keys.set(static_cast<std::size_t>(code));
    if (comma == std::string_view::npos) return true;
    start = comma + 1;
  }
}

std::string_view withoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

std::optional<DemoFrame> readDemoLine(std::string_view line, std::string& reason) {
  line = withoutCarriageReturn(line);
  // Length is measured after the carriage return is dropped and before splitting, which bounds the
  // work per line.
  if (line.size() > kDemoMaxLineLength) {
    reason = "line too long";
    return std::nullopt;
  }
  const auto parts = fields(line);
  if (parts.size() != 6) {
    reason = "expected 6 fields, found " + std::to_string(parts.size());
    return std::nullopt;
  }
  DemoFrame frame;
  std::int32_t button = 0;
  if (!readFrameTime(parts[0], frame.frameTime)) {
    reason = "bad frame time";
  } else if (!readKeys(parts[1], frame.keys)) {
    reason = "bad scan codes";
  } else if (!readInt(parts[2], -kDemoMaxMouseMotion, kDemoMaxMouseMotion, frame.mouseDX) ||
             !readInt(parts[3], -kDemoMaxMouseMotion, kDemoMaxMouseMotion, frame.mouseDY)) {
    reason = "bad mouse motion";
  } else if (!readInt(parts[4], 0, 1, button)) {
    reason = "bad button";
  } else if (!readInt(parts[5], -kDemoMaxWheel, kDemoMaxWheel, frame.wheel)) {
    reason = "bad wheel count";
  } else {
    frame.button1 = button == 1;
    return frame;
  }
  return std::nullopt;
}

Demo readDemo(std::string_view text) {
  Demo demo;
  std::size_t lineNumber = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    ++lineNumber;
    const std::size_t newline = text.find('\n', pos);
    const std::string_view line = text.substr(pos, newline == text.npos ? text.npos : newline - pos);
    pos = newline == text.npos ? text.size() : newline + 1;
    if (lineNumber == 1) {
      if (withoutCarriageReturn(line) != kDemoHeader) {
        demo.error = "demo line 1: expected \"" + std::string(kDemoHeader) + "\"";
        return demo;
      }
      continue;
    }
    // The cap is tested before the line is parsed, so exactly kDemoMaxFrames frames are accepted
    // and any further line, even a bad one, reports the cap.
    if (demo.frames.size() >= kDemoMaxFrames) {
      demo.error = "demo line " + std::to_string(lineNumber) + ": more than " +
                   std::to_string(kDemoMaxFrames) + " frames";
      return demo;
    }
    std::string reason;
    auto frame = readDemoLine(line, reason);
    if (!frame) {
      demo.error = "demo line " + std::to_string(lineNumber) + ": " + reason;
      return demo;
    }
    demo.frames.push_back(*frame);
  }
  if (lineNumber == 0) demo.error = "demo line 1: empty file";
  return demo;
}

std::string writeDemoLine(const DemoFrame& frame) {
  char time[64];
  const auto written = std::to_chars(time, time + sizeof time, frame.frameTime, std::chars_format::fixed);
  std::string line(time, written.ptr);
  line += ' ';
  bool any = false;
  // Codes come out ascending and comma-joined: time 16.5, keys 200 and 203, motion 4 and -2,
  // button held, wheel 0 gives "16.5 200,203 4 -2 1 0".
  for (std::size_t code = 0; code < frame.keys.size(); ++code) {
    if (!frame.keys.test(code)) continue;
    if (any) line += ',';
    line += std::to_string(code);
    any = true;
  }
  if (!any) line += '-';
  line += ' ' + std::to_string(frame.mouseDX) + ' ' + std::to_string(frame.mouseDY) + ' ' +
          (frame.button1 ? "1" : "0") + ' ' + std::to_string(frame.wheel);
  return line;
}

std::string writeDemo(const std::vector<DemoFrame>& frames) {
  // An empty frame list gives only the header line, which readDemo reads back as no frames and no
  // error.
  std::string text(kDemoHeader);
  text += '\n';
  for (const DemoFrame& frame : frames) {
    text += writeDemoLine(frame);
    text += '\n';
  }
  return text;
}

}  // namespace vex
