// The only test file that includes png.h.

#include <png.h>

#include <csetjmp>
#include <stdexcept>
#include <string>

#include "TestEncoders.h"

namespace vex::pictures::testing {

// Uses libpng's simplified writer twice. The first call, with no buffer, only reports the size
// needed; the second writes into a buffer of that size, and the final size then trims it. rgba
// must hold width * height * 4 packed bytes, since a stride of 0 means rows follow one another. A
// failure throws with libpng's own message.
Bytes encodePng(const Image& image) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (png_image_write_to_memory(&png, nullptr, &size, 0, image.rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error(png.message);
  }
  Bytes bytes(size);
  if (png_image_write_to_memory(&png, bytes.data(), &size, 0, image.rgba.data(), 0, nullptr) == 0) {
    throw std::runtime_error(png.message);
  }
  bytes.resize(size);
  return bytes;
}

namespace {

// libpng's write callback. Its I/O pointer is the Bytes that png_set_write_fn registered, and each
// block is appended to it.
void appendBytes(png_structp png, png_bytep data, png_size_t count) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}

// Output goes to memory, so there is nothing to flush.
void flushNothing(png_structp) {}

// One stored row: samples of 16 bits big-endian, of fewer than 8 bits packed
// from the high bits down.
Bytes packRow(const PngSamples& s, std::size_t row, std::size_t channels) {
  const std::size_t count = static_cast<std::size_t>(s.width) * channels;
  const auto bits = static_cast<std::size_t>(s.bitDepth);
  Bytes out((count * bits + 7) / 8, 0);
  for (std::size_t i = 0; i < count; ++i) {
    // at() throws if samples holds fewer than height * width * channels values.
    const std::uint16_t v = s.samples.at(row * count + i);
    if (bits == 16) {
      out[2 * i] = static_cast<std::uint8_t>(v >> 8);
      out[2 * i + 1] = static_cast<std::uint8_t>(v);
    } else {
      const std::size_t bit = i * bits;
      out[bit / 8] = static_cast<std::uint8_t>(out[bit / 8] | (v << (8 - bits - bit % 8)));
    }
  }
  return out;
}

}  // namespace

namespace {

// libpng's long jump on an error lands here; the C++ objects live in the
// caller, so none is skipped.
bool writeWithLibpng(const PngSamples& s, png_bytepp rows, const png_color* palette, Bytes* out) {
  // No error callback is given, so libpng reports errors by long-jumping to the setjmp below.
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // setjmp returns non-zero only when libpng has jumped back after an error, and the structs are
  // freed before false is returned.
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, appendBytes, flushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(s.width), static_cast<png_uint_32>(s.height), s.bitDepth,
               s.colourType, s.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // tRNS takes palette alphas here and a single transparent colour below; the tests set only one
  // of the two.
  if (!s.palette.empty()) png_set_PLTE(png, info, palette, static_cast<int>(s.palette.size()));
  if (!s.paletteAlpha.empty())
    png_set_tRNS(png, info, s.paletteAlpha.data(), static_cast<int>(s.paletteAlpha.size()), nullptr);
  if (s.transparent) {
    png_color_16 colour{};
    // libpng reads gray for grey colour types and red, green and blue for RGB types, so the first
    // entry goes to both gray and red.
    colour.gray = (*s.transparent)[0];
    colour.red = (*s.transparent)[0];
    colour.green = (*s.transparent)[1];
    colour.blue = (*s.transparent)[2];
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  if (s.gamma) png_set_gAMA(png, info, *s.gamma);
  png_write_info(png, info);
  // Called after png_write_info so that png_write_image can take full, uninterlaced rows and run
  // the Adam7 passes itself.
  png_set_interlace_handling(png);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

Bytes encodePngSamples(const PngSamples& s) {
  // Colour type 2 (RGB) has 3 channels, 4 (grey and alpha) has 2, 6 (RGBA) has 4, and grey (0) and
  // palette (3) have 1.
  const std::size_t channels = s.colourType == 2 ? 3 : s.colourType == 4 ? 2 : s.colourType == 6 ? 4 : 1;
  std::vector<Bytes> rows;
  std::vector<png_bytep> pointers;
  for (std::size_t y = 0; y < static_cast<std::size_t>(s.height); ++y)
    rows.push_back(packRow(s, y, channels));
  // Pointers are taken only after every row has been packed.
  for (Bytes& row : rows) pointers.push_back(row.data());
  std::vector<png_color> palette;
  for (const auto& c : s.palette) palette.push_back({c[0], c[1], c[2]});
  Bytes out;
  // With no palette, palette.data() may be null, but writeWithLibpng passes it on only when
  // s.palette is non-empty.
  if (!writeWithLibpng(s, pointers.data(), palette.data(), &out))
    throw std::runtime_error("libpng could not write the test picture");
  return out;
}

}  // namespace vex::pictures::testing
