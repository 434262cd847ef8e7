/*
 * Decodes an 8-bit, single-plane, run-length PCX into a QImage so tests can check the pictures the
 * writer produced. It checks the fixed header bytes, takes the size from the inclusive window and
 * finds the 256-colour palette in the last 769 bytes. It then decodes each line's runs up to
 * bytes-per-line, drawing only the first width pixels. Any malformed input gives a null image and,
 * when error is given, a short reason.
 */
#include "tests/models/PcxProbe.h"

namespace vex::modeltest {

QImage readPcx8(std::span<const std::uint8_t> b, std::string* error) {
  const auto fail = [&](const char* why) {
    if (error) *error = why;
    return QImage();
  };
  // A 128-byte header and a 769-byte palette block (one marker byte plus 256 RGB triples) are the
  // least a picture can have.
  if (b.size() < 128 + 769) return fail("too short");
  // Manufacturer byte 10, encoding 1 (run-length), 8 bits per pixel and exactly one colour plane.
  if (b[0] != 10 || b[2] != 1 || b[3] != 8 || b[65] != 1) return fail("not an 8-bit RLE picture");
  const auto u16 = [&](std::size_t at) { return b[at] | (b[at + 1] << 8); };
  // The window bounds are inclusive, so xmin 0 and xmax 200 give width 201; bytes per line may
  // exceed the width by padding.
  const int w = u16(8) - u16(4) + 1, h = u16(10) - u16(6) + 1, bpl = u16(66);
  if (w <= 0 || h <= 0 || w > 4096 || h > 4096 || bpl < w) return fail("bad size");
  const std::size_t paletteAt = b.size() - 769;
  if (b[paletteAt] != 12) return fail("no palette marker");
  QImage img(w, h, QImage::Format_RGB32);
  std::size_t at = 128;
  for (int y = 0; y < h; ++y) {
    int x = 0;
    // Each line decodes bpl bytes, padding included, and only the first w of them land in the
    // image.
    while (x < bpl) {
      if (at >= paletteAt) return fail("picture data runs into the palette");
      int run = 1;
      std::uint8_t v = b[at++];
      // A byte with both top bits set is a count in its low six bits (0xc5 repeats the next byte 5
      // times); any other byte is a single pixel.
      if ((v & 0xc0) == 0xc0) {
        run = v & 0x3f;
        if (at >= paletteAt) return fail("picture data runs into the palette");
        v = b[at++];
      }
      for (int k = 0; k < run; ++k, ++x) {
        if (x >= bpl) return fail("a run crosses the end of a line");
        if (x < w) {
          // Colour v's RGB triple follows the marker byte, three bytes per entry.
          const std::size_t c = paletteAt + 1 + 3 * static_cast<std::size_t>(v);
          img.setPixel(x, y, qRgb(b[c], b[c + 1], b[c + 2]));
        }
      }
    }
  }
  // Decoding has to stop exactly at the palette marker, with no byte left over.
  if (at != paletteAt) return fail("extra bytes before the palette");
  return img;
}

}  // namespace vex::modeltest
