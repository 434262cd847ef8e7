#include "tests/art/ArtRunDirectory.h"

#include <cmath>
#include <cstdlib>

namespace vex::arttest {
namespace {

double pixelDifference(QRgb p, QRgb q) {
  return (std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q))) /
         3.0;
}

}  // namespace

std::filesystem::path runDirectory() {
  return std::filesystem::path(VEXHOLD_RUN_DIR);
}

QImage loadRunPicture(const std::string& relativePath) {
  const std::filesystem::path file = runDirectory() / relativePath;
  QImage image(QString::fromStdString(file.string()));
  return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
}

double columnDifference(const QImage& first, int a, const QImage& second, int b, bool reversed) {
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
  return std::sqrt(dr * dr + dg * dg + db * db);
}

}  // namespace vex::arttest
