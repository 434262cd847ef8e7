// PNG through libpng's simplified reading interface, which catches libpng's
// own errors and hands back a message. The only file that includes png.h.

#include <png.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};
// Ancillary chunks that change the pixels; every other ancillary chunk (text,
// colour profiles, private data) is left out before libpng sees the file.
constexpr std::array<std::string_view, 6> kPixelChunks{"PLTE", "tRNS", "gAMA", "cHRM", "sRGB", "sBIT"};

bool isCritical(std::string_view type) {
  return type[0] >= 'A' && type[0] <= 'Z';
}

std::string printable(std::string_view type) {
  std::string out(type);
  for (char& c : out) {
    if (c < 0x20 || c > 0x7e) c = '?';
  }
  return out;
}

struct Chunks {
  std::vector<std::uint8_t> bytes;
  std::string error;
};

// The file with only the chunks the picture needs. libpng sets aside the
// length a chunk claims before it reads the chunk, and inflates compressed
// text in full: a file of a few hundred bytes could make it ask for
// gigabytes. Each chunk must fit in the file; critical chunks, known or not,
// stay for libpng to judge. What is not a PNG file, or ends before a chunk
// header, goes to libpng as it is, for libpng's own message.
Chunks neededChunks(std::span<const std::uint8_t> file) {
  if (file.size() < kSignature.size() || !std::equal(kSignature.begin(), kSignature.end(), file.begin()))
    return {{file.begin(), file.end()}, {}};
  Chunks out;
  out.bytes.assign(kSignature.begin(), kSignature.end());
  std::size_t at = kSignature.size();
  while (file.size() - at >= 8) {
    const std::uint32_t length = be32(file, at);
    const std::string_view type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    if (file.size() - at < 12 || length > 0x7fffffffu || length > file.size() - at - 12) {
      out.error = "PNG file cannot be read: chunk \"" + printable(type) + "\" is longer than the file";
      return out;
    }
    const std::size_t whole = std::size_t{length} + 12;
    if (isCritical(type) || std::find(kPixelChunks.begin(), kPixelChunks.end(), type) != kPixelChunks.end())
      out.bytes.insert(out.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at),
                       file.begin() + static_cast<std::ptrdiff_t>(at + whole));
    at += whole;
    if (type == "IEND") return out;
  }
  out.bytes.insert(out.bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at), file.end());
  return out;
}

}  // namespace

PictureResult readPng(std::span<const std::uint8_t> bytes) {
  const Chunks chunks = neededChunks(bytes);
  if (!chunks.error.empty()) return failure(chunks.error);
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, chunks.bytes.data(), chunks.bytes.size()) == 0) {
    std::string message = std::string("PNG file cannot be read: ") + png.message;
    png_image_free(&png);
    return failure(std::move(message));
  }
  if (auto error = checkSides("PNG", png.width, png.height)) {
    png_image_free(&png);
    return failure(std::move(*error));
  }
  png.format = PNG_FORMAT_RGBA;
  Image image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
    std::string message = std::string("PNG file cannot be read: ") + png.message;
    png_image_free(&png);
    return failure(std::move(message));
  }
  png_image_free(&png);
  return success(std::move(image));
}

}  // namespace vex::pictures
