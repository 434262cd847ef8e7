/*
 * Draws the pictures compiled into the program with QPainter and hands each to the ArtSink under
 * its resource file name in writeWindowArt. Most editor markers start from markerTile, a filled
 * tile with a dark rim, and paint a figure over it. The finish marker draws its own chequer, and
 * the box marker rescales the box texture. The two bars are plain fills, and the story, banner and
 * empty-cell pictures come from the poster and editor-picture code.
 */
#include "tools/artgen/WindowArt.h"

#include <cmath>

#include <QPainter>
#include <QPainterPath>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/EditorPictures.h"
#include "tools/artgen/Palette.h"
#include "tools/artgen/Posters.h"
#include "tools/artgen/Textures.h"

namespace vex::artgen {
namespace {

// Every marker: a solid tile with a dark rim, so it reads on any floor colour.
QImage markerTile(int w, int h, const QColor& background) {
  // The 6-pixel pen is centred on a rectangle inset by 3, so the stroke runs from each edge 6
  // pixels inwards with no gap. For a width of 88, the right side sits at x 85 and paints x 82 to
  // 88.
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(background);
  QPainter p(&image);
  p.setPen(QPen(kWallInk, 6));
  p.drawRect(QRectF(3, 3, w - 6, h - 6));
  return image;
}

QImage solid(const QColor& colour) {
  // A 16 x 16 picture of one colour, used for the health and ammo bars.
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}

}  // namespace

QImage startMarker() {
  // The figure is symmetric about x 44, half of 88. The head is centred there, and the body's
  // points pair up as 22/66 and 28/60.
  QImage image = markerTile(88, 100, QColor(36, 110, 220));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(44, 26), 13, 13);
  QPainterPath body;
  body.moveTo(22, 88);
  body.lineTo(28, 46);
  body.quadTo(44, 38, 60, 46);
  body.lineTo(66, 88);
  body.closeSubpath();
  p.drawPath(body);
  return image;
}

QImage finishMarker() {
  // No fill is needed: 5 x 5 cells of 20 pixels cover the whole 100 x 100. (r + c) % 2 makes the
  // top-left cell white. The 8-pixel green frame on the rectangle inset by 4 covers the outer 8
  // pixels.
  QImage image(100, 100, QImage::Format_RGB32);
  QPainter p(&image);
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) p.fillRect(c * 20, r * 20, 20, 20, (r + c) % 2 ? Qt::black : Qt::white);
  }
  p.setPen(QPen(QColor(40, 200, 60), 8));
  p.drawRect(QRectF(4, 4, 92, 92));
  return image;
}

QImage zombieMarker() {
  // The eye sockets are centred at x 36 and 60, symmetric about 48, half of 96. The red pupils sit
  // one pixel right of each socket's centre.
  QImage image = markerTile(96, 99, QColor(60, 30, 30));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(kWallInk, 3));
  p.setBrush(QColor(128, 176, 72));
  p.drawEllipse(QRectF(16, 10, 64, 76));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(16, 16, 12));
  p.drawEllipse(QRectF(28, 34, 16, 14));
  p.drawEllipse(QRectF(52, 34, 16, 14));
  p.setBrush(QColor(255, 40, 30));
  p.drawEllipse(QPointF(37, 41), 3, 3);
  p.drawEllipse(QPointF(61, 41), 3, 3);
  // A ragged mouth.
  p.setBrush(QColor(16, 16, 12));
  QPolygonF mouth;
  mouth << QPointF(30, 62) << QPointF(66, 62) << QPointF(62, 74) << QPointF(56, 68) << QPointF(50, 76)
        << QPointF(44, 68) << QPointF(38, 76) << QPointF(34, 68);
  p.drawPolygon(mouth);
  return image;
}

