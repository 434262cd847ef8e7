/*
 * Tests readPcx on files that makePcx assembles byte by byte from a PcxSpec. Each file is a
 * 128-byte header, the pixel data exactly as given, and optionally a 256-colour palette appended
 * at the end. The cases cover: run-length runs that cross line ends; three planes giving RGB;
 * stored (uncoded) data; a palette found without its marker byte; 1- to 4-bit planar pictures
 * using the header palette or the reader's defaults; and the exact message for each kind of broken
 * file. The planar pixel data is built by planarLine and optionally coded by runLengthCoded.
 * Several of the built files are also written out as fuzz seeds through keepAsSeed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "TestEncoders.h"
#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

using testing::Bytes;
using testing::pixelAt;
using Rgba = std::array<std::uint8_t, 4>;

// The defaults describe a 1 x 1, single-plane, 8-bit, run-length coded picture whose 256-colour
// palette follows the data after its marker.
struct PcxSpec {
  int width = 1;
  int height = 1;
  int planes = 1;
  int bytesPerLine = 2;
  // 1 is run-length coded and 0 is stored as is; the tests expect 2 to be refused.
  int encoding = 1;
  Bytes data;               // already coded
  bool withPalette = true;  // 256 colours: index i is (i, 255 - i, 7)
  bool withMarker = true;   // the 0x0C byte before that palette
  int bits = 8;
  std::vector<Rgba> headerPalette;  // at most 16, in bytes 16 to 63
};

// Header bytes, all else zero: 0 is the maker byte 0x0A, 1 the version, 2 the encoding, 3 the bits
// per plane, 4 to 11 the window corners, 16 to 63 the header palette, 65 the planes and 66 the
// bytes per line. Pixel data starts at byte 128.
Bytes makePcx(const PcxSpec& s) {
  Bytes b(128 + s.data.size(), 0);
  std::copy(s.data.begin(), s.data.end(), b.begin() + 128);
  b[0] = 0x0A;
  b[1] = 5;
  b[2] = static_cast<std::uint8_t>(s.encoding);
  b[3] = static_cast<std::uint8_t>(s.bits);
  for (std::size_t i = 0; i < s.headerPalette.size(); ++i) {
    for (std::size_t c = 0; c < 3; ++c) b[16 + 3 * i + c] = s.headerPalette[i][c];
  }
  // PCX stores 16-bit fields little-endian.
  const auto put16 = [&](std::size_t at, int v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  put16(4, 10);  // the picture's corner need not be at 0, 0
  put16(6, 20);
  // The far corners are inclusive, so width = xmax - xmin + 1. A width of 0 writes xmax 9, one
  // before xmin 10. A height of -5 gives ymax 14, below ymin 20.
  put16(8, 10 + s.width - 1);
  put16(10, 20 + s.height - 1);
  b[65] = static_cast<std::uint8_t>(s.planes);
  put16(66, s.bytesPerLine);
  // The palette goes after the data with nothing pointing to it, so the reader has to find it from
  // the file's end.
  if (s.withPalette) {
    Bytes palette;
    if (s.withMarker) palette.push_back(0x0C);
    for (int i = 0; i < 256; ++i) {
      palette.push_back(static_cast<std::uint8_t>(i));
      palette.push_back(static_cast<std::uint8_t>(255 - i));
      palette.push_back(7);
    }
    b.insert(b.end(), palette.begin(), palette.end());
  }
  return b;
}

// Mirrors the palette makePcx writes, made opaque.
Rgba paletteColour(int index) {
  return {static_cast<std::uint8_t>(index), static_cast<std::uint8_t>(255 - index), 7, 255};
}

TEST(PcxReader, palettisedWithRunsAcrossLines) {
  PcxSpec s;
  s.width = 3;
  s.height = 2;
  s.bytesPerLine = 4;
  // Line 0 is 5, 200, 200 and a padding byte; the run of three 9s fills that
  // padding and goes on into line 1; an empty run follows; a value of 0xC0 or
  // more must be coded as a run of one.
  s.data = {5, 0xC2, 200, 0xC3, 9, 0xC0, 1, 0xC1, 0xC5, 0};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  const Image& image = *result.image;
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  EXPECT_EQ(pixelAt(image, 0, 0), paletteColour(5));
  EXPECT_EQ(pixelAt(image, 1, 0), paletteColour(200));
  EXPECT_EQ(pixelAt(image, 2, 0), paletteColour(200));
  EXPECT_EQ(pixelAt(image, 0, 1), paletteColour(9));
  EXPECT_EQ(pixelAt(image, 1, 1), paletteColour(9));
  EXPECT_EQ(pixelAt(image, 2, 1), paletteColour(0xC5));
}

TEST(PcxReader, threePlanesGiveRgb) {
  PcxSpec s;
  s.width = 2;
  s.height = 1;
  s.planes = 3;
  s.bytesPerLine = 2;
  s.withPalette = false;
  // Each line holds its planes in turn, two bytes each: red 255,255, then green 10,20, then blue
  // 128,128. No palette is needed.
  s.data = {0xC2, 255, 10, 20, 0xC2, 128};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), (Rgba{255, 10, 128, 255}));
  EXPECT_EQ(pixelAt(*result.image, 1, 0), (Rgba{255, 20, 128, 255}));
}

TEST(PcxReader, plainStoredData) {
  PcxSpec s;
  s.width = 2;
  s.height = 1;
  s.encoding = 0;
  // With encoding 0, 0xC3 is a pixel value, not a run count.
  s.data = {0xC3, 4};
  const PictureResult result = readPcx(makePcx(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), paletteColour(0xC3));
  EXPECT_EQ(pixelAt(*result.image, 1, 0), paletteColour(4));
}

// Some writers leave out the marker byte before the 256 colours; the last
// 768 bytes are the palette all the same, whether the pixel data ends right
// before them or a few bytes earlier.
TEST(PcxReader, paletteWithoutItsMarker) {
  for (const std::size_t gap : {0u, 1u, 5u}) {
    PcxSpec s;
    s.width = 3;
    s.height = 2;
    s.bytesPerLine = 4;
    s.data = {5, 0xC2, 200, 0xC3, 9, 0xC0, 1, 0xC1, 0xC5, 0};
    // The zero bytes pad the space between the end of the pixel data and the palette.
    s.data.insert(s.data.end(), gap, 0);
    s.withMarker = false;
    // Only the one-byte gap is kept as a fuzz seed.
    if (gap == 1) testing::keepAsSeed("fuzz_pcx", "no-palette-marker.pcx", makePcx(s));
    const PictureResult result = readPcx(makePcx(s));
    ASSERT_TRUE(result.image) << gap << ": " << result.error;
    EXPECT_EQ(pixelAt(*result.image, 0, 0), paletteColour(5)) << gap;
    EXPECT_EQ(pixelAt(*result.image, 2, 0), paletteColour(200)) << gap;
    EXPECT_EQ(pixelAt(*result.image, 0, 1), paletteColour(9)) << gap;
    EXPECT_EQ(pixelAt(*result.image, 2, 1), paletteColour(0xC5)) << gap;
  }
  // Data that reaches into the last 768 bytes leaves no room for a palette.
  PcxSpec s;
  // The file is 128 + 800 = 928 bytes, so the last 768 bytes start at byte 160, well inside the
  // pixel data.
  s.width = 40;
  s.height = 20;
  s.bytesPerLine = 40;
  s.encoding = 0;
  s.data.assign(40 * 20, 3);
  s.withPalette = false;
  const PictureResult result = readPcx(makePcx(s));
  EXPECT_FALSE(result.image);
  EXPECT_EQ(result.error, "PCX palette is missing");
}

// Plane p of a line holds bit p of each pixel's index (for 2 and 4 bits in
// one plane, the index itself), packed from the high bits down.
Bytes planarLine(const std::vector<int>& indices, int bits, int planes, int bytesPerLine) {
  // The planes of a line follow one another, each bytesPerLine bytes long.
  Bytes line(static_cast<std::size_t>(bytesPerLine * planes), 0);
  for (std::size_t x = 0; x < indices.size(); ++x) {
    for (int p = 0; p < planes; ++p) {
      // Plane p takes the p-th group of `bits` bits of the index. With 1 bit in 4 planes, index 11
      // (binary 1011) gives 1, 1, 0, 1 for planes 0 to 3. With one plane it is the whole index.
      const int value = (indices[x] >> (p * bits)) & ((1 << bits) - 1);
      const std::size_t bit = x * static_cast<std::size_t>(bits);
      std::uint8_t& byte = line[static_cast<std::size_t>(p * bytesPerLine) + bit / 8];
      // The first pixel sits in the high bits. For 2 bits, x = 1 starts at bit 2 and is shifted
      // left by 8 - 2 - 2 = 4.
      byte = static_cast<std::uint8_t>(byte | value << (8 - bits - static_cast<int>(bit % 8)));
    }
  }
  return line;
}

// Every byte as a run of one: plain for values below 0xC0, coded above.
Bytes runLengthCoded(const Bytes& plain) {
  Bytes out;
  for (const std::uint8_t b : plain) {
    // 0xC1 is a run count of one, so a byte of 0xC0 or more cannot be mistaken for a count.
    if (b >= 0xC0) out.push_back(0xC1);
    out.push_back(b);
  }
  return out;
}

// Pictures of up to 16 colours: monochrome, EGA's four planes, CGA's two
// bits; with the header's palette, or its defaults when that is empty.
TEST(PcxReader, fewColoursFromTheHeaderPalette) {
  struct Row {
    int bits, planes;
    bool headerPalette;
    std::vector<Rgba> defaults;  // what an empty header palette means
  };
  const Rgba kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};
  const std::vector<Rgba> ega{
      {0, 0, 0, 255},     {0, 0, 170, 255},    {0, 170, 0, 255},    {0, 170, 170, 255},
      {170, 0, 0, 255},   {170, 0, 170, 255},  {170, 85, 0, 255},   {170, 170, 170, 255},
      {85, 85, 85, 255},  {85, 85, 255, 255},  {85, 255, 85, 255},  {85, 255, 255, 255},
      {255, 85, 85, 255}, {255, 85, 255, 255}, {255, 255, 85, 255}, {255, 255, 255, 255}};
  const Row rows[] = {
      {1, 1, true, {}}, {1, 1, false, {kBlack, kWhite}},
      {1, 2, true, {}}, {1, 3, true, {}},
      {1, 4, true, {}}, {1, 4, false, ega},
      {2, 1, true, {}}, {2, 1, false, {kBlack, ega[11], ega[13], kWhite}},
      {4, 1, true, {}},
  };
  for (const Row& r : rows) {
    for (const int encoding : {0, 1}) {
      // 2 ^ (bits * planes) colours: 2, 4, 8 or 16 across the rows.
      const int colours = 1 << (r.bits * r.planes);
      PcxSpec s;
      s.width = 13;
      s.height = 3;
      s.bits = r.bits;
      s.planes = r.planes;
      // 13 pixels at 1 bit need 13 bits, giving 2 bytes; at 2 bits 26 bits, giving 4 bytes; at 4
      // bits 52 bits, giving 8 bytes. Each is rounded up to a whole number of 16-bit words.
      s.bytesPerLine = (13 * r.bits + 15) / 16 * 2;  // even, as the format wants
      s.encoding = encoding;
      s.withPalette = false;
      std::vector<Rgba> palette = r.defaults;
      if (r.headerPalette) {
        palette.clear();
        // Every header entry differs from every other, so reading the wrong index shows.
        for (int i = 0; i < colours; ++i) {
          palette.push_back({static_cast<std::uint8_t>(i * 16 + 3), static_cast<std::uint8_t>(250 - i * 9),
                             static_cast<std::uint8_t>(i * 5 + 1), 255});
        }
        s.headerPalette = palette;
      }
      // Steps through the indices so that every colour appears and neighbouring pixels differ.
      const auto indexAt = [&](int x, int y) { return (x * 3 + y * 5) % colours; };
      Bytes plain;
      for (int y = 0; y < s.height; ++y) {
        std::vector<int> indices;
        for (int x = 0; x < s.width; ++x) indices.push_back(indexAt(x, y));
        const Bytes line = planarLine(indices, r.bits, r.planes, s.bytesPerLine);
        plain.insert(plain.end(), line.begin(), line.end());
      }
      s.data = encoding == 1 ? runLengthCoded(plain) : plain;
      const std::string name = std::to_string(r.bits) + " bits in " + std::to_string(r.planes) + " planes" +
                               (r.headerPalette ? "" : ", empty palette") + ", encoding " +
                               std::to_string(encoding);
      // Only the run-length coded variants become fuzz seeds.
      if (encoding == 1) {
        testing::keepAsSeed("fuzz_pcx",
                            std::to_string(r.bits) + "-bits-" + std::to_string(r.planes) + "-planes" +
                                (r.headerPalette ? "" : "-empty-palette") + ".pcx",
                            makePcx(s));
      }
      const PictureResult result = readPcx(makePcx(s));
      ASSERT_TRUE(result.image) << name << ": " << result.error;
      for (int y = 0; y < s.height; ++y) {
        for (int x = 0; x < s.width; ++x) {
          // The expected colour is the header entry, or the default palette when the header's
          // palette was left empty.
          ASSERT_EQ(pixelAt(*result.image, x, y), palette[static_cast<std::size_t>(indexAt(x, y))])
              << name << " at " << x << ", " << y;
        }
      }
    }
  }
}

TEST(PcxReader, brokenFilesGiveMessages) {
  PcxSpec good;
  good.width = 2;
  good.height = 2;
  // One run of four 1s fills both two-byte lines.
  good.data = {0xC4, 1};
  ASSERT_TRUE(readPcx(makePcx(good)).image);

  struct Row {
    const char* name;
    Bytes bytes;
    std::string error;
  };
  std::vector<Row> rows;
  const Bytes goodBytes = makePcx(good);
  // 100 bytes is less than the 128-byte header.
  rows.push_back(
      {"header cut", Bytes(goodBytes.begin(), goodBytes.begin() + 100), "PCX file is cut off in its header"});
  PcxSpec s = good;
  s.withPalette = false;
  rows.push_back({"no palette", makePcx(s), "PCX palette is missing"});
  s = good;
  // The run gives only three of the four bytes the two lines need.
  s.data = {0xC3, 1};
  rows.push_back({"data cut", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  // A run count with no value byte after it.
  s.data = {0xC4};
  rows.push_back({"run without value", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  s.width = 0;
  rows.push_back({"zero width", makePcx(s), "PCX picture has no pixels (0 x 2)"});
  s = good;
  s.height = -5;
  rows.push_back({"ends before it starts", makePcx(s), "PCX picture has no pixels (2 x -5)"});
  s = good;
  // Only 18000 pixels, yet refused, while 4000 x 4000 below gets past the size check. The limit
  // therefore applies to a side, not only to the pixel count.
  s.width = 9000;
  s.bytesPerLine = 9000;
  rows.push_back({"wide", makePcx(s), "PCX picture is too large (9000 x 2)"});
  s = good;
  s.width = 4000;
  s.height = 4000;
  s.bytesPerLine = 4000;
  rows.push_back({"sides claimed, no data", makePcx(s), "PCX pixel data is cut off"});
  s = good;
  // One byte per line cannot hold two 8-bit pixels.
  s.bytesPerLine = 1;
  rows.push_back({"short lines", makePcx(s), "PCX lines are shorter than the picture"});
  s = good;
  s.planes = 2;
  rows.push_back({"two planes", makePcx(s), "PCX with 8 bits in 2 planes is not supported"});
  s = good;
  s.encoding = 2;
  rows.push_back({"unknown coding", makePcx(s), "PCX encoding 2 is not supported"});
  Bytes notPcx = goodBytes;
  // Changes only the maker byte.
  notPcx[0] = 0x0B;
  rows.push_back({"maker byte", notPcx, "Not a PCX file"});

  for (const Row& r : rows) {
    const PictureResult result = readPcx(r.bytes);
    EXPECT_FALSE(result.image) << r.name;
    EXPECT_EQ(result.error, r.error) << r.name;
  }
}

}  // namespace
}  // namespace vex::pictures
