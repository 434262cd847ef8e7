/*
 * Paints the story, banner and end pictures: each starts from a per-pixel renderPicture (sea under
 * the sky, rusty plate or red fog), then a QPainter adds shapes and drawLettering titles. seaView
 * casts one ray per pixel from a pinhole camera; rows above the horizon show the sky, rows below a
 * tinted, noise-rippled reflection of it. paintDrownedTown lays out its silhouettes as fractions
 * of a 500 × 325 frame multiplied by `scale`.
 */
#include "tools/artgen/Posters.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/Lettering.h"
#include "tools/artgen/Noise.h"
#include "tools/artgen/Raster.h"
#include "tools/artgen/Sky.h"

namespace vex::artgen {
namespace {

// The game's sky seen through a camera looking north, tilted up by `tilt`; below
// the horizon lies the risen sea, mirroring the sky in murky green.
QImage seaView(int w, int h, double horizonRow, double fieldOfView) {
  // Focal length in pixels: a pixel at the image edge gets dx = ±tan(fov / 2); for a width of 1000
  // and fov 1.2, 500 / tan(0.6) ≈ 731.
  const double focal = (w / 2.0) / std::tan(fieldOfView / 2.0);
  return renderPicture(w, h, [&](int x, int y) {
    const double dx = (x + 0.5 - w / 2.0) / focal;
    // Image rows grow downward, so dy is positive above horizonRow and negative below it.
    const double dy = (horizonRow - (y + 0.5)) / focal;
    if (dy >= 0.0) return skyColour({dx, dy, 1.0});
    // A ray falling by -dy per unit forward meets the water at 1 / -dy: dy = -0.1 gives 10, dy =
    // -0.5 gives 2.
    const double depth = 1.0 / -dy;  // distance along the water to this pixel
    // Waves shrink with distance until they blur into a calm, far surface.
    const double calm = 1.0 / (1.0 + depth * 0.08);
    // Multiplying the noise coordinates by depth packs more waves into far pixels; calm damps
    // them, e.g. 1 / 1.8 ≈ 0.56 at depth 10.
    const double wave = calm * (fbm3(dx * depth * 1.5, 0.5, depth * 0.25, 3, 91) - 0.5);
    // The reflection samples the sky at the mirrored direction (+ -dy), nudged by the wave.
    Rgb mirrored = skyColour({dx + wave * 0.15, -dy + wave * 0.06, 1.0});
    // Near the horizon the tinted reflection dominates; from -dy = 0.35 toward the bottom it fades
    // fully to dark green, and the wave brightens or darkens both.
    return mix(mirrored * rgb8(150, 190, 120), rgb8(24, 44, 30), smoothstep(0.0, 0.35, -dy)) *
           (0.92 + 0.3 * wave);
  });
}

// Silhouette of a drowned town: a church tower, broken blocks and a lit dome.
void paintDrownedTown(QPainter& p, double horizon, double scale) {
  p.setRenderHint(QPainter::Antialiasing);
  const QColor dark(34, 38, 30);
  p.setPen(Qt::NoPen);
  p.setBrush(dark);
  // Broken blocks standing in the water.
  const double blocks[][3] = {{0.02, 0.10, 0.16}, {0.09, 0.07, 0.24}, {0.15, 0.12, 0.12},
                              {0.80, 0.06, 0.20}, {0.86, 0.05, 0.31}, {0.91, 0.08, 0.15}};
  for (const auto& b : blocks) {
    // Fractions of 500 across and 325 up: at scale 1 the first block starts at x 10, is 50 wide
    // and 52 high.
    const double x = b[0] * 500 * scale, w = b[1] * 500 * scale, hgt = b[2] * 325 * scale;
    QPainterPath block;
    // Bases start 4 × scale below the horizon so no sliver of sea shows under the silhouettes.
    block.moveTo(x, horizon + 4 * scale);
    block.lineTo(x, horizon - hgt);
    block.lineTo(x + w * 0.6, horizon - hgt * 0.86);
    block.lineTo(x + w * 0.75, horizon - hgt * 0.97);
    block.lineTo(x + w, horizon - hgt * 0.8);
    block.lineTo(x + w, horizon + 4 * scale);
    block.closeSubpath();
    p.drawPath(block);
  }
  // The old church tower, leaning a little.
  const double tx = 0.3 * 500 * scale, tw = 0.09 * 500 * scale, th = 0.36 * 325 * scale;
  QPainterPath tower;
  tower.moveTo(tx, horizon + 4 * scale);
  // Shifting the top by 3 × scale but not the base makes the tower lean.
  tower.lineTo(tx + 3 * scale, horizon - th);
  tower.lineTo(tx + tw * 0.2 + 3 * scale, horizon - th);
  // The spire's tip rises 0.2 × 325 × scale above the tower top.
  tower.lineTo(tx + tw / 2 + 3 * scale, horizon - th - 0.2 * 325 * scale);
  tower.lineTo(tx + tw * 0.8 + 3 * scale, horizon - th);
  tower.lineTo(tx + tw + 3 * scale, horizon - th);
  tower.lineTo(tx + tw, horizon + 4 * scale);
  tower.closeSubpath();
  p.drawPath(tower);
  // Empty belfry windows.
  p.setBrush(QColor(150, 170, 90));
  for (int k = 0; k < 2; ++k) {
    p.drawRoundedRect(
        QRectF(tx + tw * (0.22 + 0.36 * k) + 3 * scale, horizon - th + 10 * scale, tw * 0.2, 16 * scale),
        3 * scale, 3 * scale);
  }
  p.setBrush(dark);
  // The laboratory dome with its green light: the last hope. Right of the
  // middle, where the launcher's two buttons do not cover it.
  const QPointF dome(0.7 * 500 * scale, horizon);
  // The halo is painted before the dome so the dome covers its centre.
  QRadialGradient halo(dome, 90 * scale);
  halo.setColorAt(0.0, QColor(140, 255, 120, 150));
  halo.setColorAt(1.0, QColor(140, 255, 120, 0));
  p.setBrush(halo);
  p.drawEllipse(dome, 90 * scale, 90 * scale);
  p.setBrush(QColor(44, 52, 44));
  // Angles are in sixteenths of a degree; 0 to 180 × 16 is the upper half of an ellipse centred on
  // the horizon, a half dome on the waterline.
  p.drawChord(QRectF(dome.x() - 40 * scale, horizon - 34 * scale, 80 * scale, 68 * scale), 0, 180 * 16);
  p.setBrush(QColor(170, 255, 140));
  for (int k = -2; k <= 2; ++k) {
    // Five lit windows 12 × scale apart, centred on the dome.
    p.drawRect(QRectF(dome.x() + k * 12 * scale - 2 * scale, horizon - 12 * scale, 4 * scale, 6 * scale));
  }
  p.drawRect(QRectF(dome.x() - 1.5 * scale, horizon - 52 * scale, 3 * scale, 20 * scale));
}

QImage rustyPlate(int w, int h, std::uint32_t seed) {
  return renderPicture(w, h, [&](int x, int y) {
    // At 1/32 pixel per cell with period 64 the tone repeats every 2048 pixels; rot repeats every
    // 3072.
    const double tone = periodicFbm(x / 32.0, y / 32.0, 64, 5, seed);
    const double rot = periodicFbm(x / 48.0, y / 48.0, 64, 4, seed + 1);
    const Rgb metal = rgb8(70, 74, 70) * (0.7 + 0.5 * tone);
    // Rust replaces bare metal where rot passes from 0.5 to 0.7; both share tone, so the
    // brightness pattern runs through both.
    return mix(metal, rgb8(124, 58, 22) * (0.7 + 0.5 * tone), smoothstep(0.5, 0.7, rot));
  });
}

void hazardStripes(QPainter& p, const QRectF& r, double stripe) {
  p.save();
  p.setClipRect(r);
  p.fillRect(r, QColor(226, 182, 24));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(24, 22, 20));
  // Bands slant by one height across their height, so starting one height left and ending one
  // height right covers both corners; the clip trims the overhang, and bands repeat every 2 ×
  // stripe.
  for (double x = r.left() - r.height(); x < r.right() + r.height(); x += 2 * stripe) {
    QPolygonF band;
    band << QPointF(x, r.bottom()) << QPointF(x + stripe, r.bottom())
         << QPointF(x + stripe + r.height(), r.top()) << QPointF(x + r.height(), r.top());
    p.drawPolygon(band);
  }
  p.restore();
}

}  // namespace

