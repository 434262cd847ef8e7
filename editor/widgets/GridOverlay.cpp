/*
 * Paints the overlay that sits on top of the canvas. The frame around the level area comes first,
 * then the magenta marks on unknown visible cells and markers, then numbered plates on the door
 * and door-trigger markers, and last the hover highlight, so the highlight covers everything else.
 * Each shape is scaled from grid pixels through viewRect at the current zoom.
 */
#include "editor/widgets/GridOverlay.h"

#include <algorithm>

#include <QPainter>

#include "editor/widgets/ViewRect.h"

namespace vex {

namespace {

QRect markerRect(const MarkerView& m, int zoomPercent) {
  return viewRect({m.left, m.top, m.width, m.height}, zoomPercent);
}

// A small white plate with the slot number, in the marker's top-left corner.
void drawNumber(QPainter& painter, const MarkerView& marker, int number, int zoomPercent) {
  // Hidden markers, and markers placed right of the grid's width, get no plate.
  if (!marker.visible || marker.left >= kGridSide * kCellPixels) return;
  // Smaller with the marker when zoomed out, never too small to read.
  const int side = std::clamp(viewPixelOf(14, zoomPercent), 10, 14);
  const QRect plate(markerRect(marker, zoomPercent).topLeft(), QSize(side, side));
  QFont small = painter.font();
  small.setPixelSize(side - 3);
  painter.setFont(small);
  painter.setPen(QPen(Qt::black, 1));
  painter.setBrush(QColor(255, 255, 255, 230));
  // The plate is shrunk by one pixel so its 1-pixel outline stays inside it.
  painter.drawRect(plate.adjusted(0, 0, -1, -1));
  painter.drawText(plate, Qt::AlignCenter, QString::number(number));
}

void drawUnknown(QPainter& painter, const QRect& area) {
  painter.setPen(QPen(QColor(220, 0, 200), 3));
  painter.setBrush(Qt::NoBrush);
  // The 3-pixel pen is inset so the mark is not clipped at the area's edge.
  painter.drawRect(area.adjusted(1, 1, -2, -2));
  painter.drawText(area, Qt::AlignCenter, "?");
}

}  // namespace

GridOverlay::GridOverlay(const EditorView& view, QWidget* canvas) : QWidget(canvas), view_(view) {
  setObjectName("gridOverlay");
  // Clicks and moves pass through to the cells below.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(0, 0, kCanvasWidth, kCanvasHeight);
  QFont small = font();
  small.setPixelSize(11);
  small.setBold(true);
  setFont(small);
}

void GridOverlay::setLevelSide(int side) {
  // An unchanged value triggers no repaint.
  if (side == side_) return;
  side_ = side;
  update();
}

void GridOverlay::setZoom(int percent) {
  if (percent == zoomPercent_) return;
  zoomPercent_ = percent;
  update();
}

void GridOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const int zoom = zoomPercent_;
  if (side_ > 0) {
    const QRect area = viewRect({0, 0, side_ * kCellPixels, side_ * kCellPixels}, zoom);
    painter.setPen(QPen(QColor(0, 90, 255), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area.adjusted(1, 1, -1, -1));
  }
  for (int i = 0; i < kCellCount; ++i) {
    if (!view_.cells[i].unknown || !view_.cells[i].visible) continue;
    drawUnknown(painter, viewRect(cellGridRect(cellNumber(i)), zoom));
  }
  forEachMarker(view_.markers, [&painter, zoom](const std::string&, const MarkerView& m) {
    // Markers narrower or shorter than 20 grid pixels are widened to 20 so that their mark stays
    // visible.
    if (m.unknown && m.visible)
      drawUnknown(painter, viewRect({m.left, m.top, std::max(m.width, 20), std::max(m.height, 20)}, zoom));
  });
  for (int i = 0; i < kDoorSlots; ++i) {
    // Door i and its trigger share the number i + 1, so a pair can be matched by eye.
    drawNumber(painter, view_.markers.deur[i], i + 1, zoom);
    drawNumber(painter, view_.markers.deurtrigger[i], i + 1, zoom);
  }
  const HoverView& hover = view_.hover;
  if (hover.visible) {
    painter.setPen(QPen(QColor(255, 140, 0), 2));
    painter.setBrush(QColor(255, 200, 0, 90));
    painter.drawRect(
        viewRect({hover.left, hover.top, hover.width, hover.height}, zoom).adjusted(1, 1, -1, -1));
  }
}

}  // namespace vex
