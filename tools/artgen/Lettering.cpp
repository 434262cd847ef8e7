/*
 * Lays the text out as a vector outline in DejaVu Sans at the style's size, weight and spacing,
 * moves it so its horizontal centre is on centre.x(), and paints it in layers: six faint widening
 * strokes when the glow has any alpha, then the rim stroke, then the fill on top.
 */
#include "tools/artgen/Lettering.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace vex::artgen {

void drawLettering(QPainter& painter, const QString& text, QPointF centre, const LetteringStyle& style) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(style.pixelSize);
  font.setWeight(static_cast<QFont::Weight>(style.weight));
  font.setLetterSpacing(QFont::PercentageSpacing, style.letterSpacing);
  font.setHintingPreference(QFont::PreferNoHinting);
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF box = path.boundingRect();
  // addText puts the baseline at y = 0, so only x is centred on the box; translating by centre.y()
  // puts the baseline there whatever the glyph heights.
  path.translate(centre.x() - box.center().x(), centre.y());

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  if (style.glow.alpha() > 0) {
    // A soft halo from wide, faint strokes.
    for (int k = 6; k >= 1; --k) {
      QColor g = style.glow;
      // The widest stroke goes first and is faintest: with glow alpha 160, k = 6 gives alpha 22
      // and width rimWidth + 30, and k = 1 gives alpha 80 and width rimWidth + 5.
      g.setAlpha(style.glow.alpha() / (k + 1));
      painter.setPen(QPen(g, style.rimWidth + k * 5.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.setBrush(Qt::NoBrush);
      painter.drawPath(path);
    }
  }
  painter.setPen(QPen(style.rim, style.rimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(path);
  // The fill has no pen and is drawn last, covering the inner half of the rim stroke so the rim
  // shows only outside the letters.
  painter.setPen(Qt::NoPen);
  painter.setBrush(style.fill);
  painter.drawPath(path);
  painter.restore();
}

}  // namespace vex::artgen
