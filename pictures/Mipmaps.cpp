/*
 * Shrinks a picture by averaging 2 x 2 source blocks into one pixel, clamping reads at the last
 * row or column so that no read leaves the source.
 */
#include "pictures/Mipmaps.h"

#include <algorithm>
#include <cstddef>

#include "pictures/PictureCommon.h"

namespace vex::pictures {

Image halved(const Image& image) {
  const std::size_t pixels = static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
  // A buffer whose size disagrees with the sides is refused, since every read below trusts the
  // sides.
  if (pixels == 0 || image.rgba.size() != pixels * 4) return {};
  Image out = blankImage(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
  const auto at = [&](int x, int y, int channel) -> unsigned {
    return image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + channel];
  };
  for (int y = 0; y < out.height; ++y) {
    // On a side of 1, y0 and y1 are both 0, so that row is counted twice.
    const int y0 = std::min(2 * y, image.height - 1), y1 = std::min(2 * y + 1, image.height - 1);
    for (int x = 0; x < out.width; ++x) {
      const int x0 = std::min(2 * x, image.width - 1), x1 = std::min(2 * x + 1, image.width - 1);
      for (int c = 0; c < 4; ++c) {
        const unsigned sum = at(x0, y0, c) + at(x1, y0, c) + at(x0, y1, c) + at(x1, y1, c);
        // Adding 2 rounds the mean to the nearest level: a sum of 6 gives 2, a sum of 5 gives 1.
        out.rgba[(static_cast<std::size_t>(y) * out.width + x) * 4 + c] =
            static_cast<std::uint8_t>((sum + 2) / 4);
      }
    }
  }
  return out;
}

}  // namespace vex::pictures
