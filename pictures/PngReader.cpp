// PNG through libpng's classic reading interface. Samples are taken as
// stored, as the BMP, PCX and JPEG readers take theirs: game textures are
// painted for the screen, so a gAMA, cHRM or sRGB chunk changes nothing
// (a texture saved with gamma 1.0 would otherwise come out darker). Palette,
// grey and transparency are widened to RGBA; 16-bit samples are scaled to 8
// bits with rounding. The only file that includes png.h.

#include <png.h>

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 80, 78, 71, 13, 10, 26, 10};
// The ancillary chunks that change the pixels we make; every other ancillary
// chunk (text, colour profiles and gamma, which we do not apply, private
// data) is left out before libpng sees the file.
constexpr std::array<std::string_view, 2> kPixelChunks{"PLTE", "tRNS"};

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

// What libpng's callbacks share: the bytes it reads from and the message of
// its last error. Plain data, so that a long jump skips no destructor.
struct Source {
  const std::uint8_t* data = nullptr;
  std::size_t size = 0;
  std::size_t at = 0;
  char message[200] = {};
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  auto* source = static_cast<Source*>(png_get_error_ptr(png));
  std::snprintf(source->message, sizeof source->message, "%s", message);
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep out, png_size_t count) {
  auto* source = static_cast<Source*>(png_get_io_ptr(png));
  if (count > source->size - source->at) png_error(png, "the file ends early");
  std::memcpy(out, source->data + source->at, count);
  source->at += count;
}

// The header and the chunks before the pixels, and the transforms to 8-bit
// RGBA. Returns false with the message in `source`.
bool readHeader(png_structp png, png_infop info, Source& source, png_uint_32& width, png_uint_32& height) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_set_read_fn(png, &source, readBytes);
  png_read_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  const int colourType = png_get_color_type(png, info);
  png_set_expand(png);  // palette to RGB, 1-4 bit grey to 8 bits, tRNS to alpha
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  if ((colourType & PNG_COLOR_MASK_ALPHA) == 0 && png_get_valid(png, info, PNG_INFO_tRNS) == 0)
    png_set_add_alpha(png, 0xFFFF, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_channels(png, info) != 4 || png_get_bit_depth(png, info) != 8 ||
      png_get_rowbytes(png, info) != std::size_t{width} * 4) {
    std::snprintf(source.message, sizeof source.message, "unexpected sample layout");
    return false;
  }
  return true;
}

// Every row, interlaced or not; false with the message in the source.
bool readPixels(png_structp png, png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_read_image(png, rows);
  return true;
}

}  // namespace

PictureResult readPng(std::span<const std::uint8_t> bytes) {
  const Chunks chunks = neededChunks(bytes);
  if (!chunks.error.empty()) return failure(chunks.error);
  Source source;
  source.data = chunks.bytes.data();
  source.size = chunks.bytes.size();
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return failure("PNG file cannot be read: out of memory");
  }
  png_uint_32 width = 0;
  png_uint_32 height = 0;
  PictureResult result;
  if (!readHeader(png, info, source, width, height)) {
    result = failure(std::string("PNG file cannot be read: ") + source.message);
  } else if (auto error = checkSides("PNG", width, height)) {
    result = failure(std::move(*error));
  } else {
    Image image = blankImage(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = image.rgba.data() + y * std::size_t{width} * 4;
    if (readPixels(png, rows.data()))
      result = success(std::move(image));
    else
      result = failure(std::string("PNG file cannot be read: ") + source.message);
  }
  png_destroy_read_struct(&png, &info, nullptr);
  return result;
}

}  // namespace vex::pictures
