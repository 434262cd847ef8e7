#pragma once
// The one place the engine asks the picture readers for pixels.

#include <optional>
#include <string>
#include <string_view>

#include "common/DataFiles.h"
#include "pictures/Picture.h"

namespace vex::tv {

// Reads and decodes a picture file; on failure sets `error` to a short reason.
std::optional<pictures::Image> decodePictureFile(std::string_view file, const DataFiles& files,
                                                 std::string& error);

// The stand-in drawn for a missing or broken texture.
pictures::Image missingTexturePicture();

}  // namespace vex::tv