QImage chickenMarker() {
  // The legs are drawn before the body. The body ellipse reaches down to y 76, so it hides the
  // legs' tops at y 72.
  QImage image = markerTile(75, 99, QColor(120, 90, 50));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(240, 200, 40), 5));
  p.drawLine(QPointF(30, 72), QPointF(28, 90));
  p.drawLine(QPointF(46, 72), QPointF(48, 90));
  p.setPen(QPen(kWallInk, 2));
  p.setBrush(QColor(246, 244, 236));
  p.drawEllipse(QRectF(12, 36, 52, 40));
  p.drawEllipse(QRectF(30, 14, 28, 28));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(220, 30, 30));
  p.drawEllipse(QRectF(36, 6, 8, 12));
  p.drawEllipse(QRectF(42, 5, 8, 12));
  p.setBrush(QColor(250, 150, 20));
  QPolygonF beak;
  beak << QPointF(57, 24) << QPointF(70, 29) << QPointF(57, 33);
  p.drawPolygon(beak);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(48, 25), 3, 3);
  return image;
}

QImage snakeMarker() {
  // The same path is stroked twice, first 18 pixels wide in dark ink and then 12 pixels wide in
  // green. This leaves a 3-pixel dark outline on each side of the body.
  QImage image = markerTile(75, 99, kSand);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QPainterPath body;
  body.moveTo(20, 88);
  body.cubicTo(70, 84, 64, 58, 38, 54);
  body.cubicTo(10, 50, 14, 24, 44, 22);
  p.setPen(QPen(kWallInk, 18, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(body);
  p.setPen(QPen(QColor(70, 150, 40), 12, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(body);
  p.setPen(QPen(QColor(220, 30, 30), 3));
  p.drawLine(QPointF(50, 22), QPointF(62, 18));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 230, 40));
  p.drawEllipse(QPointF(42, 19), 3, 3);
  return image;
}

QImage boxMarker() {
  // The box texture is squeezed to 99 x 99 without keeping its aspect ratio. A 4-pixel rim is then
  // drawn on the rectangle inset by 2, covering pixels 0 to 4 on each side.
  QImage image = boxTexture().scaled(99, 99, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  QPainter p(&image);
  p.setPen(QPen(kWallInk, 4));
  p.drawRect(QRectF(2, 2, 95, 95));
  return image;
}

QImage doorTriggerMarker() {
  // The four rings have radii 38, 29, 20 and 11 and alternate red and yellow. They are drawn
  // largest first, so each smaller disc covers the middle of the one before it. 49.5 is the centre
  // of a 99-pixel side.
  QImage image = markerTile(99, 99, QColor(150, 150, 142));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QPointF centre(49.5, 49.5);
  const QColor rings[] = {QColor(210, 30, 24), QColor(240, 200, 30), QColor(210, 30, 24),
                          QColor(240, 200, 30)};
  for (int k = 0; k < 4; ++k) {
    p.setPen(QPen(kWallInk, 2));
    p.setBrush(rings[k]);
    const double r = 38.0 - k * 9.0;
    p.drawEllipse(centre, r, r);
  }
  return image;
}

// Each picture goes to the sink's root under the file name the program looks up. The empty cell is
// cellPicture(0, 0).
void writeWindowArt(ArtSink& sink) {
  sink.picture("story.jpg", storyPicture());
  sink.picture("banner.jpg", bannerPicture());
  sink.picture("healthbar.bmp", solid(QColor(0, 255, 0)));
  sink.picture("ammobar.bmp", solid(Qt::black));
  sink.picture("emptycell.bmp", cellPicture(0, 0));
  sink.picture("start.bmp", startMarker());
  sink.picture("finish.bmp", finishMarker());
  sink.picture("zombiespawn.bmp", zombieMarker());
  sink.picture("kipspawn.bmp", chickenMarker());
  sink.picture("slangspawn.bmp", snakeMarker());
  sink.picture("doos.bmp", boxMarker());
  sink.picture("deurtrigger.bmp", doorTriggerMarker());
}

}  // namespace vex::artgen
