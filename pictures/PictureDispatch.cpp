// Choosing a reader, and the stand-in for pictures that cannot be read.

#include <algorithm>
#include <cctype>
#include <string>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

// Bytes shorter than the signature never match, so an empty span matches nothing.
bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> signature) {
  return bytes.size() >= signature.size() && std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::string lowerExtension(std::string_view name) {
  const std::size_t dot = name.rfind('.');
  const std::size_t slash = name.find_last_of("/\\");
  // No extension when there is no dot, or when the last dot lies in a folder name: "a.dir/file"
  // gives "", while "x/Tex.PNG" gives "png".
  if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
  std::string extension(name.substr(dot + 1));
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

}  // namespace

// Signatures win over the name, so a PNG file named .bmp still goes to readPng.
PictureResult readPicture(std::span<const std::uint8_t> bytes, std::string_view name) {
  if (startsWith(bytes, {'B', 'M'})) return readBmp(bytes);
  if (startsWith(bytes, {0x89, 'P', 'N', 'G'})) return readPng(bytes);
  if (startsWith(bytes, {0xFF, 0xD8, 0xFF})) return readJpeg(bytes);
  // PCX has only a weak signature: maker byte 10 and encoding 0 or 1.
  if (bytes.size() >= 3 && bytes[0] == 0x0A && bytes[2] <= 1) return readPcx(bytes);
  // Reached only when no signature matches, including the loose PCX test; an unknown or missing
  // extension ends in the failure.
  const std::string extension = lowerExtension(name);
  if (extension == "bmp") return readBmp(bytes);
  if (extension == "pcx") return readPcx(bytes);
  if (extension == "png") return readPng(bytes);
  if (extension == "jpg" || extension == "jpeg") return readJpeg(bytes);
  return failure("Unknown picture format: " + std::string(name));
}

Image placeholderImage() {
  constexpr int kSide = 64;
  constexpr int kSquare = 8;
  Image image = blankImage(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      // Squares whose column and row indexes add up to an even number turn magenta; the rest stay
      // opaque black. For example, pixel (8,0) lies in square (1,0) and stays black.
      if ((x / kSquare + y / kSquare) % 2 != 0) continue;
      std::uint8_t* pixel = &image.rgba[static_cast<std::size_t>((y * kSide + x) * 4)];
      pixel[0] = 255;  // magenta
      pixel[2] = 255;
    }
  }
  return image;
}

}  // namespace vex::pictures
