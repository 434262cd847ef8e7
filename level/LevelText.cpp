// The level file as text: the writer and the line-by-line reader.

#include <cstdint>
#include <string>
#include <string_view>

#include "level/LevelFields.h"
#include "level/LevelText.h"
#include "level/NumberText.h"

namespace vex {

namespace {

class LevelTextWriter {
 public:
  void real(float value) { line(formatReal(value)); }
  void flag(bool value) { line(value ? "TRUE" : "FALSE"); }
  void integer(std::int32_t value) { line(std::to_string(value)); }
  std::string take() { return std::move(text_); }

 private:
  void line(std::string_view value) {
    text_ += value;
    text_ += "\r\n";
  }
  std::string text_;
};

// Walks the text as the file was always read: numbers may be preceded by
// blank space and empty lines, flags take a whole line. A line ends at LF,
// with a CR before it belonging to the line end, so LF-only files read the
// same. Past the end numbers read as 0 and flags keep their value.
class LevelTextReader {
 public:
  explicit LevelTextReader(std::string_view text) : text_(text) {}

  void real(float& value) {
    if (failed()) return;
    const std::optional<std::string_view> token = nextNumberToken();
    if (!token) {
      value = 0;
      return;
    }
    const std::optional<float> parsed = parseReal(*token);
    if (!parsed) return fail();
    value = *parsed;
  }

  void integer(std::int32_t& value) {
    if (failed()) return;
    const std::optional<std::string_view> token = nextNumberToken();
    if (!token) {
      value = 0;
      return;
    }
    const std::optional<std::int32_t> parsed = parseInteger(*token);
    if (!parsed) return fail();
    value = *parsed;
  }

  void flag(bool& value) {
    if (failed() || pos_ >= text_.size()) return;
    const std::string_view line = nextLine();
    if (line == "TRUE") value = true;
    if (line == "FALSE") value = false;
  }

  bool failed() const { return failed_; }

 private:
  static bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
  static bool isTokenChar(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte > 0x20 && byte != 0x7F;
  }

  void fail() { failed_ = true; }

  // The run of non-blank, non-control characters after any blank space; the
  // rest of its line is passed over. Nothing at the end of the text.
  std::optional<std::string_view> nextNumberToken() {
    while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
    if (pos_ >= text_.size()) return std::nullopt;
    const std::size_t start = pos_;
    while (pos_ < text_.size() && isTokenChar(text_[pos_])) ++pos_;
    const std::string_view token = text_.substr(start, pos_ - start);
    nextLine();
    return token;
  }

  std::string_view nextLine() {
    const std::size_t start = pos_;
    const std::size_t end = text_.find('\n', pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    std::string_view line = text_.substr(start, (end == std::string_view::npos ? text_.size() : end) - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    return line;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace

std::string writeLevelText(const LevelData& level) {
  LevelTextWriter writer;
  visitLevelFields(level, writer);
  return writer.take();
}

std::optional<std::string> readLevelText(std::string_view text, LevelData& level) {
  if (text.size() > kMaxLevelFileBytes) return std::string(kLevelFileTooLarge);
  // Read into a copy: a load that fails half-way leaves the level as it was.
  LevelData read = level;
  LevelTextReader reader(text);
  visitLevelFields(read, reader);
  if (reader.failed()) return std::string(kInvalidNumericInput);
  level = read;
  return std::nullopt;
}

}  // namespace vex