QImage storyPicture() {
  const double horizon = kStoryHeight * 0.62;
  QImage image = seaView(kStoryWidth, kStoryHeight, horizon, 1.2);
  QPainter p(&image);
  paintDrownedTown(p, horizon, 1.0);
  return image;
}

QImage bannerPicture() {
  QImage image = rustyPlate(kBannerWidth, kBannerHeight, 101);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  hazardStripes(p, QRectF(0, kBannerHeight - 14, kBannerWidth, 14), 14);
  hazardStripes(p, QRectF(0, 0, kBannerWidth, 6), 10);
  // Recessed slots behind the bars (the window stretches this 1024 x 160 picture
  // to 1009 x 132; health runs at x 248..481, y 16..44, ammunition from x 480, y 48..81).
  const double sx = kBannerWidth / 1009.0, sy = kBannerHeight / 132.0;
  p.setPen(QPen(QColor(16, 16, 14), 3));
  p.setBrush(QColor(22, 26, 22));
  p.drawRect(QRectF(244 * sx, 13 * sy, 241 * sx, 34 * sy));
  p.drawRect(QRectF(476 * sx, 46 * sy, 250 * sx, 38 * sy));
  LetteringStyle label;
  label.pixelSize = 26;
  label.fill = QColor(220, 220, 200);
  label.rimWidth = 3;
  // Label positions are in window units and go through sx and sy; the title and subtitle below are
  // placed in picture pixels directly.
  drawLettering(p, QStringLiteral("HEALTH"), QPointF(150 * sx, 40 * sy), label);
  drawLettering(p, QStringLiteral("AMMO"), QPointF(400 * sx, 74 * sy), label);
  LetteringStyle title;
  title.pixelSize = 46;
  title.fill = QColor(190, 240, 60);
  title.glow = QColor(150, 255, 40, 160);
  title.rimWidth = 5;
  drawLettering(p, QStringLiteral("VEXHOLD"), QPointF(860, 76), title);
  LetteringStyle subtitle;
  subtitle.pixelSize = 22;
  subtitle.fill = QColor(236, 200, 60);
  subtitle.rimWidth = 3;
  subtitle.letterSpacing = 130;
  drawLettering(p, QStringLiteral("DEFENDER  2109"), QPointF(860, 114), subtitle);
  return image;
}

