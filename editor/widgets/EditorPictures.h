#pragma once
// The pictures of the grid window: cell and marker pictures read from the
// "menu" folder through the data files, and the pictures stored with the
// window (resources). Each is read once and kept. A picture that cannot be
// read is shown as a drawn stand-in.

#include <map>
#include <string>

#include <QPixmap>

#include "common/DataFiles.h"
#include "editor/PictureSource.h"

namespace vex {

class EditorPictures : public PictureSource {
 public:
  explicit EditorPictures(const DataFiles& files);

  std::optional<std::string> check(const std::string& path) override;
  // The picture for `path`; empty path gives an empty pixmap.
  QPixmap pixmap(const std::string& path);

 private:
  struct Entry {
    QPixmap pixmap;
    std::optional<std::string> error;
  };
  const Entry& load(const std::string& path);
  Entry loadGamePicture(const std::string& path) const;

  const DataFiles& files_;
  std::map<std::string, Entry> cache_;
};

// A drawn picture for a stored picture that is not in the resources, or for
// a game picture that cannot be read; `path` decides its look.
QPixmap standInPicture(const std::string& path);

}  // namespace vex
