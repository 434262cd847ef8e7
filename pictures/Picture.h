#pragma once
// Picture readers over bytes. Every reader caps sizes and rejects broken data
// with a message; none touches the file system.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex::pictures {

inline constexpr int kMaxSide = 8192;
// 64 MiB of RGBA at most, whatever the sides.
inline constexpr std::int64_t kMaxPixels = std::int64_t{4096} * 4096;

// 8-bit RGBA, top row first.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

struct PictureResult {
  std::optional<Image> image;
  std::string error;  // set when image is empty
};

// Each reader's comment lists the variants it takes. All give the samples as
// stored: no gamma or colour profile is applied.
PictureResult readBmp(std::span<const std::uint8_t> bytes);
PictureResult readPcx(std::span<const std::uint8_t> bytes);
PictureResult readPng(std::span<const std::uint8_t> bytes);
PictureResult readJpeg(std::span<const std::uint8_t> bytes);
// By the bytes' signature, falling back to the name's extension.
PictureResult readPicture(std::span<const std::uint8_t> bytes, std::string_view name);

// A visible stand-in for a missing or broken texture (a magenta checkerboard).
Image placeholderImage();

}  // namespace vex::pictures
