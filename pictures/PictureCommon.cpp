/*
 * Shared helpers for the picture readers: failure and success fill exactly one of image and error,
 * checkSides turns bad sides into a message, and blankImage gives the opaque buffer a reader
 * fills.
 */
#include "pictures/PictureCommon.h"

#include <utility>

namespace vex::pictures {

PictureResult failure(std::string message) {
  return {std::nullopt, std::move(message)};
}

PictureResult success(Image image) {
  return {std::move(image), {}};
}

std::optional<std::string> checkSides(std::string_view format, std::int64_t width, std::int64_t height) {
  const std::string sides = std::to_string(width) + " x " + std::to_string(height);
  if (width <= 0 || height <= 0) return std::string(format) + " picture has no pixels (" + sides + ")";
  // Sides arrive as 64-bit values, so width * height cannot overflow; 8192 x 8192 passes the side
  // cap but fails the pixel cap of 4096 * 4096.
  if (width > kMaxSide || height > kMaxSide || width * height > kMaxPixels) {
    return std::string(format) + " picture is too large (" + sides + ")";
  }
  return std::nullopt;
}

Image blankImage(int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
  // Alpha starts at byte 3 of each pixel, so every pixel begins opaque.
  for (std::size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace vex::pictures