QImage winPicture() {
  const double horizon = kEndHeight * 0.66;
  QImage image = seaView(kEndWidth, kEndHeight, horizon, 1.25);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Dawn breaking through: golden light from the horizon and rays from the lab.
  QRadialGradient dawn(QPointF(kEndWidth * 0.7, horizon), kEndWidth * 0.7);
  dawn.setColorAt(0.0, QColor(255, 230, 130, 200));
  dawn.setColorAt(0.5, QColor(255, 200, 90, 70));
  dawn.setColorAt(1.0, QColor(255, 200, 90, 0));
  p.fillRect(image.rect(), dawn);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 14; ++k) {
    // Angles from 1.05π to 1.95π have negative sines, which in y-down coordinates fan the 14 rays
    // upward; each is a 0.06-radian triangle 1400 pixels long.
    const double a = std::numbers::pi * (1.05 + 0.9 * k / 13.0);
    QPolygonF ray;
    const QPointF origin(kEndWidth * 0.7, horizon);
    ray << origin << origin + QPointF(std::cos(a - 0.03) * 1400, std::sin(a - 0.03) * 1400)
        << origin + QPointF(std::cos(a + 0.03) * 1400, std::sin(a + 0.03) * 1400);
    p.setBrush(QColor(255, 240, 170, 40));
    p.drawPolygon(ray);
  }
  paintDrownedTown(p, horizon, kEndWidth / 500.0);
  LetteringStyle title;
  title.pixelSize = 120;
  title.fill = QColor(255, 226, 90);
  title.rim = QColor(60, 30, 10);
  title.glow = QColor(255, 250, 200, 200);
  title.rimWidth = 8;
  drawLettering(p, QStringLiteral("YOU WIN"), QPointF(kEndWidth / 2.0, 330), title);
  LetteringStyle line;
  line.pixelSize = 34;
  line.fill = QColor(255, 255, 240);
  line.rim = QColor(30, 40, 20);
  line.rimWidth = 5;
  drawLettering(p, QStringLiteral("The experiment worked. Earth has a future."),
                QPointF(kEndWidth / 2.0, 400), line);
  return image;
}

