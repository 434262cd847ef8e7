// Windows and OS/2 bitmaps: 1, 2, 4 and 8 bits with a palette (8 and 4 bits
// also run-length coded), 16, 24 and 32 bits direct, plain or with bit-field
// masks; bottom-up and top-down. Headers: the Windows ones of 40 to 124
// bytes, OS/2 1.x (12 bytes) and OS/2 2.x (16 to 64 bytes, fields past the
// end of a short one taken as zero). Refused: JPEG or PNG inside, OS/2
// Huffman and 24-bit run-length coding, and pixel data that would start
// inside the headers or palette unless it plainly follows the palette.

#include <array>
#include <bit>
#include <variant>
#include <vector>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::uint32_t kCompressionNone = 0;
constexpr std::uint32_t kCompressionRle8 = 1;
constexpr std::uint32_t kCompressionRle4 = 2;
constexpr std::uint32_t kCompressionBitFields = 3;
constexpr std::uint32_t kOs2InfoSize = 64;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct BmpHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // positive; `topDown` holds the row order
  bool topDown = false;
  int bitsPerPixel = 0;
  std::uint32_t compression = kCompressionNone;
  std::uint32_t colourCount = 0;
  std::size_t paletteOffset = 0;
  int paletteEntrySize = 4;
  std::array<std::uint32_t, 4> masks{};  // red, green, blue, alpha
  std::size_t pixelOffset = 0;
  bool os2 = false;  // OS/2 2.x: compression 3 and 4 mean other things
};

// One channel out of a packed pixel, scaled to 0..255 to the nearest level
// (a 5-bit 16 is 132, not the 131 that cutting off would give).
std::uint8_t maskedChannel(std::uint32_t pixel, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const std::uint64_t maxValue = mask >> shift;
  const std::uint64_t value = (pixel & mask) >> shift;
  return static_cast<std::uint8_t>((value * 255 + maxValue / 2) / maxValue);
}

// The fields a 40-byte Windows header and an OS/2 2.x header share. An OS/2
// 2.x header may stop after any field from the bit count on; what it leaves
// out is zero.
void readCommonFields(std::span<const std::uint8_t> bytes, std::uint32_t infoSize, BmpHeader& header) {
  const auto field = [&](std::size_t at) {
    return at + 4 <= kFileHeaderSize + infoSize ? le32(bytes, at) : 0u;
  };
  header.width = static_cast<std::int32_t>(le32(bytes, 18));
  const std::int64_t height = static_cast<std::int32_t>(le32(bytes, 22));
  header.topDown = height < 0;
  header.height = header.topDown ? -height : height;
  header.bitsPerPixel = le16(bytes, 28);
  header.compression = field(30);
  header.colourCount = field(46);
}

std::variant<BmpHeader, std::string> readHeader(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kFileHeaderSize + 12) return std::string("BMP file is cut off in its header");
  BmpHeader header;
  header.pixelOffset = le32(bytes, 10);
  const std::uint32_t infoSize = le32(bytes, kFileHeaderSize);
  if (infoSize == 12) {  // the old OS/2 header: 16-bit sides, 3-byte palette
    header.width = le16(bytes, 18);
    header.height = le16(bytes, 20);
    header.bitsPerPixel = le16(bytes, 24);
    header.paletteEntrySize = 3;
  } else if ((infoSize >= 16 && infoSize < 40) || infoSize == kOs2InfoSize) {
    if (bytes.size() < kFileHeaderSize + infoSize) return std::string("BMP file is cut off in its header");
    readCommonFields(bytes, infoSize, header);
    header.os2 = true;
  } else if (infoSize >= 40 && infoSize <= 124) {
    if (bytes.size() < kFileHeaderSize + infoSize) return std::string("BMP file is cut off in its header");
    readCommonFields(bytes, infoSize, header);
    if (infoSize >= 52) {
      header.masks = {le32(bytes, 54), le32(bytes, 58), le32(bytes, 62),
                      infoSize >= 56 ? le32(bytes, 66) : 0};
    } else if (header.compression == kCompressionBitFields) {
      // The masks follow a short header as three extra fields.
      if (bytes.size() < kFileHeaderSize + infoSize + 12)
        return std::string("BMP file is cut off in its masks");
      const std::size_t at = kFileHeaderSize + infoSize;
      header.masks = {le32(bytes, at), le32(bytes, at + 4), le32(bytes, at + 8), 0};
    }
  } else {
    return "BMP header of unknown size " + std::to_string(infoSize);
  }
  header.paletteOffset = kFileHeaderSize + infoSize;
  if (header.compression == kCompressionBitFields && infoSize == 40) header.paletteOffset += 12;
  return header;
}

