/*
 * Paints the editor's cell, stair and door pictures with QPainter onto fixed-size RGB32 images. A
 * cell is a floor colour with a light and dark bevel, plus wall segments chosen from a per-piece
 * bit table. A stair is five colour-graded steps between two floor colours, framed, with a rimmed
 * arrow rotated toward the climb. writeEditorPictures renders every combination and hands each
 * image to the ArtSink, which counts failures without stopping the run.
 */
#include "tools/artgen/EditorPictures.h"

#include "level/CellPictures.h"
#include "level/LevelData.h"

#include <array>

#include <QPainter>
#include <QPainterPath>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/Palette.h"

namespace vex::artgen {
namespace {

// Used both as the width of the west and north wall rectangles and as the pen width of the
// diagonals, so every segment looks equally heavy.
constexpr int kWallThickness = 14;  // 7 editor pixels at 50 x 50, still bold in a marker

// Bit flags, so one wall piece can OR several segments together. paintWalls draws each set bit on
// its own.
enum Segment : unsigned { kWest = 1, kNorth = 2, kFall = 4, kRise = 8 };  // L, T, "\", "/"

// Wall piece -> segments, by the table of cell codes.
constexpr std::array<unsigned, 12> kPieceSegments = {0,
                                                     kWest,
                                                     kNorth,
                                                     kFall,
                                                     kRise,
                                                     kWest | kFall,
                                                     kNorth | kRise,
                                                     kWest | kRise,
                                                     kWest | kNorth,
                                                     kWest | kNorth | kRise,
                                                     kWest | kNorth | kFall,
                                                     kNorth | kFall};

// Stair kind (1..6) -> floor levels joined, and the name prefix.
struct StairKind {
  // Index into kFloorColours for the colour at the foot of the stair.
  int from;
  // Index into kFloorColours for the colour at the top of the stair.
  int to;
  const char* prefix;
};
// Indexed by kind - 1. A kind outside 1..6 makes .at throw std::out_of_range. Example: kind 4
// joins floor levels 0 and 2.
constexpr std::array<StairKind, 6> kStairKinds = {{{0, 1, "trap1w"},
                                                   {1, 2, "trap1g"},
                                                   {2, 3, "trap1o"},
                                                   {0, 2, "trap2w"},
                                                   {1, 3, "trap2g"},
                                                   {0, 3, "trap4r"}}};
// Indexed by direction 0..3, in the same order as the arrow rotations in stairPicture.
constexpr std::array<const char*, 4> kDirectionWords = {"boven", "Onder", "Links", "Rechts"};

// Linear blend per channel, with +0.5 to round. Example: from 0 to 255 at t = 0.5 gives 128. Alpha
// is not blended, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
  auto m = [t](int x, int y) { return static_cast<int>(x + (y - x) * t + 0.5); };
  return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// A plain floor cell: its colour, a faint bevel so neighbouring cells read as a grid.
void paintFloor(QPainter& p, const QColor& colour, int w, int h) {
  // The right and bottom dark strips are painted last, so they cover the corners they share with
  // the light top and left strips.
  p.fillRect(0, 0, w, h, colour);
  p.fillRect(0, 0, w, 3, colour.lighter(112));
  p.fillRect(0, 0, 3, h, colour.lighter(112));
  p.fillRect(0, h - 3, w, 3, colour.darker(125));
  p.fillRect(w - 3, 0, 3, h, colour.darker(125));
}

void paintWalls(QPainter& p, unsigned segments) {
  const int s = kCellPictureSide;
  // No pen while drawing the rectangles, so their edges do not grow past kWallThickness.
  p.setPen(Qt::NoPen);
  p.setBrush(kWallInk);
  if (segments & kWest) p.drawRect(0, 0, kWallThickness, s);
  if (segments & kNorth) p.drawRect(0, 0, s, kWallThickness);
  // Square caps extend each diagonal by half the pen width past its ends, so it fills the cell
  // corners. The image edge clips the overhang.
  QPen diagonal(kWallInk, kWallThickness, Qt::SolidLine, Qt::SquareCap);
  p.setPen(diagonal);
  if (segments & kFall) p.drawLine(QPointF(0, 0), QPointF(s, s));
  if (segments & kRise) p.drawLine(QPointF(0, s), QPointF(s, 0));
}

// An arrow along +y (pointing down) centred at the origin, scaled by `size`.
QPainterPath arrowDown(double length, double width) {
  QPainterPath path;
  const double head = width * 1.1;
  const double shaft = width * 0.38;
  path.moveTo(-shaft, -length / 2);
  path.lineTo(shaft, -length / 2);
  path.lineTo(shaft, length / 2 - head);
  path.lineTo(width, length / 2 - head);
  path.lineTo(0, length / 2);
  path.lineTo(-width, length / 2 - head);
  path.lineTo(-shaft, length / 2 - head);
  path.closeSubpath();
  return path;
}

}  // namespace

QImage cellPicture(int floorLevel, int wallPiece) {
  QImage image(kCellPictureSide, kCellPictureSide, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  paintFloor(p, kFloorColours.at(static_cast<std::size_t>(floorLevel)), kCellPictureSide, kCellPictureSide);
  // wallPiece must be 0..11. Otherwise .at throws.
  paintWalls(p, kPieceSegments.at(static_cast<std::size_t>(wallPiece)));
  return image;
}

QImage stairPicture(int kind, int direction) {
  const StairKind& k = kStairKinds.at(static_cast<std::size_t>(kind - 1));
  const int w = kStairPictureWidth, h = kStairPictureHeight;
  QImage image(w, h, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor low = kFloorColours.at(static_cast<std::size_t>(k.from));
  const QColor high = kFloorColours.at(static_cast<std::size_t>(k.to));

  // Steps across the climbing axis; step 0 at the foot has the lower colour.
  const bool vertical = direction <= 1;
  const int steps = 5;
  const int along = vertical ? h : w;
  for (int i = 0; i < steps; ++i) {
    const QColor c = mix(low, high, static_cast<double>(i) / (steps - 1));
    // Integer division spreads the length over five steps. For the 160-pixel height each step is
    // 32 pixels, and for the 100-pixel width each is 20.
    const int a0 = along * i / steps, a1 = along * (i + 1) / steps;
    // Position of step i measured from the foot, in picture coordinates.
    int from = a0, to = a1;
    // Mirrors the layout so step 0, in the lower colour, lies at the far end from where the stair
    // climbs.
    if (direction == 0 || direction == 2) {  // climbs up or left: foot at the bottom or right
      from = along - a1;
      to = along - a0;
    }
    const QRect r = vertical ? QRect(0, from, w, to - from) : QRect(from, 0, to - from, h);
    p.fillRect(r, c);
    // A 4-pixel darker band on the edge of each step that faces the climb. For direction 0 that is
    // the top edge, for 1 the bottom edge, for 2 the left edge and for 3 the right edge.
    p.fillRect(vertical ? QRect(0, (direction == 0 ? from : to - 4), w, 4)
                        : QRect((direction == 2 ? from : to - 4), 0, 4, h),
               c.darker(150));
  }
  p.setPen(QPen(kWallInk, 6));
  p.setBrush(Qt::NoBrush);
  // Inset by half the 6-pixel pen, so the whole frame stroke stays inside the image.
  p.drawRect(QRectF(3, 3, w - 6, h - 6));

  // Arrow in the climbing direction: black with a white rim so it reads on every colour.
  static constexpr std::array<double, 4> kRotation = {180.0, 0.0, 90.0, -90.0};
  p.translate(w / 2.0, h / 2.0);
  // arrowDown points along +y, so 0° already means south (direction 1). Rotating +y by 90° gives
  // −x, which is west (direction 2). Then −90° gives east, and 180° gives north.
  p.rotate(kRotation.at(static_cast<std::size_t>(direction)));
  // The taller vertical picture gets a longer arrow: 115.2 by ±36 on 100 × 160, against 80 by ±34
  // across.
  const QPainterPath arrow = vertical ? arrowDown(h * 0.72, w * 0.36) : arrowDown(w * 0.8, w * 0.34);
  // The arrow is stroked first with an 8-pixel white pen, then filled black with no pen. The fill
  // covers the inner half of the stroke and leaves a 4-pixel white rim outside.
  p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arrow);
  p.setPen(Qt::NoPen);
  p.setBrush(kWallInk);
  p.drawPath(arrow);
  return image;
}

std::string stairPictureName(int kind, int direction) {
  return std::string(kStairKinds.at(static_cast<std::size_t>(kind - 1)).prefix) +
         kDirectionWords.at(static_cast<std::size_t>(direction)) + ".bmp";
}

QImage doorPicture(bool horizontal) {
  const int s = kCellPictureSide;
  QImage image(s, s, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(0, 0, s, s, QColor(178, 176, 166));
  p.setPen(QPen(QColor(120, 118, 110), 4));
  p.drawRect(QRectF(2, 2, s - 4, s - 4));
  // A vertical door is the horizontal drawing turned 90° about the cell's centre.
  if (!horizontal) {
    p.translate(s / 2.0, s / 2.0);
    p.rotate(90);
    p.translate(-s / 2.0, -s / 2.0);
  }
  // The door leaf: a rusty plate across the cell's middle with a dark rim and hazard ends.
  const QRectF leaf(0, s / 2.0 - 17, s, 34);
  p.setPen(Qt::NoPen);
  p.setBrush(kRust);
  p.drawRect(leaf);
  p.setBrush(kHazardYellow);
  p.drawRect(QRectF(0, leaf.top(), 14, leaf.height()));
  p.drawRect(QRectF(s - 14, leaf.top(), 14, leaf.height()));
  p.setPen(QPen(kWallInk, 5));
  p.setBrush(Qt::NoBrush);
  // Inset by half the 5-pixel pen at each end, so the rim's side strokes stay inside the cell.
  p.drawRect(leaf.adjusted(2.5, 0, -2.5, 0));
  p.drawLine(QPointF(s / 2.0, leaf.top()), QPointF(s / 2.0, leaf.bottom()));
  p.setBrush(kWallInk);
  p.drawEllipse(QPointF(s / 2.0 - 9, s / 2.0), 3.5, 3.5);
  p.drawEllipse(QPointF(s / 2.0 + 9, s / 2.0), 3.5, 3.5);
  return image;
}

// Writes 48 cell pictures (4 levels × 12 pieces), 24 stair pictures (6 kinds × 4 directions) and 2
// doors. A failed write is counted by the sink and the loop goes on.
void writeEditorPictures(ArtSink& sink) {
  for (int level = 0; level < 4; ++level) {
    for (int piece = 0; piece < 12; ++piece) {
      sink.picture(cellPicturePath(cellCode(level, piece)), cellPicture(level, piece));
    }
  }
  for (int kind = 1; kind <= 6; ++kind) {
    for (int direction = 0; direction < 4; ++direction) {
      sink.picture("menu/trap/" + stairPictureName(kind, direction), stairPicture(kind, direction));
    }
  }
  sink.picture("menu/deurhori.bmp", doorPicture(true));
  sink.picture("menu/deurvert.bmp", doorPicture(false));
}

}  // namespace vex::artgen
