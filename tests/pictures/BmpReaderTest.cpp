/*
 * Checks readBmp against BMP files built byte by byte in memory. A BmpSpec describes header size,
 * depth, compression, palette, colour count, masks and stored rows; makeBmp turns it into a file.
 * Each test compares the decoded RGBA pixels with expected colours or, for broken files, with the
 * exact error message. Cases cover bottom-up and top-down rows, palettised depths, bit fields and
 * channel scaling, OS/2 2.x headers, misplaced pixel offsets and run-length coding; several built
 * files are also kept as seeds through keepAsSeed.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <string>

#include "TestEncoders.h"
#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

using testing::Bytes;
using testing::pixelAt;
using Rgba = std::array<std::uint8_t, 4>;

// Writes the low 16 bits of v little-endian at at; the buffer must already be long enough.
void put16(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v);
  b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}
// A little-endian 32-bit write, made as two 16-bit halves.
void put32(Bytes& b, std::size_t at, std::uint32_t v) {
  put16(b, at, v);
  put16(b, at + 2, v >> 16);
}

// A bitmap with a 40-byte (or longer) header; `rows` are the stored rows
// without padding, in file order.
struct BmpSpec {
  int width = 1;
  int height = 1;  // negative: top-down
  int bits = 24;
  // Written at offset 30 only when the info header is 20 bytes or longer; the tests use 1 and 2
  // for run-length rows and 3 for bit fields.
  std::uint32_t compression = 0;
  // The info header's length: 40, 108 and 124 appear with Windows layouts, 16 to 64 in the OS/2
  // 2.x test.
  std::uint32_t infoSize = 40;
  std::vector<Rgba> palette;  // written as B, G, R, 0
  // Written at offset 46 only for info headers of 36 bytes or more; the tests use 0 for a full
  // palette of 2^bits colours.
  std::uint32_t colourCount = 0;
  // R, G, B, A masks, written at offset 54 only for headers of 52 bytes or more or for bit fields
  // with a 40-byte header; the alpha mask needs 56 bytes or more.
  std::array<std::uint32_t, 4> masks{};
  std::vector<Bytes> rows;
};

// Lays out file header, info header, any extra masks, palette and padded rows in that order,
// pointing the pixel offset just past the palette.
Bytes makeBmp(const BmpSpec& s) {
  // Bit fields with a 40-byte header carry three masks right after it, pushing the palette back 12
  // bytes.
  const bool extraMasks = s.compression == 3 && s.infoSize == 40;
  const std::size_t paletteAt = 14 + s.infoSize + (extraMasks ? 12 : 0);
  const std::size_t pixelsAt = paletteAt + s.palette.size() * 4;
  Bytes b(pixelsAt, 0);
  b[0] = 'B';
  b[1] = 'M';
  // For a four-colour palette after a 40-byte header this is 14 + 40 + 4 × 4 = 70.
  put32(b, 10, static_cast<std::uint32_t>(pixelsAt));
  put32(b, 14, s.infoSize);
  put32(b, 18, static_cast<std::uint32_t>(s.width));
  put32(b, 22, static_cast<std::uint32_t>(s.height));
  // One colour plane.
  put16(b, 26, 1);
  put16(b, 28, static_cast<std::uint32_t>(s.bits));
  if (s.infoSize >= 20) put32(b, 30, s.compression);  // a short OS/2 2.x header stops before
  if (s.infoSize >= 36) put32(b, 46, s.colourCount);
  const std::size_t masksAt = 54;  // just after a 40-byte header
  if (s.infoSize >= 52 || extraMasks) {
    for (int i = 0; i < (s.infoSize >= 56 ? 4 : 3); ++i) {
      put32(b, masksAt + 4 * static_cast<std::size_t>(i), s.masks[static_cast<std::size_t>(i)]);
    }
  }
  for (std::size_t i = 0; i < s.palette.size(); ++i) {
    b[paletteAt + 4 * i] = s.palette[i][2];
    b[paletteAt + 4 * i + 1] = s.palette[i][1];
    b[paletteAt + 4 * i + 2] = s.palette[i][0];
  }
  const std::size_t stride =
      (static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.bits) + 31) / 32 * 4;
  for (const Bytes& row : s.rows) {
    Bytes padded = row;
    if (padded.size() < stride) padded.resize(stride, 0xEE);  // run-length rows are longer
    b.insert(b.end(), padded.begin(), padded.end());
  }
  // The file size at offset 2 is only known once every row has been appended.
  put32(b, 2, static_cast<std::uint32_t>(b.size()));
  return b;
}

// Colours as R, G, B, A, the order readBmp returns them in.
const Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255},
    kBlack{0, 0, 0, 255};

TEST(BmpReader, twentyFourBitsBottomUpWithPaddedRows) {
  BmpSpec s;
  s.width = 3;
  s.height = 2;
  // Stored bottom row first; pixels as B, G, R.
  s.rows = {{0, 0, 255, 0, 255, 0, 255, 0, 0}, {255, 255, 255, 0, 0, 0, 0, 0, 255}};
  // Each 9-byte row is padded to 12, and the decoded picture holds 3 × 2 × 4 = 24 RGBA bytes.
  const PictureResult result = readBmp(makeBmp(s));
  ASSERT_TRUE(result.image) << result.error;
  const Image& image = *result.image;
  ASSERT_EQ(image.width, 3);
  ASSERT_EQ(image.height, 2);
  ASSERT_EQ(image.rgba.size(), 24u);
  // The second stored row is the top one, so y = 0 reads white, black, red.
  EXPECT_EQ(pixelAt(image, 0, 0), kWhite);
  EXPECT_EQ(pixelAt(image, 1, 0), kBlack);
  EXPECT_EQ(pixelAt(image, 2, 0), kRed);
  EXPECT_EQ(pixelAt(image, 0, 1), kRed);
  EXPECT_EQ(pixelAt(image, 1, 1), kGreen);
  EXPECT_EQ(pixelAt(image, 2, 1), kBlue);
}

TEST(BmpReader, negativeHeightMeansTopRowFirst) {
  BmpSpec s;
  s.width = 1;
  s.height = -2;
  // With a negative height the first stored row, red, is y = 0.
  s.rows = {{0, 0, 255}, {255, 0, 0}};
  const PictureResult result = readBmp(makeBmp(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), kRed);
  EXPECT_EQ(pixelAt(*result.image, 0, 1), kBlue);
}

TEST(BmpReader, palettisedDepths) {
  struct Row {
    int bits;
    Bytes storedRow;  // one row of 5 pixels: indices 0, 1, 2, 3, 0
  };
  // At 4 bits the high nibble comes first (0x01 is indices 0 and 1); at 2 bits four indices fill a
  // byte from the top; at 1 bit the row reads 0, 1, 0, 1, 0, so only pixels 0, 1 and 4 are checked
  // there.
  const Row rows[] = {
      {8, {0, 1, 2, 3, 0}},
      {4, {0x01, 0x23, 0x00}},
      {2, {0b00011011, 0b00000000}},
      {1, {0b01010000}},
  };
  for (const Row& r : rows) {
    BmpSpec s;
    s.width = 5;
    s.height = 1;
    s.bits = r.bits;
    s.palette = {kRed, kGreen, kBlue, kWhite};
    // A 1-bit picture holds just two colours.
    if (r.bits == 1) s.palette.resize(2);
    if (r.bits == 2) s.colourCount = 0;  // the whole palette of four
    if (r.bits != 2) s.colourCount = static_cast<std::uint32_t>(s.palette.size());
    s.rows = {r.storedRow};
    // The 2-bit file is also kept as a seed.
    if (r.bits == 2) testing::keepAsSeed("fuzz_bmp", "two-bits.bmp", makeBmp(s));
    const PictureResult result = readBmp(makeBmp(s));
    ASSERT_TRUE(result.image) << r.bits << ": " << result.error;
    EXPECT_EQ(pixelAt(*result.image, 0, 0), kRed) << r.bits;
    EXPECT_EQ(pixelAt(*result.image, 1, 0), kGreen) << r.bits;
    if (r.bits != 1) {
      EXPECT_EQ(pixelAt(*result.image, 2, 0), kBlue) << r.bits;
      EXPECT_EQ(pixelAt(*result.image, 3, 0), kWhite) << r.bits;
    }
    EXPECT_EQ(pixelAt(*result.image, 4, 0), kRed) << r.bits;
  }
}

TEST(BmpReader, indexBeyondTheUsedColoursIsBlack) {
  BmpSpec s;
  s.width = 2;
  s.bits = 8;
  s.palette = {kRed, kGreen};
  s.colourCount = 2;
  // Index 200 lies past the two colours the count allows, so it reads as black.
  s.rows = {{1, 200}};
  const PictureResult result = readBmp(makeBmp(s));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), kGreen);
  EXPECT_EQ(pixelAt(*result.image, 1, 0), kBlack);
}

TEST(BmpReader, thirtyTwoBitsAndBitFields) {
  BmpSpec plainNoAlpha;
  plainNoAlpha.width = 2;
  plainNoAlpha.bits = 32;
  // B, G, R and a zero fourth byte for both pixels: red then blue, expected opaque.
  plainNoAlpha.rows = {{0, 0, 255, 0, 255, 0, 0, 0}};
  PictureResult result = readBmp(makeBmp(plainNoAlpha));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), kRed);
  EXPECT_EQ(pixelAt(*result.image, 1, 0), kBlue);

  BmpSpec withAlpha = plainNoAlpha;
  // Once one fourth byte is non-zero the fourth bytes are expected as alpha, so the second pixel's
  // zero becomes fully transparent.
  withAlpha.rows = {{0, 0, 255, 128, 255, 0, 0, 0}};
  result = readBmp(makeBmp(withAlpha));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), (Rgba{255, 0, 0, 128}));
  EXPECT_EQ(pixelAt(*result.image, 1, 0), (Rgba{0, 0, 255, 0}));

  BmpSpec fields;
  fields.width = 1;
  fields.bits = 32;
  fields.compression = 3;
  // A 124-byte header carries all four masks at offset 54.
  fields.infoSize = 124;
  fields.masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000};  // R, G, B, A bytes in order
  fields.rows = {{10, 20, 30, 40}};
  result = readBmp(makeBmp(fields));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), (Rgba{10, 20, 30, 40}));

  BmpSpec rgb565;
  rgb565.width = 1;
  rgb565.bits = 16;
  // A 40-byte header with bit fields takes three masks after it; 0xF81F holds red and blue at
  // their 5-bit top, 31, which scales to 255.
  rgb565.compression = 3;
  rgb565.masks = {0xF800, 0x07E0, 0x001F, 0};
  rgb565.rows = {{0x1F, 0xF8}};  // 0xF81F: full red and blue
  result = readBmp(makeBmp(rgb565));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), (Rgba{255, 0, 255, 255}));
}

std::uint8_t nearestLevel(std::uint32_t value, std::uint32_t top) {
  // Rounds value × 255 / top: the 5-bit value 16 gives 16 × 255 / 31 = 131.6, so 132.
  return static_cast<std::uint8_t>(std::lround(value * 255.0 / top));
}

// Channels narrower than 8 bits are scaled to the nearest of the 256 levels,
// for every value a 5-, 6- and 10-bit channel can hold.
TEST(BmpReader, narrowChannelsScaleToTheNearestLevel) {
  struct Row {
    const char* name;
    int bits;
    std::uint32_t compression;
    std::array<std::uint32_t, 4> masks;  // as written in the file; the reader's own for plain 16 bits
  };
  const Row rows[] = {
      {"plain 16 bits (5-5-5)", 16, 0, {0x7C00, 0x03E0, 0x001F, 0}},
      {"bit fields 5-6-5", 16, 3, {0xF800, 0x07E0, 0x001F, 0}},
      {"bit fields 4-4-4-4", 16, 3, {0x0F00, 0x00F0, 0x000F, 0xF000}},
      {"bit fields 10-10-10-2", 32, 3, {0x3FF00000, 0x000FFC00, 0x000003FF, 0xC0000000}},
  };
  for (const Row& r : rows) {
    BmpSpec s;
    s.width = 1024;
    s.bits = r.bits;
    s.compression = r.compression;
    // A 108-byte header makes makeBmp write the fourth, alpha, mask; without alpha a 40-byte
    // header is enough.
    s.infoSize = r.masks[3] != 0 ? 108 : 40;
    s.masks = r.masks;
    Bytes row;
    std::vector<Rgba> expected;
    for (std::uint32_t x = 0; x < 1024; ++x) {
      std::uint32_t pixel = 0;
      Rgba colour{};
      for (std::size_t c = 0; c < 4; ++c) {
        const std::uint32_t mask = r.masks[c];
        if (mask == 0) {
          // A channel with no mask is expected as 255.
          colour[c] = 255;
          continue;
        }
        // The channel's largest value: mask 0x07E0 has 5 trailing zeros, giving 0x3F = 63.
        const std::uint32_t top = mask >> std::countr_zero(mask);
        // Each channel steps by (c + 1) × 7 per pixel, taken modulo the channel's range.
        const auto value = static_cast<std::uint32_t>((x * (c + 1) * 7) % (top + 1));
        pixel |= value << std::countr_zero(mask);
        colour[c] = nearestLevel(value, top);
      }
      expected.push_back(colour);
      // The pixel goes out little-endian in bits / 8 bytes.
      for (int i = 0; i < r.bits / 8; ++i) row.push_back(static_cast<std::uint8_t>(pixel >> (8 * i)));
    }
    s.rows = {row};
    const Bytes bytes = makeBmp(s);
    testing::keepAsSeed("fuzz_bmp", std::string("channels-") + r.name + ".bmp", bytes);
    const PictureResult result = readBmp(bytes);
    ASSERT_TRUE(result.image) << r.name << ": " << result.error;
    for (int x = 0; x < 1024; ++x) {
      ASSERT_EQ(pixelAt(*result.image, x, 0), expected[static_cast<std::size_t>(x)]) << r.name << " at " << x;
    }
  }
}

// The RGBA an 8-bit bottom-up bitmap stands for, from its palette and rows.
std::vector<std::uint8_t> paletteImage(const BmpSpec& s) {
  std::vector<std::uint8_t> out;
  // The first stored row is the bottom one, so rows are walked in reverse to produce top-first
  // RGBA.
  for (auto row = s.rows.rbegin(); row != s.rows.rend(); ++row) {
    for (int x = 0; x < s.width; ++x) {
      const Rgba c = s.palette[(*row)[static_cast<std::size_t>(x)]];
      out.insert(out.end(), c.begin(), c.end());
    }
  }
  return out;
}

// The OS/2 2.x header of 64 bytes, and its shortened forms down to 16 bytes
// (fields left out are zero), give the same picture as the Windows header.
TEST(BmpReader, os2VersionTwoHeaders) {
  BmpSpec windows;
  windows.width = 5;
  windows.height = 2;
  windows.bits = 8;
  windows.palette = {kRed, kGreen, kBlue, kWhite};
  // All 256 entries are written, so a colour count of zero, or none at all, announces exactly the
  // palette stored.
  windows.palette.resize(256, kBlack);
  windows.rows = {{0, 1, 2, 3, 0}, {3, 3, 1, 1, 2}};
  const PictureResult reference = readBmp(makeBmp(windows));
  ASSERT_TRUE(reference.image) << reference.error;
  ASSERT_EQ(reference.image->rgba, paletteImage(windows));
  // Headers below 36 bytes carry no colour count, and the 16-byte one no compression field either;
  // makeBmp leaves those zero.
  for (const std::uint32_t infoSize : {16u, 20u, 24u, 36u, 64u}) {
    BmpSpec os2 = windows;
    os2.infoSize = infoSize;
    const Bytes bytes = makeBmp(os2);
    testing::keepAsSeed("fuzz_bmp", "os2-header-" + std::to_string(infoSize) + ".bmp", bytes);
    const PictureResult result = readBmp(bytes);
    ASSERT_TRUE(result.image) << infoSize << ": " << result.error;
    EXPECT_EQ(result.image->rgba, reference.image->rgba) << infoSize;
  }
  // A 24-bit picture behind the shortest, 16-byte header.
  BmpSpec direct;
  direct.width = 2;
  direct.infoSize = 16;
  direct.rows = {{0, 0, 255, 255, 0, 0}};
  const PictureResult result = readBmp(makeBmp(direct));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), kRed);
  EXPECT_EQ(pixelAt(*result.image, 1, 0), kBlue);

  // In an OS/2 header, methods 3 and 4 are Huffman and 24-bit run-length coding.
  for (const auto& [method, error] : {std::pair{3u, "OS/2 Huffman-coded BMP is not supported"},
                                      std::pair{4u, "OS/2 24-bit run-length BMP is not supported"}}) {
    BmpSpec coded = windows;
    // With a 64-byte OS/2 header, 3 and 4 give these refusals rather than the Windows meanings
    // checked in brokenFilesGiveMessages.
    coded.infoSize = 64;
    coded.compression = method;
    const PictureResult refused = readBmp(makeBmp(coded));
    EXPECT_FALSE(refused.image) << method;
    EXPECT_EQ(refused.error, error);
  }
}

// The file header's pixel offset pointing back into the headers or the
// palette: the pixels are read from where they plainly are, or the file is
// refused, never read from the palette as pixels.
TEST(BmpReader, pixelOffsetInsideHeadersOrPalette) {
  BmpSpec s;
  s.width = 4;
  s.height = 2;
  s.bits = 8;
  s.palette = {kRed, kGreen, kBlue, kWhite};
  s.colourCount = 4;
  s.rows = {{0, 1, 2, 3}, {3, 2, 1, 0}};
  const Bytes good = makeBmp(s);
  const PictureResult reference = readBmp(good);
  ASSERT_TRUE(reference.image) << reference.error;
  ASSERT_EQ(reference.image->rgba, paletteImage(s));
  // 14-byte file header plus 40-byte info header; the 16 palette bytes end at 70, where the 8
  // pixel bytes of this 78-byte file begin.
  const std::size_t paletteAt = 54;

  // Every offset here points before byte 70, yet the picture must match the reference.
  for (const std::uint32_t offset : {0u, 14u, 54u, 62u}) {  // header, header, palette start, mid-palette
    Bytes bytes = good;
    put32(bytes, 10, offset);
    testing::keepAsSeed("fuzz_bmp", "offset-" + std::to_string(offset) + ".bmp", bytes);
    const PictureResult result = readBmp(bytes);
    ASSERT_TRUE(result.image) << offset << ": " << result.error;
    EXPECT_EQ(result.image->rgba, reference.image->rgba) << offset;
  }

  // The palette announced as 256 colours (count 0) but only 4 written, the
  // offset right after them: a shorter palette, pixels at the offset.
  BmpSpec shortPalette = s;
  // Count 0 announces 256 colours, 1024 bytes, far more than the 16 palette bytes before the pixel
  // offset at 70.
  shortPalette.colourCount = 0;
  testing::keepAsSeed("fuzz_bmp", "short-palette.bmp", makeBmp(shortPalette));
  const PictureResult shortResult = readBmp(makeBmp(shortPalette));
  ASSERT_TRUE(shortResult.image) << shortResult.error;
  EXPECT_EQ(shortResult.image->rgba, reference.image->rgba);

  // The rest of the file holds the pixels neither after the palette nor at
  // an entry of it: refused.
  BmpSpec direct;
  direct.width = 4;
  direct.height = 4;
  // 4 × 4 at 24 bits: rows of 12 bytes, 48 pixel bytes after the 54-byte headers.
  direct.rows.assign(4, Bytes(12, 9));
  Bytes cut = makeBmp(direct);
  // Cut to 94 bytes with the offset at 14: only 40 bytes follow the headers, fewer than the 48
  // needed.
  cut.resize(cut.size() - 8);
  put32(cut, 10, 14);
  PictureResult refused = readBmp(cut);
  EXPECT_FALSE(refused.image);
  EXPECT_EQ(
      refused.error,
      "BMP pixel data would start inside its header or palette (at byte 14, the palette ends at byte 54)");
  Bytes oddEntry = makeBmp(shortPalette);
  // Byte 60 is 6 bytes into the palette, halfway through its second entry.
  put32(oddEntry, 10, static_cast<std::uint32_t>(paletteAt + 6));
  refused = readBmp(oddEntry);
  EXPECT_FALSE(refused.image);
  EXPECT_EQ(refused.error, "BMP palette is cut off");
}

TEST(BmpReader, runLengthCodedRows) {
  BmpSpec eight;
  eight.width = 4;
  eight.height = 3;
  eight.bits = 8;
  // Compression 1 is 8-bit run-length coding; the single stored row holds the whole coded picture.
  eight.compression = 1;
  eight.palette = {kRed, kGreen, kBlue, kWhite};
  eight.colourCount = 4;
  // Stored bottom row: a run of three reds, a run of one white, line end.
  // Then a jump 2 right and 1 up, which leaves the middle row black; then a
  // literal run of three (green, white, red) padded to even length, whose
  // red falls outside the picture; picture end.
  eight.rows = {{3, 0, 1, 3, 0, 0, 0, 2, 2, 1, 0, 3, 1, 3, 0, 0, 0, 1}};
  PictureResult result = readBmp(makeBmp(eight));
  ASSERT_TRUE(result.image) << result.error;
  const Image& image = *result.image;
  // Image rows are top first, so the first decoded, bottom, row is y = 2.
  EXPECT_EQ(pixelAt(image, 0, 2), kRed);
  EXPECT_EQ(pixelAt(image, 2, 2), kRed);
  EXPECT_EQ(pixelAt(image, 3, 2), kWhite);
  EXPECT_EQ(pixelAt(image, 0, 1), kBlack);
  EXPECT_EQ(pixelAt(image, 3, 1), kBlack);
  EXPECT_EQ(pixelAt(image, 0, 0), kBlack);
  EXPECT_EQ(pixelAt(image, 1, 0), kBlack);
  EXPECT_EQ(pixelAt(image, 2, 0), kGreen);
  EXPECT_EQ(pixelAt(image, 3, 0), kWhite);

  BmpSpec four = eight;
  four.width = 3;
  four.height = 1;
  four.bits = 4;
  // Compression 2 is 4-bit run-length: the run of 3 takes the byte's high nibble, then its low,
  // then its high again; 0, 1 ends the picture.
  four.compression = 2;
  four.rows = {{3, 0x12, 0, 1}};  // 1, 2, 1
  result = readBmp(makeBmp(four));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(pixelAt(*result.image, 0, 0), kGreen);
  EXPECT_EQ(pixelAt(*result.image, 1, 0), kBlue);
  EXPECT_EQ(pixelAt(*result.image, 2, 0), kGreen);
}

TEST(BmpReader, brokenFilesGiveMessages) {
  BmpSpec good;
  good.width = 4;
  good.height = 4;
  // A 4 × 4 24-bit picture with all-zero rows of 12 bytes.
  good.rows.assign(4, Bytes(12, 0));
  const Bytes goodBytes = makeBmp(good);

  struct Row {
    const char* name;
    Bytes bytes;
    std::string error;
  };
  std::vector<Row> rows;
  rows.push_back({"empty", {}, "Not a BMP file"});
  // 30 bytes end inside the 40-byte info header.
  rows.push_back(
      {"header cut", Bytes(goodBytes.begin(), goodBytes.begin() + 30), "BMP file is cut off in its header"});
  rows.push_back({"pixels cut", Bytes(goodBytes.begin(), goodBytes.end() - 1), "BMP pixel data is cut off"});
  BmpSpec s = good;
  s.width = 0;
  rows.push_back({"zero width", makeBmp(s), "BMP picture has no pixels (0 x 4)"});
  s = good;
  s.height = 0;
  rows.push_back({"zero height", makeBmp(s), "BMP picture has no pixels (4 x 0)"});
  s = good;
  s.width = 100000;
  rows.push_back({"wide", makeBmp(s), "BMP picture is too large (100000 x 4)"});
  s = good;
  s.width = 8192;
  s.height = -8192;
  s.rows.clear();
  // No rows are stored, yet the size message comes rather than the cut-off one, so the sides are
  // checked before the data length; 4000 × 4000 passes that check and fails on the data.
  rows.push_back({"too many pixels", makeBmp(s), "BMP picture is too large (8192 x 8192)"});
  s = good;
  s.width = 4000;
  s.height = 4000;
  s.rows.clear();
  rows.push_back({"sides claimed, no data", makeBmp(s), "BMP pixel data is cut off"});
  s = good;
  s.bits = 8;
  s.colourCount = 300;
  // A colour count of 300 at 8 bits.
  rows.push_back({"palette too large", makeBmp(s), "BMP palette has 300 colours, more than 256"});
  s = good;
  s.bits = 8;
  s.colourCount = 256;
  // 256 colours announced, but only 3 entries and no rows follow.
  s.palette.assign(3, kRed);
  s.rows.clear();
  rows.push_back({"palette cut", makeBmp(s), "BMP palette is cut off"});
  s = good;
  s.compression = 1;
  rows.push_back({"run-length on 24 bits", makeBmp(s), "BMP run-length coding with 24 bits per pixel"});
  s = good;
  s.compression = 4;
  rows.push_back({"JPEG inside", makeBmp(s), "Compressed BMP (method 4) is not supported"});
  s = good;
  s.bits = 8;
  s.compression = 1;
  s.palette = {kRed};
  s.colourCount = 1;
  s.rows = {{3, 0, 0, 0}};  // no picture end: the data stops
  rows.push_back({"run-length cut", makeBmp(s), "BMP pixel data is cut off"});
  s = good;
  // A depth of 7 bits.
  s.bits = 7;
  rows.push_back({"odd depth", makeBmp(s), "BMP with 7 bits per pixel is not supported"});
  s = good;
  // makeBmp then builds a buffer of 14 + 99999 bytes for that header.
  s.infoSize = 99999;
  rows.push_back({"header size", makeBmp(s), "BMP header of unknown size 99999"});
  s = good;
  s.bits = 24;
  s.compression = 3;
  // Bit fields are read at 16 and 32 bits in thirtyTwoBitsAndBitFields; at 24 they are refused.
  rows.push_back({"fields on 24 bits", makeBmp(s), "BMP bit fields with 24 bits per pixel"});

  for (const Row& r : rows) {
    const PictureResult result = readBmp(r.bytes);
    // Every case must give no image and exactly its own message.
    EXPECT_FALSE(result.image) << r.name;
    EXPECT_EQ(result.error, r.error) << r.name;
  }
}

}  // namespace
}  // namespace vex::pictures