std::optional<std::string> checkFormat(const BmpHeader& header) {
  const int bits = header.bitsPerPixel;
  if (header.os2 && header.compression == 3) return std::string("OS/2 Huffman-coded BMP is not supported");
  if (header.os2 && header.compression == 4)
    return std::string("OS/2 24-bit run-length BMP is not supported");
  if (header.compression == kCompressionBitFields) {
    if (bits != 16 && bits != 32) return "BMP bit fields with " + std::to_string(bits) + " bits per pixel";
    if (header.masks[0] == 0 && header.masks[1] == 0 && header.masks[2] == 0)
      return "BMP bit fields are empty";
    return std::nullopt;
  }
  if (header.compression == kCompressionRle8 || header.compression == kCompressionRle4) {
    const int rleBits = header.compression == kCompressionRle8 ? 8 : 4;
    if (bits != rleBits) return "BMP run-length coding with " + std::to_string(bits) + " bits per pixel";
    return std::nullopt;
  }
  if (header.compression != kCompressionNone) {
    return "Compressed BMP (method " + std::to_string(header.compression) + ") is not supported";
  }
  if (bits != 1 && bits != 2 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
    return "BMP with " + std::to_string(bits) + " bits per pixel is not supported";
  }
  return std::nullopt;
}

// The number of palette entries the header announces (none above 8 bits).
std::variant<std::uint32_t, std::string> paletteCount(const BmpHeader& header) {
  if (header.bitsPerPixel > 8) return 0u;
  const std::uint32_t most = 1u << header.bitsPerPixel;
  const std::uint32_t count = header.colourCount == 0 ? most : header.colourCount;
  if (count > most) {
    return "BMP palette has " + std::to_string(count) + " colours, more than " + std::to_string(most);
  }
  return count;
}

std::vector<Rgb> readPalette(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                             std::uint32_t count) {
  std::vector<Rgb> palette(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::size_t at = header.paletteOffset + i * static_cast<std::size_t>(header.paletteEntrySize);
    palette[i] = {bytes[at + 2], bytes[at + 1], bytes[at]};
  }
  return palette;
}

struct PixelStart {
  std::size_t at = 0;
  std::uint32_t paletteCount = 0;
};

// Where the pixels start. The file header's offset is taken unless it points
// back into the headers or the palette, where it would decode them as
// pixels. Then the pixels are read from right after the palette when the
// rest of the file holds them all there, or, when the offset lies on a
// palette entry and only from there the file holds them all, the palette is
// taken to be shorter than announced. Anything else is refused: a scrambled
// picture is worse than a message. `needed` is zero for run-length data,
// whose length is known only by decoding it.
std::variant<PixelStart, std::string> findPixels(std::span<const std::uint8_t> bytes, const BmpHeader& header,
                                                 std::uint32_t count, std::size_t needed) {
  const auto entry = static_cast<std::size_t>(header.paletteEntrySize);
  const std::size_t paletteEnd = header.paletteOffset + std::size_t{count} * entry;
  if (header.pixelOffset >= paletteEnd) {
    if (paletteEnd > bytes.size()) return std::string("BMP palette is cut off");
    return PixelStart{header.pixelOffset, count};
  }
  const std::size_t after = paletteEnd <= bytes.size() ? bytes.size() - paletteEnd : 0;
  if (header.pixelOffset > header.paletteOffset && (header.pixelOffset - header.paletteOffset) % entry == 0 &&
      needed > 0 && after < needed && header.pixelOffset <= bytes.size() &&
      bytes.size() - header.pixelOffset >= needed) {
    return PixelStart{header.pixelOffset,
                      static_cast<std::uint32_t>((header.pixelOffset - header.paletteOffset) / entry)};
  }
  if (paletteEnd > bytes.size()) return std::string("BMP palette is cut off");
  if (needed == 0 || after >= needed) return PixelStart{paletteEnd, count};
  return "BMP pixel data would start inside its header or palette (at byte " +
         std::to_string(header.pixelOffset) + ", the palette ends at byte " + std::to_string(paletteEnd) +
         ")";
}

// Decodes one stored row into RGBA. Indices past the palette give black.
void decodeRow(std::span<const std::uint8_t> row, const BmpHeader& header, const std::vector<Rgb>& palette,
               std::uint8_t* out) {
  const auto width = static_cast<std::size_t>(header.width);
  const int bits = header.bitsPerPixel;
  const bool fields = header.compression == kCompressionBitFields;
  for (std::size_t x = 0; x < width; ++x) {
    std::uint8_t* pixel = out + 4 * x;
    pixel[3] = 255;
    if (bits <= 8) {
      const std::size_t bit = x * static_cast<std::size_t>(bits);
      const unsigned shift = 8u - static_cast<unsigned>(bits) - static_cast<unsigned>(bit % 8);
      const std::size_t index = (row[bit / 8] >> shift) & ((1u << bits) - 1u);
      const Rgb colour = index < palette.size() ? palette[index] : Rgb{};
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
    } else if (bits == 24) {
      pixel[0] = row[3 * x + 2];
      pixel[1] = row[3 * x + 1];
      pixel[2] = row[3 * x];
    } else {
      const std::uint32_t value = bits == 16 ? le16(row, 2 * x) : le32(row, 4 * x);
      std::array<std::uint32_t, 4> masks = header.masks;
      if (!fields) {
        masks = bits == 16 ? std::array<std::uint32_t, 4>{0x7C00, 0x03E0, 0x001F, 0}
                           : std::array<std::uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
      }
      pixel[0] = maskedChannel(value, masks[0]);
      pixel[1] = maskedChannel(value, masks[1]);
      pixel[2] = maskedChannel(value, masks[2]);
      if (masks[3] != 0) pixel[3] = maskedChannel(value, masks[3]);
    }
  }
}

