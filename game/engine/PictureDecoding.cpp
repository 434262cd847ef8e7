/*
 * Reads a picture file through DataFiles and passes its bytes to the picture reader; either
 * failure returns nothing and puts a reason naming the file in `error`.
 */
#include "game/engine/PictureDecoding.h"

namespace vex::tv {

std::optional<pictures::Image> decodePictureFile(std::string_view file, const DataFiles& files,
                                                 std::string& error) {
  const auto bytes = files.read(file);
  if (!bytes) {
    error = "file \"" + std::string(file) + "\" cannot be read";
    return std::nullopt;
  }
  pictures::PictureResult result = pictures::readPicture(*bytes, file);
  if (!result.image) {
    error = "file \"" + std::string(file) + "\": " + result.error;
    return std::nullopt;
  }
  return std::move(result.image);
}

pictures::Image missingTexturePicture() {
  return pictures::placeholderImage();
}

}  // namespace vex::tv
