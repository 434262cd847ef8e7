#pragma once
// Where the generator puts its files: one root directory, paths below it as the
// game names them. Failures are counted and reported once each on stderr, so one
// broken picture does not stop the rest of the art.

#include <filesystem>
#include <string>

class QImage;

namespace vex::artgen {

class ArtSink {
 public:
  explicit ArtSink(std::filesystem::path root) : root_(std::move(root)) {}

  // Writes a picture; the format follows the extension (.bmp 24-bit, .jpg
  // quality 92, .png).
  void picture(const std::string& relativePath, const QImage& image);

  // Full path for a file below the root, its folders created.
  std::filesystem::path prepare(const std::string& relativePath);

  void fail(const std::string& message);
  bool ok() const { return failures_ == 0; }
  int fileCount() const { return files_; }
  void countFile() { ++files_; }

 private:
  std::filesystem::path root_;
  int failures_ = 0;
  int files_ = 0;
};

}  // namespace vex::artgen
