#pragma once
// Per-pixel picture making: a function of the pixel gives its colour.

#include <algorithm>
#include <cmath>

#include <QImage>

namespace vex::artgen {

// A colour with channels in [0, 1] (unclamped while mixing).
struct Rgb {
  double r = 0, g = 0, b = 0;
};

inline Rgb operator+(Rgb a, Rgb b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b};
}
inline Rgb operator*(Rgb a, double s) {
  return {a.r * s, a.g * s, a.b * s};
}
inline Rgb operator*(Rgb a, Rgb b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b};
}
inline Rgb mix(Rgb a, Rgb b, double t) {
  return a * (1.0 - t) + b * t;
}
inline Rgb rgb8(int r, int g, int b) {
  return {r / 255.0, g / 255.0, b / 255.0};
}

inline double clamp01(double v) {
  return std::clamp(v, 0.0, 1.0);
}
inline double smoothstep(double e0, double e1, double x) {
  const double t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0 - 2.0 * t);
}

inline QRgb toQRgb(Rgb c) {
  auto q = [](double v) { return static_cast<int>(std::lround(clamp01(v) * 255.0)); };
  return qRgb(q(c.r), q(c.g), q(c.b));
}

// Calls shade(x, y) -> Rgb for every pixel of a w x h picture.
template <class Shade>
QImage renderPicture(int w, int h, Shade shade) {
  QImage image(w, h, QImage::Format_RGB32);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < w; ++x) line[x] = toQRgb(shade(x, y));
  }
  return image;
}

// Distance between a and b on a ring of the given length.
inline double wrapDistance(double a, double b, double length) {
  const double d = std::fabs(a - b);
  return std::min(d, length - d);
}

}  // namespace vex::artgen