// Run-length coded rows (8 or 4 bits): pairs of count and value, or an
// escape (count 0) for line end, picture end, a jump or a literal run.
// Pixels the data skips stay black; pixels outside the picture are dropped.
std::optional<std::string> decodeRunLength(std::span<const std::uint8_t> data, const BmpHeader& header,
                                           const std::vector<Rgb>& palette, Image& image) {
  const auto width = static_cast<std::size_t>(header.width);
  const auto height = static_cast<std::size_t>(header.height);
  const bool fourBits = header.compression == kCompressionRle4;
  std::size_t x = 0;
  std::size_t y = 0;  // stored row
  const auto put = [&](std::size_t index) {
    if (x < width && y < height) {
      const std::size_t row = header.topDown ? y : height - 1 - y;
      std::uint8_t* pixel = image.rgba.data() + (row * width + x) * 4;
      const Rgb colour = index < palette.size() ? palette[index] : Rgb{};
      pixel[0] = colour.r;
      pixel[1] = colour.g;
      pixel[2] = colour.b;
    }
    ++x;
  };
  std::size_t pos = 0;
  while (pos + 1 < data.size()) {
    const std::size_t count = data[pos];
    const std::uint8_t value = data[pos + 1];
    pos += 2;
    if (count > 0) {
      for (std::size_t i = 0; i < count; ++i)
        put(fourBits ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
      continue;
    }
    if (value == 0) {
      x = 0;
      ++y;
    } else if (value == 1) {
      return std::nullopt;
    } else if (value == 2) {
      if (pos + 1 >= data.size()) break;
      x += data[pos];
      y += data[pos + 1];
      pos += 2;
    } else {
      const std::size_t literalBytes = fourBits ? (value + 1u) / 2u : value;
      if (pos + literalBytes > data.size()) break;
      for (std::size_t i = 0; i < value; ++i) {
        const std::uint8_t byte = data[pos + (fourBits ? i / 2 : i)];
        put(fourBits ? (i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
      }
      pos += literalBytes + literalBytes % 2;  // literal runs are padded to 16 bits
    }
    if (y >= height) return std::nullopt;
  }
  return "BMP pixel data is cut off";
}

// Many writers leave the fourth byte of 32-bit pixels zero: a picture that
// would be wholly transparent is taken as opaque.
void makeOpaqueIfInvisible(Image& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
    if (image.rgba[i] != 0) return;
  }
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
}

}  // namespace

PictureResult readBmp(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') return failure("Not a BMP file");
  auto parsed = readHeader(bytes);
  if (auto* error = std::get_if<std::string>(&parsed)) return failure(std::move(*error));
  const BmpHeader header = std::get<BmpHeader>(parsed);
  if (auto error = checkSides("BMP", header.width, header.height)) return failure(std::move(*error));
  if (auto error = checkFormat(header)) return failure(std::move(*error));
  auto countOrError = paletteCount(header);
  if (auto* error = std::get_if<std::string>(&countOrError)) return failure(std::move(*error));
  const bool runLength = header.compression == kCompressionRle8 || header.compression == kCompressionRle4;
  // Rows are padded to whole 32-bit words.
  const std::size_t stride =
      (static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.bitsPerPixel) + 31) / 32 * 4;
  const auto height = static_cast<std::size_t>(header.height);
  auto startOrError =
      findPixels(bytes, header, std::get<std::uint32_t>(countOrError), runLength ? 0 : stride * height);
  if (auto* error = std::get_if<std::string>(&startOrError)) return failure(std::move(*error));
  const PixelStart start = std::get<PixelStart>(startOrError);
  const std::vector<Rgb> palette = readPalette(bytes, header, start.paletteCount);

  if (runLength) {
    if (start.at > bytes.size()) return failure("BMP pixel data is cut off");
    Image image = blankImage(static_cast<int>(header.width), static_cast<int>(header.height));
    if (auto error = decodeRunLength(bytes.subspan(start.at), header, palette, image)) {
      return failure(std::move(*error));
    }
    return success(std::move(image));
  }
  if (start.at > bytes.size() || (bytes.size() - start.at) / stride < height) {
    return failure("BMP pixel data is cut off");
  }
  Image image = blankImage(static_cast<int>(header.width), static_cast<int>(header.height));
  const std::size_t outStride = static_cast<std::size_t>(image.width) * 4;
  for (std::size_t stored = 0; stored < height; ++stored) {
    const std::size_t y = header.topDown ? stored : height - 1 - stored;
    decodeRow(bytes.subspan(start.at + stored * stride, stride), header, palette,
              image.rgba.data() + y * outStride);
  }
  if (header.bitsPerPixel == 32 && header.compression == kCompressionNone) makeOpaqueIfInvisible(image);
  return success(std::move(image));
}

}  // namespace vex::pictures
