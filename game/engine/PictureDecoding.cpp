#include "game/engine/PictureDecoding.h"

#include <cstdint>

namespace vex::tv {

std::optional<pictures::Image> decodePictureFile(std::string_view file, const DataFiles& files,
                                                 std::string& error) {
  const auto bytes = files.read(file);
  if (!bytes) {
    error = "file \"" + std::string(file) + "\" cannot be read";
    return std::nullopt;
  }
#ifdef VEXHOLD_ENGINE_HAS_PICTURES
  pictures::PictureResult result = pictures::readPicture(*bytes, file);
  if (!result.image) {
    error = "file \"" + std::string(file) + "\": " + result.error;
    return std::nullopt;
  }
  return std::move(result.image);
#else
  error = "file \"" + std::string(file) + "\": no picture reader in this build";
  return std::nullopt;
#endif
}

pictures::Image missingTexturePicture() {
#ifdef VEXHOLD_ENGINE_HAS_PICTURES
  return pictures::placeholderImage();
#else
  // Magenta and black squares, eight by eight.
  pictures::Image image{64, 64, std::vector<std::uint8_t>(64 * 64 * 4)};
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
      std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 64 + x) * 4];
      p[0] = magenta ? 255 : 0;
      p[1] = 0;
      p[2] = magenta ? 255 : 0;
      p[3] = 255;
    }
  return image;
#endif
}

}  // namespace vex::tv
