// ZSoft PCX, run-length coded or stored plain: 8 bits in one plane with the
// 256-colour palette at the end of the file; 8 bits in three (RGB) or four
// (RGBA) planes; and up to 16 colours from the header's palette, as 1 bit in
// 1 to 4 planes (monochrome, and EGA's 16 colours in four planes), 2 bits in
// one plane (CGA's 4 colours) or 4 bits in one plane.

#include <array>
#include <optional>
#include <vector>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteSize = 768;
constexpr std::uint8_t kPaletteMarker = 0x0C;
constexpr std::size_t kHeaderPaletteAt = 16;  // 16 RGB colours
// EGA's own 16 colours, for pictures whose header palette is left empty;
// four-colour pictures then take CGA's black, cyan, magenta and white.
constexpr std::uint8_t kEgaColours[16][3] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                             {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                             {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                             {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
constexpr std::size_t kCgaColours[4] = {0, 11, 13, 15};
// A run byte repeats its value at most 63 times; more than this many output
// bytes per input byte means the data is cut off or made up.
constexpr std::size_t kMostBytesPerCodedByte = 63;

// Hands out the decoded bytes one scan line at a time; runs may cross lines.
class RunLengthDecoder {
 public:
  RunLengthDecoder(std::span<const std::uint8_t> data, bool coded) : data_(data), coded_(coded) {}

  // Fills `line`; false when the data ends first.
  bool fill(std::span<std::uint8_t> line) {
    for (std::uint8_t& out : line) {
      if (runLeft_ == 0 && !startRun()) return false;
      out = runValue_;
      --runLeft_;
    }
    return true;
  }

 private:
  // Empty runs (a count of 0) are passed over, in a loop so that a file full
  // of them cannot exhaust the stack.
  bool startRun() {
    while (pos_ < data_.size()) {
      const std::uint8_t byte = data_[pos_++];
      if (!coded_ || (byte & 0xC0) != 0xC0) {
        runLeft_ = 1;
        runValue_ = byte;
        return true;
      }
      if (pos_ >= data_.size()) return false;
      runLeft_ = byte & 0x3F;
      runValue_ = data_[pos_++];
      if (runLeft_ > 0) return true;
    }
    return false;
  }

  std::span<const std::uint8_t> data_;
  bool coded_;
  std::size_t pos_ = 0;
  std::size_t runLeft_ = 0;
  std::uint8_t runValue_ = 0;
};

// Where the 256 colours of an 8-bit picture are, and the pixel data before
// them. The file ends in a marker byte and the palette; some writers leave
// the marker out, so without it the last 768 bytes are still the palette as
// long as the picture's data fits in front of them.
struct PaletteSplit {
  std::span<const std::uint8_t> data;
  std::span<const std::uint8_t> palette;
  bool marked = false;
};

std::optional<PaletteSplit> splitPalette(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize + kPaletteSize) return std::nullopt;
  const std::span<const std::uint8_t> palette = bytes.subspan(bytes.size() - kPaletteSize);
  if (bytes.size() >= kHeaderSize + kPaletteSize + 1 &&
      bytes[bytes.size() - kPaletteSize - 1] == kPaletteMarker)
    return PaletteSplit{bytes.subspan(kHeaderSize, bytes.size() - kHeaderSize - kPaletteSize - 1), palette,
                        true};
  return PaletteSplit{bytes.subspan(kHeaderSize, bytes.size() - kHeaderSize - kPaletteSize), palette, false};
}

// The colours of a picture of at most 16: the header's palette, or, where a
// writer left it all zero, black and white for one bit and EGA's colours
// for more (CGA's for four).
std::vector<std::array<std::uint8_t, 3>> headerPalette(std::span<const std::uint8_t> bytes, int colourBits) {
  const std::size_t colours = std::size_t{1} << colourBits;
  std::vector<std::array<std::uint8_t, 3>> palette(colours);
  bool empty = true;
  for (std::size_t i = 0; i < colours; ++i) {
    for (std::size_t c = 0; c < 3; ++c) {
      palette[i][c] = bytes[kHeaderPaletteAt + 3 * i + c];
      empty = empty && palette[i][c] == 0;
    }
  }
  if (!empty) return palette;
  for (std::size_t i = 0; i < colours; ++i) {
    const std::size_t ega = colourBits == 1 ? i * 15 : colourBits == 2 ? kCgaColours[i] : i;
    palette[i] = {kEgaColours[ega][0], kEgaColours[ega][1], kEgaColours[ega][2]};
  }
  return palette;
}

// The palette index of pixel x in a line of bit planes: plane p gives bits
// p * bits and up of the index.
std::size_t planarIndex(std::span<const std::uint8_t> line, std::size_t x, int bits, int planes,
                        std::size_t bytesPerLine) {
  const std::size_t bit = x * static_cast<std::size_t>(bits);
  const unsigned shift = 8u - static_cast<unsigned>(bits) - static_cast<unsigned>(bit % 8);
  const unsigned mask = (1u << bits) - 1u;
  std::size_t index = 0;
  for (int p = 0; p < planes; ++p) {
    const std::size_t value = (line[static_cast<std::size_t>(p) * bytesPerLine + bit / 8] >> shift) & mask;
    index |= value << (p * bits);
  }
  return index;
}

}  // namespace

PictureResult readPcx(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kHeaderSize) return failure("PCX file is cut off in its header");
  if (bytes[0] != 0x0A) return failure("Not a PCX file");
  const int encoding = bytes[2];
  const int bitsPerPixel = bytes[3];
  const int planes = bytes[65];
  const std::size_t bytesPerLine = le16(bytes, 66);
  if (encoding > 1) return failure("PCX encoding " + std::to_string(encoding) + " is not supported");
  const std::int64_t width = std::int64_t{le16(bytes, 8)} - le16(bytes, 4) + 1;
  const std::int64_t height = std::int64_t{le16(bytes, 10)} - le16(bytes, 6) + 1;
  if (auto error = checkSides("PCX", width, height)) return failure(std::move(*error));
  const bool palettised = bitsPerPixel == 8 && planes == 1;
  const bool direct = bitsPerPixel == 8 && (planes == 3 || planes == 4);
  const bool fewColours = (bitsPerPixel == 1 || bitsPerPixel == 2 || bitsPerPixel == 4) && planes >= 1 &&
                          bitsPerPixel * planes <= 4;
  if (!palettised && !direct && !fewColours) {
    return failure("PCX with " + std::to_string(bitsPerPixel) + " bits in " + std::to_string(planes) +
                   " planes is not supported");
  }
  if (bytesPerLine * 8 < static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel))
    return failure("PCX lines are shorter than the picture");

  std::span<const std::uint8_t> data = bytes.subspan(kHeaderSize);
  std::span<const std::uint8_t> palette;
  std::vector<std::array<std::uint8_t, 3>> smallPalette;
  bool paletteMarked = true;
  if (palettised) {
    const std::optional<PaletteSplit> split = splitPalette(bytes);
    if (!split) return failure("PCX palette is missing");
    data = split->data;
    palette = split->palette;
    paletteMarked = split->marked;
  } else if (fewColours) {
    smallPalette = headerPalette(bytes, bitsPerPixel * planes);
  }
  // Without the marker, data that does not fit before the last 768 bytes
  // means there is no palette there.
  const char* const cutOff = paletteMarked ? "PCX pixel data is cut off" : "PCX palette is missing";
  const std::size_t lineBytes = bytesPerLine * static_cast<std::size_t>(planes);
  const auto rows = static_cast<std::size_t>(height);
  const std::size_t expansion = encoding == 1 ? kMostBytesPerCodedByte : 1;
  if (data.size() * expansion / lineBytes < rows) return failure(cutOff);

  Image image = blankImage(static_cast<int>(width), static_cast<int>(height));
  std::vector<std::uint8_t> line(lineBytes);
  RunLengthDecoder decoder(data, encoding == 1);
  const auto columns = static_cast<std::size_t>(width);
  for (std::size_t y = 0; y < rows; ++y) {
    if (!decoder.fill(line)) return failure(cutOff);
    std::uint8_t* out = image.rgba.data() + y * columns * 4;
    for (std::size_t x = 0; x < columns; ++x, out += 4) {
      if (palettised) {
        const std::size_t index = line[x] * std::size_t{3};
        out[0] = palette[index];
        out[1] = palette[index + 1];
        out[2] = palette[index + 2];
      } else if (fewColours) {
        const auto& colour = smallPalette[planarIndex(line, x, bitsPerPixel, planes, bytesPerLine)];
        out[0] = colour[0];
        out[1] = colour[1];
        out[2] = colour[2];
      } else {
        out[0] = line[x];
        out[1] = line[bytesPerLine + x];
        out[2] = line[2 * bytesPerLine + x];
        if (planes == 4) out[3] = line[3 * bytesPerLine + x];
      }
    }
  }
  return success(std::move(image));
}

}  // namespace vex::pictures
