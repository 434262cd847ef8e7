/*
 * Fuzz check for picture readers: fuzzPictureReader runs a reader over the input bytes and aborts
 * when the result breaks the contract, which libFuzzer then records as a crash.
 */
#pragma once
// One reader over any bytes: it must give a well-formed picture or a message.

#include <cstdint>
#include <cstdlib>
#include <span>

#include "pictures/Picture.h"

namespace vex::pictures {

inline int fuzzPictureReader(PictureResult (*reader)(std::span<const std::uint8_t>), const std::uint8_t* data,
                             std::size_t size) {
  const PictureResult result = reader(std::span<const std::uint8_t>(data, size));
  if (result.image) {
    const Image& image = *result.image;
    const bool sidesOk =
        image.width > 0 && image.height > 0 && image.width <= kMaxSide && image.height <= kMaxSide;
    // Four bytes per pixel: a 3 by 2 image needs exactly 24 bytes, with the product taken in
    // size_t.
    if (!sidesOk || image.rgba.size() !=
                        static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
      std::abort();
    }
  } else if (result.error.empty()) {
    std::abort();
  }
  return 0;
}

}  // namespace vex::pictures
