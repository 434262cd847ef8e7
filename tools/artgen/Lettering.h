#pragma once
// Big display lettering for the posters: a glow, a dark rim and a fill.

#include <QColor>
#include <QPointF>
#include <QString>

class QPainter;

namespace vex::artgen {

struct LetteringStyle {
  int pixelSize = 96;
  int weight = 900;  // QFont::Black
  QColor fill = Qt::white;
  QColor rim = Qt::black;
  QColor glow = Qt::transparent;
  double rimWidth = 6.0;
  double letterSpacing = 100.0;  // percent
};

// Draws text centred horizontally on centre.x() with its baseline at centre.y().
void drawLettering(QPainter& painter, const QString& text, QPointF centre, const LetteringStyle& style);

}  // namespace vex::artgen
