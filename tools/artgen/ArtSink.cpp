/*
 * Resolves file paths below one root folder, creating their folders, and writes QImages there in
 * the format the extension names. Written files and failures are counted on the sink. Each failure
 * is printed to stderr with a tool prefix, and the caller moves on.
 */
#include "tools/artgen/ArtSink.h"

#include <cstdio>
#include <system_error>

#include <QImage>

namespace vex::artgen {

// If the folder cannot be created, a failure is counted but the full path is still returned.
std::filesystem::path ArtSink::prepare(const std::string& relativePath) {
  const std::filesystem::path full = root_ / relativePath;
  std::error_code ec;
  std::filesystem::create_directories(full.parent_path(), ec);
  if (ec) fail("cannot create folder " + full.parent_path().string() + ": " + ec.message());
  return full;
}

void ArtSink::picture(const std::string& relativePath, const QImage& image) {
  const std::filesystem::path full = prepare(relativePath);
  const std::string ext = full.extension().string();
  bool saved = false;
  if (ext == ".bmp") {
    // Converting to RGB888 drops any alpha channel, so BMP and JPEG get 24-bit pixels.
    saved = image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(full.string()), "BMP");
  } else if (ext == ".jpg") {
    saved =
        image.convertToFormat(QImage::Format_RGB888).save(QString::fromStdString(full.string()), "JPEG", 92);
  } else if (ext == ".png") {
    saved = image.save(QString::fromStdString(full.string()), "PNG");
  }
  // An extension other than .bmp, .jpg or .png leaves saved false and counts as a failure.
  if (!saved) {
    fail("cannot write picture " + full.string());
    return;
  }
  ++files_;
}

void ArtSink::fail(const std::string& message) {
  ++failures_;
  std::fprintf(stderr, "vexhold_artgen: %s\n", message.c_str());
}

}  // namespace vex::artgen
