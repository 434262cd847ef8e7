/*
 * Turns picture bytes into QPixmaps through pictures::readPicture, taking them either from the
 * program's Qt resources or from the art folders. storedPicture always returns a picture. A
 * resource that cannot be opened, is too large or will not decode is reported on stderr and
 * replaced by a solid pixmap in the caller's colour and size. artPicture instead returns a null
 * picture together with the reason.
 */
#include "frontend/StoredPictures.h"

#include <cstring>
#include <iostream>
#include <span>

#include <QFile>
#include <QImage>

#include "pictures/Picture.h"
#include "tools/artgen/windowart/WindowArtResources.h"

namespace vex {

namespace {

// 32 << 20 bytes, which is 32 MiB; both sources use this cap.
constexpr std::size_t kMaxPictureBytes = 32u << 20;

QPixmap toPixmap(const pictures::Image& image) {
  QImage out(image.width, image.height, QImage::Format_RGBA8888);
  // Reads width*4 bytes per row from rgba, so rgba must hold at least width*height*4 bytes.
  // Writing through scanLine follows QImage's own row layout.
  const auto rowBytes = static_cast<std::size_t>(image.width) * 4;
  for (int y = 0; y < image.height; ++y)
    std::memcpy(out.scanLine(y), image.rgba.data() + static_cast<std::size_t>(y) * rowBytes, rowBytes);
  return QPixmap::fromImage(out);
}

LoadedPicture decode(std::span<const std::uint8_t> bytes, std::string_view name) {
  pictures::PictureResult result = pictures::readPicture(bytes, name);
  if (!result.image) return {QPixmap(), result.error};
  return {toPixmap(*result.image), {}};
}

QPixmap solid(QColor colour, int width, int height) {
  QPixmap pixmap(width, height);
  pixmap.fill(colour);
  return pixmap;
}

}  // namespace

QPixmap storedPicture(const QString& resource, QColor standIn, int standInWidth, int standInHeight) {
  windowart::initWindowArt();
  QFile file(resource);
  std::string error = "not stored with the program";
  if (file.open(QIODevice::ReadOnly) && file.size() <= static_cast<qint64>(kMaxPictureBytes)) {
    const QByteArray bytes = file.readAll();
    const std::string name = resource.toStdString();
    LoadedPicture loaded = decode(
        {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
        name);
    if (!loaded.picture.isNull()) return loaded.picture;
    error = loaded.error;
  }
  std::cerr << "vexhold: picture " << resource.toStdString() << ": " << error
            << "; a plain colour stands in\n";
  return solid(standIn, standInWidth, standInHeight);
}

LoadedPicture artPicture(const DataFiles& files, std::string_view gamePath) {
  const auto bytes = files.read(gamePath, kMaxPictureBytes);
  // read gives nothing both for a missing file and for one that is too large or unreadable; find
  // tells the two cases apart for the message.
  if (!bytes) return {QPixmap(), files.find(gamePath) ? "file too large or unreadable" : "file not found"};
  return decode(*bytes, gamePath);
}

}  // namespace vex
