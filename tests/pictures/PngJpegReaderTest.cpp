/*
 * Tests readPng, readJpeg, readPicture and placeholderImage. PNG files are written by libpng
 * through encodePng or encodePngSamples. Their expected pixels are worked out independently by
 * expectedPngPixel and must match exactly. Some PNG files are patched with new sides or an extra
 * chunk, with the checksum recomputed by zlib's crc32 so that only the intended fault remains.
 * JPEG files come from encodeJpeg and, being lossy, are compared within a tolerance. Error
 * messages are checked as prefixes, and selected files are kept as fuzz seeds.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "TestEncoders.h"
#include "pictures/Picture.h"

namespace vex::pictures {
namespace {

using testing::Bytes;
using testing::encodeJpeg;
using testing::encodePng;
using testing::makeImage;
using testing::pixelAt;
using Rgba = std::array<std::uint8_t, 4>;

// Alpha varies across the picture, so encodePng stores RGBA losslessly and a read must give back
// the very same bytes.
Image sampleImage() {
  return makeImage(5, 3, [](int x, int y) {
    return Rgba{static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 33,
                static_cast<std::uint8_t>(255 - x)};
  });
}

// Two halves, red on the left and blue on the right, 16 x 8: JPEG keeps
// such flat blocks close to their colour.
Image halvesImage() {
  return makeImage(16, 8, [](int x, int) { return x < 8 ? Rgba{220, 20, 20, 255} : Rgba{20, 20, 220, 255}; });
}

// Alpha is compared too.
bool near(const Rgba& a, const Rgba& b, int tolerance) {
  for (std::size_t i = 0; i < 4; ++i) {
    if (std::abs(int{a[i]} - int{b[i]}) > tolerance) return false;
  }
  return true;
}

// Sets the sides in a PNG's header chunk and mends its checksum.
Bytes withPngSides(Bytes png, std::uint32_t width, std::uint32_t height) {
  // PNG stores numbers big-endian.
  const auto put32 = [&](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
      png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
  };
  // The 8-byte signature is followed by the IHDR length (bytes 8 to 11) and type (12 to 15). Width
  // is at 16 and height at 20. The CRC at 29 covers the type plus 13 data bytes, 17 bytes from 12.
  put32(16, width);
  put32(20, height);
  const uLong crc = crc32(0, png.data() + 12, 17);
  put32(29, static_cast<std::uint32_t>(crc));
  return png;
}

TEST(PngReader, readsWhatWasWritten) {
  const Image written = sampleImage();
  const PictureResult result = readPng(encodePng(written));
  ASSERT_TRUE(result.image) << result.error;
  EXPECT_EQ(result.image->width, 5);
  EXPECT_EQ(result.image->height, 3);
  EXPECT_EQ(result.image->rgba, written.rgba);
}

TEST(PngReader, brokenFilesGiveMessages) {
  const Bytes good = encodePng(sampleImage());
  Bytes badData = good;
  // The file ends with the 12-byte IEND chunk, so this byte lies before it.
  badData[good.size() - 20] ^= 0xFF;  // inside the pixel data or its checksum
  struct Row {
    const char* name;
    Bytes bytes;
    std::string errorStart;
  };
  // 100000 x 3 is only 300000 pixels yet too large, and 8000 x 8000 is too large too. 4000 x 4000
  // passes the size check and then fails on the missing data.
  const Row rows[] = {
      {"empty", {}, "PNG file cannot be read"},
      {"cut", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
       "PNG file cannot be read"},
      {"bad data", badData, "PNG file cannot be read"},
      {"wide", withPngSides(good, 100000, 3), "PNG picture is too large (100000 x 3)"},
      {"too many pixels", withPngSides(good, 8000, 8000), "PNG picture is too large (8000 x 8000)"},
      {"zero sides", withPngSides(good, 0, 3), "PNG file cannot be read"},
      {"sides claimed, no data", withPngSides(good, 4000, 4000), "PNG file cannot be read"},
  };
  for (const Row& r : rows) {
    const PictureResult result = readPng(r.bytes);
    EXPECT_FALSE(result.image) << r.name;
    // rfind(prefix, 0) can only match at position 0, so a result of 0 means the message starts
    // with the prefix.
    EXPECT_EQ(result.error.rfind(r.errorStart, 0), 0u) << r.name << ": " << result.error;
  }
}

// Puts a chunk right after a PNG's header chunk, with its checksum;
// `claimed` sets the length field apart from the data actually there.
Bytes withChunkAfterHeader(const Bytes& png, std::string_view type, const Bytes& data,
                           std::optional<std::uint32_t> claimed = std::nullopt) {
  // Layout: length, type, data, CRC. The CRC covers the type and the data actually written, so a
  // `claimed` length leaves the checksum valid for the bytes present.
  Bytes chunk;
  const std::uint32_t length = claimed.value_or(static_cast<std::uint32_t>(data.size()));
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(length >> (24 - 8 * i)));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  const uLong crc = crc32(0, chunk.data() + 4, static_cast<uInt>(4 + data.size()));
  for (int i = 0; i < 4; ++i) chunk.push_back(static_cast<std::uint8_t>(crc >> (24 - 8 * i)));
  // 33 is the 8-byte signature plus the 25-byte IHDR chunk (4 + 4 + 13 + 4).
  Bytes out(png.begin(), png.begin() + 33);  // signature and header chunk
  out.insert(out.end(), chunk.begin(), chunk.end());
  out.insert(out.end(), png.begin() + 33, png.end());
  return out;
}

// Text, profiles and private chunks are no part of the picture: they are
// skipped unread, so a chunk that claims gigabytes costs nothing, and a
// chunk that claims more than the file holds is a broken file.
TEST(PngReader, onlyThePictureChunksAreRead) {
  const Image written = sampleImage();
  const Bytes good = encodePng(written);
  // A megabyte of zeros packs into a small zTXt payload. The keyword "Comment" ends with a 0, and
  // the next 0 is the compression method.
  Bytes zeros(1 << 20, 0);
  uLongf packedSize = compressBound(static_cast<uLong>(zeros.size()));
  Bytes packed(packedSize);
  ASSERT_EQ(compress(packed.data(), &packedSize, zeros.data(), static_cast<uLong>(zeros.size())), Z_OK);
  packed.resize(packedSize);
  Bytes zText{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 0};
  zText.insert(zText.end(), packed.begin(), packed.end());
  const Bytes text{'T', 'i', 't', 'l', 'e', 0, 'h', 'i'};

  for (const auto& [name, bytes] : {std::pair{"text", withChunkAfterHeader(good, "tEXt", text)},
                                    std::pair{"packed text", withChunkAfterHeader(good, "zTXt", zText)},
                                    std::pair{"private", withChunkAfterHeader(good, "prVt", {1, 2, 3})}}) {
    const PictureResult result = readPng(bytes);
    ASSERT_TRUE(result.image) << name << ": " << result.error;
    EXPECT_EQ(result.image->rgba, written.rgba) << name;
  }

  // The claimed length is far beyond the file's size.
  const PictureResult huge = readPng(withChunkAfterHeader(good, "tEXt", text, 0x72650025u));
  EXPECT_FALSE(huge.image);
  EXPECT_EQ(huge.error, "PNG file cannot be read: chunk \"tEXt\" is longer than the file");
  // An uppercase first letter marks a PNG chunk as critical, which a reader may not skip.
  const PictureResult critical = readPng(withChunkAfterHeader(good, "ABCD", {1}));
  EXPECT_FALSE(critical.image) << "an unknown critical chunk must still be refused";
}

// The pixels a PNG's samples stand for, worked out here without libpng:
// samples as stored, 16 bits scaled to 8 with rounding, fewer than 8 bits
// widened to the full range, transparency from tRNS.
Rgba expectedPngPixel(const testing::PngSamples& s, int x, int y) {
  // gAMA plays no part here: the expected pixel is the stored sample whatever gamma the file
  // states.
  const int channels = s.colourType == 2 ? 3 : s.colourType == 4 ? 2 : s.colourType == 6 ? 4 : 1;
  const auto sample = [&](int c) {
    return s.samples[static_cast<std::size_t>((y * s.width + x) * channels + c)];
  };
  const auto to8 = [&](std::uint16_t v) {
    // 0x8080 = 32896 gives 32896 * 255 / 65535 = 128 exactly.
    if (s.bitDepth == 16) return static_cast<std::uint8_t>(std::lround(v * 255.0 / 65535.0));
    // Low depths are widened to the full range: a 2-bit sample of 1 gives 255 / 3 = 85, and a
    // 1-bit sample of 1 gives 255.
    return static_cast<std::uint8_t>(v * 255 / ((1 << s.bitDepth) - 1));
  };
  switch (s.colourType) {
    case 0: {
      // For grey, only transparent[0] is compared.
      const std::uint8_t alpha = s.transparent && sample(0) == (*s.transparent)[0] ? 0 : 255;
      return {to8(sample(0)), to8(sample(0)), to8(sample(0)), alpha};
    }
    case 2: {
      const bool clear = s.transparent && sample(0) == (*s.transparent)[0] &&
                         sample(1) == (*s.transparent)[1] && sample(2) == (*s.transparent)[2];
      return {to8(sample(0)), to8(sample(1)), to8(sample(2)), static_cast<std::uint8_t>(clear ? 0 : 255)};
    }
    case 3: {
      const std::size_t index = sample(0);
      const auto& c = s.palette.at(index);
      // Palette entries beyond the tRNS list stay opaque.
      return {c[0], c[1], c[2], index < s.paletteAlpha.size() ? s.paletteAlpha[index] : std::uint8_t{255}};
    }
    case 4:
      return {to8(sample(0)), to8(sample(0)), to8(sample(0)), to8(sample(1))};
    default:
      return {to8(sample(0)), to8(sample(1)), to8(sample(2)), to8(sample(3))};
  }
}

// Samples spread over the whole range, different in every channel and pixel.
std::vector<std::uint16_t> scatteredSamples(int count, int bitDepth, int top = -1) {
  std::vector<std::uint16_t> out;
  // With `top`, values run from 0 to top, so palette indices stay inside the palette. Otherwise
  // they cover every value of the depth.
  const std::uint32_t limit = top >= 0 ? static_cast<std::uint32_t>(top) + 1 : 1u << bitDepth;
  // The product is unsigned, so it wraps to 32 bits before the shift and the modulo.
  for (int i = 0; i < count; ++i) out.push_back(static_cast<std::uint16_t>((i * 2654435761u >> 7) % limit));
  return out;
}

testing::PngSamples pngCase(int colourType, int bitDepth, bool interlaced) {
  testing::PngSamples s;
  s.width = 11;  // more than the 8 x 8 of an interlacing tile, and not a multiple
  s.height = 10;
  s.colourType = colourType;
  s.bitDepth = bitDepth;
  s.interlaced = interlaced;
  const int channels = colourType == 2 ? 3 : colourType == 4 ? 2 : colourType == 6 ? 4 : 1;
  // The palette has 2 ^ bitDepth entries, each with different red, green and blue.
  if (colourType == 3) {
    const int colours = 1 << bitDepth;
    for (int i = 0; i < colours; ++i)
      s.palette.push_back({static_cast<std::uint8_t>(i * 37), static_cast<std::uint8_t>(255 - i * 11),
                           static_cast<std::uint8_t>(i * 5 + 3)});
    s.samples = scatteredSamples(s.width * s.height, bitDepth, colours - 1);
  } else {
    s.samples = scatteredSamples(s.width * s.height * channels, bitDepth);
  }
  return s;
}

// A file name for a seed: the case's name with dashes for spaces and dots.
std::string seedName(std::string name) {
  for (char& c : name) {
    if (c == ' ' || c == '.') c = '-';
  }
  return name;
}

// Only these variants are written out as PNG fuzz seeds.
bool isSeed(const std::string& name) {
  for (const char* seed :
       {"16-bit RGBA interlaced", "16-bit grey", "gamma 1.0", "palette with tRNS interlaced",
        "2-bit grey interlaced", "16-bit grey and alpha interlaced", "RGB with tRNS"}) {
    if (name == seed) return true;
  }
  return false;
}

// Every colour type and depth, interlaced and not, with and without gamma
// and transparency chunks: the reader gives the stored samples.
TEST(PngReader, everyVariantGivesTheStoredSamples) {
  struct Row {
    std::string name;
    testing::PngSamples samples;
  };
  std::vector<Row> rows;
  for (const bool interlaced : {false, true}) {
    const std::string suffix = interlaced ? " interlaced" : "";
    rows.push_back({"16-bit RGBA" + suffix, pngCase(6, 16, interlaced)});
    rows.push_back({"8-bit RGBA" + suffix, pngCase(6, 8, interlaced)});
    rows.push_back({"16-bit RGB" + suffix, pngCase(2, 16, interlaced)});
    rows.push_back({"16-bit grey" + suffix, pngCase(0, 16, interlaced)});
    rows.push_back({"16-bit grey and alpha" + suffix, pngCase(4, 16, interlaced)});
    rows.push_back({"8-bit grey and alpha" + suffix, pngCase(4, 8, interlaced)});
    for (const int bits : {1, 2, 4, 8}) {
      rows.push_back({std::to_string(bits) + "-bit grey" + suffix, pngCase(0, bits, interlaced)});
      rows.push_back({std::to_string(bits) + "-bit palette" + suffix, pngCase(3, bits, interlaced)});
    }
    // The gamma rows still expect the stored samples, so the reader must not apply gamma.
    testing::PngSamples gamma1 = pngCase(2, 8, interlaced);
    gamma1.gamma = 1.0;
    rows.push_back({"gamma 1.0" + suffix, gamma1});
    testing::PngSamples gamma45 = pngCase(6, 16, interlaced);
    gamma45.gamma = 0.45455;
    rows.push_back({"16-bit gamma 0.45" + suffix, gamma45});
    testing::PngSamples clearIndex = pngCase(3, 4, interlaced);
    clearIndex.paletteAlpha = {0, 128, 255, 7};
    rows.push_back({"palette with tRNS" + suffix, clearIndex});
    testing::PngSamples clearGrey = pngCase(0, 16, interlaced);
    // Pixel 3's grey becomes the transparent value, so that pixel and any other with the same
    // sample must come out clear.
    clearGrey.transparent = std::array<std::uint16_t, 3>{clearGrey.samples[3], 0, 0};
    rows.push_back({"16-bit grey with tRNS" + suffix, clearGrey});
    testing::PngSamples clearRgb = pngCase(2, 8, interlaced);
    // Samples 6 to 8 are pixel 2's red, green and blue.
    clearRgb.transparent =
        std::array<std::uint16_t, 3>{clearRgb.samples[6], clearRgb.samples[7], clearRgb.samples[8]};
    rows.push_back({"RGB with tRNS" + suffix, clearRgb});
  }
  for (const Row& r : rows) {
    const Bytes bytes = testing::encodePngSamples(r.samples);
    if (isSeed(r.name)) testing::keepAsSeed("fuzz_png", seedName(r.name) + ".png", bytes);
    const PictureResult result = readPng(bytes);
    ASSERT_TRUE(result.image) << r.name << ": " << result.error;
    ASSERT_EQ(result.image->width, r.samples.width) << r.name;
    ASSERT_EQ(result.image->height, r.samples.height) << r.name;
    int wrong = 0;
    for (int y = 0; y < r.samples.height; ++y) {
      for (int x = 0; x < r.samples.width; ++x) {
        // Every wrong pixel is counted, but only the first is reported.
        if (pixelAt(*result.image, x, y) != expectedPngPixel(r.samples, x, y) && wrong++ == 0)
          ADD_FAILURE() << r.name << ": first wrong pixel at " << x << ", " << y;
      }
    }
    EXPECT_EQ(wrong, 0) << r.name;
  }
}

// The faults once seen: an interlaced 16-bit picture had every other row
// off, a 16-bit grey picture without gAMA came out far too bright, and one
// saved with gamma 1.0 far too dark. Mid-grey stays mid-grey in all three.
TEST(PngReader, midGreyStaysMidGrey) {
  testing::PngSamples grey;
  grey.width = 9;
  grey.height = 9;
  grey.colourType = 0;
  grey.bitDepth = 16;
  // 0x8080 maps to exactly 128 in eight bits, so any rounding or gamma change shows.
  grey.samples.assign(81, 0x8080);
  testing::PngSamples interlaced = grey;
  interlaced.interlaced = true;
  // The interlaced variant is 16-bit RGBA, filled with the same mid value in every channel.
  interlaced.colourType = 6;
  interlaced.samples.assign(81 * 4, 0x8080);
  testing::PngSamples linear = grey;
  linear.bitDepth = 8;
  linear.samples.assign(81, 128);
  linear.gamma = 1.0;
  for (const auto* samples : {&grey, &interlaced, &linear}) {
    const PictureResult result = readPng(testing::encodePngSamples(*samples));
    ASSERT_TRUE(result.image) << result.error;
    for (int y = 0; y < 9; ++y) {
      // Column 4 is checked on every row, so a fault on alternate rows shows.
      ASSERT_EQ(pixelAt(*result.image, 4, y)[0], 128) << "row " << y;
      ASSERT_EQ(pixelAt(*result.image, 4, y)[1], 128) << "row " << y;
    }
  }
}

TEST(JpegReader, colourAndGreyPicturesReadBack) {
  for (const bool gray : {false, true}) {
    // For Gray, encodeJpeg stores only red, so the halves read back as grey 220 and grey 20.
    const PictureResult result = readJpeg(
        encodeJpeg(halvesImage(), 95, gray ? testing::JpegColours::Gray : testing::JpegColours::Rgb));
    ASSERT_TRUE(result.image) << result.error;
    const Image& image = *result.image;
    ASSERT_EQ(image.width, 16);
    ASSERT_EQ(image.height, 8);
    ASSERT_EQ(image.rgba.size(), 16u * 8u * 4u);
    const Rgba left = gray ? Rgba{220, 220, 220, 255} : Rgba{220, 20, 20, 255};
    const Rgba right = gray ? Rgba{20, 20, 20, 255} : Rgba{20, 20, 220, 255};
    EXPECT_TRUE(near(pixelAt(image, 1, 4), left, 12)) << gray;
    EXPECT_TRUE(near(pixelAt(image, 14, 4), right, 12)) << gray;
  }
}

// CMYK and YCCK pictures come out as RGB: with Adobe's marker the inks are
// stored inverted (255 for none), without it 0 is none. Worked out here:
// red = (1 - cyan) * (1 - black), and so on.
TEST(JpegReader, cmykAndYcckBecomeRgb) {
  // Left half: inks C=0, M=200, Y=255, K=40; right half: C=255, M=30, Y=0, K=0.
  const std::array<std::array<int, 4>, 2> inks{{{0, 200, 255, 40}, {255, 30, 0, 0}}};
  // Left inks give red 255 * 215 / 255 = 215, green 55 * 215 / 255 ≈ 46 and blue 0. Right inks
  // give 0, 225, 255.
  const auto rgbOf = [](const std::array<int, 4>& ink) {
    Rgba out{0, 0, 0, 255};
    for (std::size_t i = 0; i < 3; ++i)
      out[i] = static_cast<std::uint8_t>(std::lround((255 - ink[i]) * (255 - ink[3]) / 255.0));
    return out;
  };
  for (const auto colours :
       {testing::JpegColours::Cmyk, testing::JpegColours::CmykPlain, testing::JpegColours::Ycck}) {
    // Cmyk and Ycck keep libjpeg's Adobe marker, so their inks are written inverted.
    const bool inverted = colours != testing::JpegColours::CmykPlain;
    const Image written = makeImage(16, 8, [&](int x, int) {
      const auto& ink = inks[x < 8 ? 0 : 1];
      Rgba stored{};
      for (std::size_t i = 0; i < 4; ++i)
        stored[i] = static_cast<std::uint8_t>(inverted ? 255 - ink[i] : ink[i]);
      return stored;
    });
    const Bytes bytes = encodeJpeg(written, 95, colours);
    // Each of the three CMYK and YCCK variants is kept as a fuzz seed.
    testing::keepAsSeed("fuzz_jpeg",
                        colours == testing::JpegColours::Cmyk        ? "cmyk-adobe.jpg"
                        : colours == testing::JpegColours::CmykPlain ? "cmyk-plain.jpg"
                                                                     : "ycck.jpg",
                        bytes);
    const PictureResult result = readJpeg(bytes);
    ASSERT_TRUE(result.image) << static_cast<int>(colours) << ": " << result.error;
    EXPECT_TRUE(near(pixelAt(*result.image, 1, 4), rgbOf(inks[0]), 8))
        << static_cast<int>(colours) << ": " << int{pixelAt(*result.image, 1, 4)[0]} << ", "
        << int{pixelAt(*result.image, 1, 4)[1]} << ", " << int{pixelAt(*result.image, 1, 4)[2]};
    EXPECT_TRUE(near(pixelAt(*result.image, 14, 4), rgbOf(inks[1]), 8))
        << static_cast<int>(colours) << ": " << int{pixelAt(*result.image, 14, 4)[0]} << ", "
        << int{pixelAt(*result.image, 14, 4)[1]} << ", " << int{pixelAt(*result.image, 14, 4)[2]};
  }
}

// Sets the sides in the first frame header (SOF0) of a JPEG.
Bytes withJpegSides(Bytes jpeg, std::uint16_t width, std::uint16_t height) {
  // Starts after the 2-byte start marker. From the FF C0 marker, bytes +2 and +3 are the length
  // and +4 the precision, so height is at +5 and width at +7.
  for (std::size_t i = 2; i + 9 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] == 0xC0) {
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  // The failure is recorded and the bytes come back unchanged.
  ADD_FAILURE() << "no frame header";
  return jpeg;
}

TEST(JpegReader, brokenFilesGiveMessagesAndTheProgramGoesOn) {
  const Bytes good = encodeJpeg(halvesImage(), 90);
  struct Row {
    const char* name;
    Bytes bytes;
    std::string errorStart;
  };
  const Row rows[] = {
      {"empty", {}, "JPEG file is empty"},
      {"only the start marker", {0xFF, 0xD8}, "JPEG file cannot be read"},
      {"not a JPEG", {'h', 'e', 'l', 'l', 'o'}, "JPEG file cannot be read"},
      {"cut in the data", Bytes(good.begin(), good.end() - 40), "JPEG file cannot be read"},
      {"cut in the header", Bytes(good.begin(), good.begin() + 30), "JPEG file cannot be read"},
      {"wide", withJpegSides(good, 60000, 8), "JPEG picture is too large (60000 x 8)"},
      {"too many pixels", withJpegSides(good, 8000, 8000), "JPEG picture is too large (8000 x 8000)"},
      {"zero height", withJpegSides(good, 16, 0), "JPEG file cannot be read"},
      {"sides claimed, no data", withJpegSides(good, 4000, 4000), "JPEG file cannot be read"},
  };
  for (const Row& r : rows) {
    const PictureResult result = readJpeg(r.bytes);
    EXPECT_FALSE(result.image) << r.name;
    EXPECT_EQ(result.error.rfind(r.errorStart, 0), 0u) << r.name << ": " << result.error;
  }
}

// The rows expect the bytes' signature to decide first, whatever the name says. Only bytes with no
// known signature fall back to the extension, which is matched in any case, after backslash paths.
// A ".png" that is a directory name, as in "dir.png/readme", does not count.
TEST(ReadPicture, signatureFirstThenTheName) {
  const Bytes png = encodePng(sampleImage());
  const Bytes jpeg = encodeJpeg(halvesImage(), 90);
  struct Row {
    const char* name;
    Bytes bytes;
    bool reads;
    std::string errorStart;
  };
  const Row rows[] = {
      {"skin.pcx", png, true, ""},
      {"textures\\muur.jpg", jpeg, true, ""},
      {"noname", jpeg, true, ""},
      {"a.PNG", {1, 2, 3}, false, "PNG file cannot be read"},
      {"models\\zombie\\doctorblood3.PCX", {1, 2, 3}, false, "PCX file is cut off in its header"},
      {"x.Jpeg", {1, 2, 3}, false, "JPEG file cannot be read"},
      {"x.bmp", {1, 2, 3}, false, "Not a BMP file"},
      {"dir.png/readme", {1, 2, 3}, false, "Unknown picture format: dir.png/readme"},
      {"notes.txt", {1, 2, 3}, false, "Unknown picture format: notes.txt"},
  };
  for (const Row& r : rows) {
    const PictureResult result = readPicture(r.bytes, r.name);
    EXPECT_EQ(result.image.has_value(), r.reads) << r.name << ": " << result.error;
    if (!r.reads) {
      EXPECT_EQ(result.error.rfind(r.errorStart, 0), 0u) << r.name << ": " << result.error;
    }
  }
}

TEST(Placeholder, magentaAndBlackSquares) {
  // 8 x 8 squares alternate: magenta where x / 8 + y / 8 is even, black elsewhere, so half of the
  // 4096 pixels are magenta.
  const Image image = placeholderImage();
  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 64);
  ASSERT_EQ(image.rgba.size(), 64u * 64u * 4u);
  EXPECT_EQ(pixelAt(image, 0, 0), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(pixelAt(image, 7, 7), (Rgba{255, 0, 255, 255}));
  EXPECT_EQ(pixelAt(image, 8, 0), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(image, 0, 8), (Rgba{0, 0, 0, 255}));
  EXPECT_EQ(pixelAt(image, 8, 8), (Rgba{255, 0, 255, 255}));
  int magenta = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) magenta += pixelAt(image, x, y)[0] == 255 ? 1 : 0;
  }
  EXPECT_EQ(magenta, 64 * 32);
}

}  // namespace
}  // namespace vex::pictures