QImage gameOverPicture() {
  QImage image = renderPicture(kEndWidth, kEndHeight, [](int x, int y) {
    const double fog = fbm3(x / 180.0, y / 120.0, 0.5, 5, 111);
    // Zero above 45% of the height, rising to 1 at the bottom; the green glow appears there only
    // where fog exceeds about 0.4.
    const double low = smoothstep(kEndHeight * 0.45, kEndHeight * 1.0, y);
    // The red gets brighter with fog and toward the top.
    Rgb c = mix(rgb8(30, 4, 4), rgb8(90, 10, 8), fog * 0.8 + 0.2 * (1.0 - y / double(kEndHeight)));
    return mix(c, rgb8(110, 160, 30) * (0.5 + fog), low * smoothstep(0.4, 0.8, fog) * 0.8);
  });
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // Zombie hands rising from the ground.
  Rng rng(113);
  p.setPen(Qt::NoPen);
  for (int k = 0; k < 9; ++k) {
    // Nine hands 112 pixels apart from x 60, each moved up to 20 pixels either way.
    const double x = 60 + k * 112 + rng.range(-20, 20);
    const double top = kEndHeight - rng.range(140, 260);
    const double lean = rng.range(-0.15, 0.15);
    p.save();
    // The origin sits at the arm's base just below the bottom edge, so the lean pivots there; 57.3
    // turns radians into degrees.
    p.translate(x, kEndHeight + 10);
    p.rotate(lean * 57.3);
    p.setBrush(QColor(20, 26, 14));
    const double armHeight = kEndHeight + 10 - top;
    // The arm reaches 40 pixels past the origin, below the picture's edge, so its foot never
    // shows.
    p.drawRect(QRectF(-16, -armHeight + 40, 32, armHeight));
    p.drawEllipse(QRectF(-26, -armHeight + 10, 52, 56));
    for (int f = 0; f < 4; ++f) {
      // Outer fingers start lower: |f − 1.5| × 8 is 12 for fingers 0 and 3 and 4 for fingers 1 and
      // 2.
      p.drawRoundedRect(QRectF(-24 + f * 13, -armHeight - 38 + std::abs(f - 1.5) * 8, 10, 56), 5, 5);
    }
    p.save();
    // The nested save undoes the thumb's own turn before the outer restore undoes the lean.
    p.translate(20, -armHeight + 34);
    p.rotate(-50);
    p.drawRoundedRect(QRectF(0, -5, 34, 11), 5, 5);
    p.restore();
    p.restore();
  }
  LetteringStyle title;
  title.pixelSize = 140;
  title.fill = QColor(210, 20, 16);
  title.rim = QColor(10, 0, 0);
  title.glow = QColor(255, 60, 30, 170);
  title.rimWidth = 9;
  drawLettering(p, QStringLiteral("GAME OVER"), QPointF(kEndWidth / 2.0, 340), title);
  LetteringStyle line;
  line.pixelSize = 34;
  line.fill = QColor(200, 230, 90);
  line.rim = QColor(10, 10, 0);
  line.rimWidth = 5;
  drawLettering(p, QStringLiteral("The zombies have taken Maastricht-aan-zee."),
                QPointF(kEndWidth / 2.0, 410), line);
  return image;
}

void writeEndPictures(ArtSink& sink) {
  sink.picture("textures/win.jpg", winPicture());
  sink.picture("textures/game-over.jpg", gameOverPicture());
}

}  // namespace vex::artgen
