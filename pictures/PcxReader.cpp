// ZSoft PCX: 8 bits in one plane with the 256-colour palette at the end of
// the file, or 8 bits in three (RGB) or four (RGBA) planes; run-length coded
// or stored plain.

#include <vector>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

namespace {

constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kPaletteSize = 768;
constexpr std::uint8_t kPaletteMarker = 0x0C;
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
  if (!palettised && !(bitsPerPixel == 8 && (planes == 3 || planes == 4))) {
    return failure("PCX with " + std::to_string(bitsPerPixel) + " bits in " + std::to_string(planes) +
                   " planes is not supported");
  }
  if (bytesPerLine < static_cast<std::size_t>(width))
    return failure("PCX lines are shorter than the picture");

  std::span<const std::uint8_t> data = bytes.subspan(kHeaderSize);
  std::span<const std::uint8_t> palette;
  if (palettised) {
    if (bytes.size() < kHeaderSize + kPaletteSize + 1 ||
        bytes[bytes.size() - kPaletteSize - 1] != kPaletteMarker) {
      return failure("PCX palette is missing");
    }
    palette = bytes.subspan(bytes.size() - kPaletteSize);
    data = data.first(data.size() - kPaletteSize - 1);
  }
  const std::size_t lineBytes = bytesPerLine * static_cast<std::size_t>(planes);
  const auto rows = static_cast<std::size_t>(height);
  const std::size_t expansion = encoding == 1 ? kMostBytesPerCodedByte : 1;
  if (data.size() * expansion / lineBytes < rows) return failure("PCX pixel data is cut off");

  Image image = blankImage(static_cast<int>(width), static_cast<int>(height));
  std::vector<std::uint8_t> line(lineBytes);
  RunLengthDecoder decoder(data, encoding == 1);
  const auto columns = static_cast<std::size_t>(width);
  for (std::size_t y = 0; y < rows; ++y) {
    if (!decoder.fill(line)) return failure("PCX pixel data is cut off");
    std::uint8_t* out = image.rgba.data() + y * columns * 4;
    for (std::size_t x = 0; x < columns; ++x, out += 4) {
      if (palettised) {
        const std::size_t index = line[x] * std::size_t{3};
        out[0] = palette[index];
        out[1] = palette[index + 1];
        out[2] = palette[index + 2];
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
