#pragma once
// Writers for test pictures: PNG and JPEG through their libraries (one file
// each), BMP and PCX byte for byte.

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "pictures/Picture.h"

namespace vex::pictures::testing {

using Bytes = std::vector<std::uint8_t>;

Bytes encodePng(const Image& image);

// A PNG written sample by sample through libpng's classic writing interface,
// for the variants the simplified one cannot make.
struct PngSamples {
  int width = 1;
  int height = 1;
  int bitDepth = 8;
  int colourType = 6;  // 0 grey, 2 RGB, 3 palette, 4 grey and alpha, 6 RGBA
  bool interlaced = false;
  std::optional<double> gamma;         // written as a gAMA chunk
  std::vector<std::uint16_t> samples;  // row by row, the colour type's channels per pixel
  std::vector<std::array<std::uint8_t, 3>> palette;
  std::vector<std::uint8_t> paletteAlpha;                   // tRNS of a palette picture
  std::optional<std::array<std::uint16_t, 3>> transparent;  // tRNS of grey (first value) or RGB
};
Bytes encodePngSamples(const PngSamples& samples);
// Cmyk writes the four RGBA bytes as C, M, Y, K with Adobe's marker (as
// libjpeg and Photoshop do), CmykPlain without it, Ycck as YCCK (always with
// the marker).
enum class JpegColours { Rgb, Gray, Cmyk, CmykPlain, Ycck };
// quality 0..100
Bytes encodeJpeg(const Image& image, int quality, JpegColours colours = JpegColours::Rgb);

// A picture of the given sides whose pixel (x, y) is `colourAt(x, y)`.
template <class F>
Image makeImage(int width, int height, F colourAt) {
  Image image;
  image.width = width;
  image.height = height;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::array<std::uint8_t, 4> c = colourAt(x, y);
      image.rgba.insert(image.rgba.end(), c.begin(), c.end());
    }
  }
  return image;
}

// The fuzz targets start from some of the tests' pictures: with
// VEXHOLD_SEED_DIR set (to tests/data/fuzz-seeds), a test run writes them
// there as <target>/<name>. PictureSeeds.readWhole reads them back.
inline void keepAsSeed(const char* target, const std::string& name, const Bytes& bytes) {
  const char* folder = std::getenv("VEXHOLD_SEED_DIR");
  if (folder == nullptr || *folder == 0) return;
  const std::filesystem::path dir = std::filesystem::path(folder) / target;
  std::filesystem::create_directories(dir);
  std::string file = name;
  for (char& c : file) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.';
    if (!plain) c = '-';
  }
  std::ofstream(dir / file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::array<std::uint8_t, 4> pixelAt(const Image& image, int x, int y) {
  const std::size_t at =
      (static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x)) * 4;
  return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2], image.rgba[at + 3]};
}

}  // namespace vex::pictures::testing
