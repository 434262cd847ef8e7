// Pictures drawn by the window itself: the stored pictures while the window
// art library is not built in, and the stand-in for a game picture that
// cannot be read.
#include <QPainter>

#include "editor/EditorView.h"
#include "editor/widgets/EditorPictures.h"

namespace vex {

namespace {

QPixmap lettered(QColor fill, QColor ink, const QString& letter) {
  QPixmap p(64, 64);
  p.fill(fill);
  QPainter painter(&p);
  painter.setPen(QPen(ink, 4));
  painter.drawRect(2, 2, 60, 60);
  QFont font = painter.font();
  font.setPixelSize(40);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(p.rect(), Qt::AlignCenter, letter);
  return p;
}

QPixmap emptyCell() {
  QPixmap p(100, 100);
  p.fill(QColor(235, 235, 235));
  QPainter painter(&p);
  painter.setPen(QPen(QColor(160, 160, 160), 2));
  painter.drawRect(1, 1, 98, 98);
  return p;
}

}  // namespace

QPixmap standInPicture(const std::string& path) {
  if (path == kEmptyCellPicture) return emptyCell();
  if (path == kStartPicture) return lettered(QColor(40, 170, 60), Qt::white, "S");
  if (path == kFinishPicture) return lettered(Qt::white, Qt::black, "F");
  if (path == kZombieSpawnPicture) return lettered(QColor(90, 130, 60), Qt::black, "Z");
  if (path == kChickenSpawnPicture) return lettered(QColor(250, 220, 80), Qt::black, "K");
  if (path == kSnakeSpawnPicture) return lettered(QColor(60, 140, 140), Qt::white, "~");
  if (path == kBoxPicture) return lettered(QColor(150, 100, 50), QColor(80, 50, 20), "X");
  if (path == kTriggerPicture) return lettered(QColor(200, 200, 40), QColor(90, 90, 0), "T");
  // A game picture that could not be read.
  return lettered(QColor(255, 0, 255), Qt::black, "?");
}

}  // namespace vex
