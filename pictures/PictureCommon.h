#pragma once
// Shared pieces of the picture readers: bounds-checked little-endian fields,
// the size caps and the result helpers.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pictures/Picture.h"

namespace vex::pictures {

PictureResult failure(std::string message);
PictureResult success(Image image);

// A message when the sides are zero, negative or beyond the caps.
std::optional<std::string> checkSides(std::string_view format, std::int64_t width, std::int64_t height);

// An image of the given sides, every pixel opaque black.
Image blankImage(int width, int height);

inline std::uint16_t le16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}
inline std::uint32_t le32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}
inline std::uint32_t be32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return (static_cast<std::uint32_t>(bytes[at]) << 24) | (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
         (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | static_cast<std::uint32_t>(bytes[at + 3]);
}

}  // namespace vex::pictures
