#pragma once
// Whether a picture can be shown, asked by the rules before they put a
// picture on a control, so that missing art is reported where it is asked
// for. The Qt side loads the picture; tests record the requests.

#include <optional>
#include <string>

namespace vex {

class PictureSource {
 public:
  virtual ~PictureSource() = default;
  // Nothing when the picture at `path` (a game path such as "menu/0.bmp" or
  // a stored ":/window/..." picture) can be shown; otherwise the error text.
  virtual std::optional<std::string> check(const std::string& path) = 0;
};

}  // namespace vex
