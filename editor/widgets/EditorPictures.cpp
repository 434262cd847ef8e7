#include "editor/widgets/EditorPictures.h"

#include <QFile>
#include <QImage>

namespace vex {

namespace {

// Editor pictures are small bitmaps; anything larger is not one of ours.
constexpr std::size_t kMaxPictureBytes = 8u << 20;

bool isStoredPicture(const std::string& path) {
  return path.rfind(":/", 0) == 0;
}

}  // namespace

EditorPictures::EditorPictures(const DataFiles& files) : files_(files) {}

std::optional<std::string> EditorPictures::check(const std::string& path) {
  return load(path).error;
}

QPixmap EditorPictures::pixmap(const std::string& path) {
  if (path.empty()) return {};
  return load(path).pixmap;
}

const EditorPictures::Entry& EditorPictures::load(const std::string& path) {
  const auto found = cache_.find(path);
  if (found != cache_.end()) return found->second;
  Entry entry;
  if (isStoredPicture(path)) {
    // Stored pictures come from the window art library when it is linked
    // in; without it the window draws its own.
    const QString name = QString::fromStdString(path);
    if (QFile::exists(name)) entry.pixmap = QPixmap(name);
    if (entry.pixmap.isNull()) entry.pixmap = standInPicture(path);
  } else {
    entry = loadGamePicture(path);
  }
  return cache_.emplace(path, std::move(entry)).first->second;
}

EditorPictures::Entry EditorPictures::loadGamePicture(const std::string& path) const {
  Entry entry;
  const auto bytes = files_.read(path, kMaxPictureBytes);
  QImage image;
  if (!bytes) {
    entry.error = "Cannot open file \"" + path + "\"";
  } else if (!image.loadFromData(bytes->data(), static_cast<int>(bytes->size()))) {
    entry.error = "Bitmap image is not valid: \"" + path + "\"";
  }
  entry.pixmap = entry.error ? standInPicture(path) : QPixmap::fromImage(image);
  return entry;
}

}  // namespace vex
