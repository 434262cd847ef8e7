/*
 * Paint helpers for model skins. boxCell finds the skin cell that box gives a face, and mottle,
 * splatter and shade fill an area with specks, blots or a vertical gradient. Random choices come
 * from the Dice passed in, so the result follows the order of calls.
 */
#include "tools/artgen/models/SkinPaint.h"

#include <QLinearGradient>

namespace vex::artgen {

// For example, the skin (0, 0, 72, 40) with col 2 and row 1 gives (48, 20, 24, 20).
QRectF boxCell(QRectF skin, int col, int row) {
  const double w = skin.width() / 3.0, h = skin.height() / 2.0;
  return {skin.left() + col * w, skin.top() + row * h, w, h};
}

void mottle(QPainter& p, QRectF area, QColor base, int specks, int spread, Dice& dice) {
  p.fillRect(area, base);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < specks; ++i) {
    // Each speck shifts all three channels by the same d, clamped to 0..255, so it is a lighter or
    // darker version of base.
    const int d = static_cast<int>(dice.range(-static_cast<float>(spread), static_cast<float>(spread)));
    const QColor c(std::clamp(base.red() + d, 0, 255), std::clamp(base.green() + d, 0, 255),
                   std::clamp(base.blue() + d, 0, 255));
    p.setBrush(c);
    const double x = area.left() + dice.unit() * area.width(), y = area.top() + dice.unit() * area.height();
    const double r = dice.range(0.5f, 2.0f);
    p.drawEllipse(QPointF(x, y), r, r);
  }
}

void splatter(QPainter& p, QRectF area, QColor colour, int blots, Dice& dice) {
  // save and restore bracket the clip, so blots, drops and drips are cut off at area and the
  // caller's clip comes back afterwards.
  p.save();
  p.setClipRect(area);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < blots; ++i) {
    const double x = area.left() + dice.unit() * area.width(), y = area.top() + dice.unit() * area.height();
    const double r = dice.range(1.0f, 4.0f);
    // darker with 100 to 140 gives blots from the colour itself down to one darkened by a factor
    // of 1.4.
    p.setBrush(colour.darker(static_cast<int>(dice.range(100, 140))));
    p.drawEllipse(QPointF(x, y), r, r * dice.range(0.6f, 1.2f));
    const int drops = static_cast<int>(dice.range(0, 4));
    for (int k = 0; k < drops; ++k)
      p.drawEllipse(QPointF(x + dice.range(-7, 7), y + dice.range(-7, 7)), dice.range(0.5f, 1.5f),
                    dice.range(0.5f, 1.5f));
    if (dice.unit() < 0.5f) p.drawRect(QRectF(x - 0.7, y, 1.4, dice.range(3, 12)));  // a drip running down
  }
  p.restore();
}

void shade(QPainter& p, QRectF area, QColor light, QColor dark) {
  QLinearGradient g(area.topLeft(), area.bottomLeft());
  g.setColorAt(0, light);
  g.setColorAt(1, dark);
  p.fillRect(area, g);
}

}  // namespace vex::artgen
