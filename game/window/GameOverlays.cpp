/*
 * Paints both overlays. HudOverlay keeps the pictures and values handed to it, and paintEvent
 * scales the painter by its widget size, set by FitTo, over the 1009 by 132 strip, so every place
 * and bar width below is in strip pixels. A missing picture falls back on a flat colour.
 * PauseOverlay fills its rect with the given frame, darkened, or near black, and writes two lines
 * centred around its middle.
 */
#include "game/window/GameOverlays.h"

#include <algorithm>

#include <QFont>
#include <QPainter>

#include "game/window/StripFont.h"

namespace vex {

namespace {

// The launcher's strip as laid out there: client width, banner height, and
// the places of the bars and the score.
constexpr int kStripWidth = 1009;
constexpr int kStripHeight = 132;
constexpr QRect kHealthBar{248, 16, 0, 28};
constexpr QRect kAmmoBar{480, 48, 0, 33};
constexpr QPoint kScoreAt{312, 96};
constexpr int kScoreHeight = 16;

// A bar grows rightwards from its slot's left edge by width strip pixels; zero or less draws
// nothing, leaving the banner visible there.
void drawBar(QPainter& painter, const QRect& at, int width, const QPixmap& picture, QColor standIn) {
  if (width <= 0) return;
  const QRect bar(at.left(), at.top(), width, at.height());
  if (picture.isNull()) {
    painter.fillRect(bar, standIn);
  } else {
    painter.drawPixmap(bar, picture);  // stretched, as the strip's picture is
  }
}

}  // namespace

HudOverlay::HudOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NativeWindow);  // above the GL view's native window
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void HudOverlay::SetPictures(StripPictures pictures) {
  pictures_ = std::move(pictures);
  update();
}

void HudOverlay::SetValues(const HudValues& values) {
  values_ = values;
  // A hidden strip skips the repaint; paintEvent reads values_ once it shows.
  if (isVisible()) update();
}

void HudOverlay::FitTo(QSize view) {
  // At most 60 % of the view's width, never larger than the strip itself.
  const double scale = std::min(1.0, 0.6 * view.width() / kStripWidth);
  // Example: a 1280 wide view gives 0.6 × 1280 / 1009 ≈ 0.761, about 768 by 100; from 1682 wide
  // on, the scale stays 1.
  setGeometry(0, 0, static_cast<int>(kStripWidth * scale), static_cast<int>(kStripHeight * scale));
}

void HudOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.scale(double(width()) / kStripWidth, double(height()) / kStripHeight);
  const QRect strip(0, 0, kStripWidth, kStripHeight);
  if (pictures_.banner.isNull()) {
    painter.fillRect(strip, QColor(40, 48, 40));
  } else {
    painter.drawPixmap(strip, pictures_.banner);
  }
  drawBar(painter, kHealthBar, values_.healthBar, pictures_.healthBar, QColor(0, 255, 0));
  drawBar(painter, kAmmoBar, values_.ammoBar, pictures_.ammoBar, Qt::black);
  const QFont font = fixedBold(13);
  painter.setFont(font);
  const QString score = QString::fromStdString(values_.score);
  // The box is the text's width plus 2 pixels, so its yellow or red background hugs the score.
  const QRect scoreBox(kScoreAt, QSize(QFontMetrics(font).horizontalAdvance(score) + 2, kScoreHeight));
  painter.fillRect(scoreBox, values_.scoreRed ? QColor(255, 0, 0) : QColor(0xFF, 0xFF, 0));
  painter.setPen(QColor(0x80, 0, 0));  // maroon
  painter.drawText(scoreBox, Qt::AlignLeft | Qt::AlignVCenter, score);
}

PauseOverlay::PauseOverlay(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_NativeWindow);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void PauseOverlay::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect all = rect();
  if (frame_.isNull()) {
    painter.fillRect(all, QColor(8, 8, 10));
  } else {
    painter.drawPixmap(all, frame_);
    // Black at alpha 150 of 255 keeps the grabbed frame at about 41 % of its brightness.
    painter.fillRect(all, QColor(0, 0, 0, 150));
  }
  painter.setPen(QColor(255, 255, 0));
  // The title is a tenth of the overlay's height, at least 24 pixels: 720 high gives 72.
  painter.setFont(fixedBold(std::max(24, height() / 10)));
  const int middle = all.height() / 2;
  painter.drawText(QRect(0, 0, all.width(), middle), Qt::AlignHCenter | Qt::AlignBottom,
                   QString::fromUtf8("Gepauzeerd"));
  painter.setPen(Qt::white);
  painter.setFont(fixedBold(std::max(13, height() / 40)));
  painter.drawText(QRect(0, middle + height() / 40, all.width(), middle), Qt::AlignHCenter | Qt::AlignTop,
                   QString::fromUtf8("P: verder spelen    Ctrl+,: instellingen"));
}

}  // namespace vex
