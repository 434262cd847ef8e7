// PNG through libpng's simplified reading interface, which catches libpng's
// own errors and hands back a message. The only file that includes png.h.

#include <png.h>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

PictureResult readPng(std::span<const std::uint8_t> bytes) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
    std::string message = std::string("PNG file cannot be read: ") + png.message;
    png_image_free(&png);
    return failure(std::move(message));
  }
  if (auto error = checkSides("PNG", png.width, png.height)) {
    png_image_free(&png);
    return failure(std::move(*error));
  }
  png.format = PNG_FORMAT_RGBA;
  Image image = blankImage(static_cast<int>(png.width), static_cast<int>(png.height));
  if (png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr) == 0) {
    std::string message = std::string("PNG file cannot be read: ") + png.message;
    png_image_free(&png);
    return failure(std::move(message));
  }
  png_image_free(&png);
  return success(std::move(image));
}

}  // namespace vex::pictures
