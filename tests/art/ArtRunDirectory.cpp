/*
 * Reads pictures from the run directory through the game's own picture decoder and turns them into
 * QImages, so the tests see exactly what the game can read. It also supplies the pixel measures
 * the art tests compare pictures with. These either average the per-channel absolute differences
 * along a row or column, or give the straight-line RGB distance; both ignore alpha.
 */
#include "tests/art/ArtRunDirectory.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "pictures/Picture.h"

namespace vex::arttest {
namespace {

// Mean of the three channel differences, from 0 to 255; black against white gives 255.
double pixelDifference(QRgb p, QRgb q) {
  return (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) /
         3.0;
}

}  // namespace

std::filesystem::path runDirectory() {
  // VEXHOLD_RUN_DIR is a macro fixed at build time, and the path is used as given.
  return std::filesystem::path(VEXHOLD_RUN_DIR);
}

QImage loadRunPicture(const std::string& relativePath) {
  // Through the game's own readers: what they cannot read, the game cannot show.
  std::ifstream in(runDirectory() / relativePath, std::ios::binary);
  if (!in) return {};
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  const pictures::PictureResult result = pictures::readPicture(bytes, relativePath);
  if (!result.image) return {};
  const pictures::Image& picture = *result.image;
  // Alpha is dropped: Format_RGB32 keeps only RGB, read from each 4-byte RGBA pixel at offset (y *
  // width + x) * 4.
  QImage image(picture.width, picture.height, QImage::Format_RGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                             static_cast<std::size_t>(x)) *
                            4;
      image.setPixel(x, y, qRgb(picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]));
    }
  }
  return image;
}

double columnDifference(const QImage& first, int a, const QImage& second, int b, bool reversed) {
  // Only the common height n is walked; when reversed is set, b's column is read from y = n - 1
  // down to 0 while a's runs upward.
  const int n = std::min(first.height(), second.height());
  double sum = 0.0;
  for (int y = 0; y < n; ++y)
    sum += pixelDifference(first.pixel(a, y), second.pixel(b, reversed ? n - 1 - y : y));
  return sum / n;
}

double rowDifference(const QImage& first, int a, const QImage& second, int b, bool reversed) {
  const int n = std::min(first.width(), second.width());
  double sum = 0.0;
  for (int x = 0; x < n; ++x)
    sum += pixelDifference(first.pixel(x, a), second.pixel(reversed ? n - 1 - x : x, b));
  return sum / n;
}

double colourDistance(QRgb a, QRgb b) {
  const double dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b);
  // Ranges up to sqrt(3 * 255 * 255), about 441.7, between black and white.
  return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace vex::arttest
