// The grid window's editing comfort: undo and redo keys, Escape, right-click
// to remove, dragging objects, the size box, the overlay, the request text
// and the pointer showing the marker a click will place.
#include <QComboBox>
#include <QCursor>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>

#include "editor/GridGeometry.h"
#include "editor/widgets/ViewRect.h"
#include "editor/widgets/hoofdmenu.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

int sideOf(float halfExtent) {
  for (const LevelSize& size : kLevelSizes)
    if (size.halfExtent == halfExtent) return size.side;
  return 0;
}

}  // namespace

void Tform2::buildComfort() {
  overlay_ = new GridOverlay(view_, canvas_);
  overlay_->raise();
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Z), &Tform2::undo);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Y), &Tform2::redo);
  addKey(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &Tform2::redo);
  addKey(QKeySequence(Qt::Key_Escape), &Tform2::cancelRequests);
}

void Tform2::addKey(const QKeySequence& sequence, void (Tform2::*action)()) {
  // The keys work from the grid and from the launcher's strip alike; a
  // shortcut of a hidden window does not fire, so the game keeps Escape.
  auto* shortcut = new QShortcut(sequence, this);
  shortcut->setContext(Qt::ApplicationShortcut);
  connect(shortcut, &QShortcut::activated, this, action);
  shortcuts_.push_back(shortcut);
}

void Tform2::undo() {
  rules_.undo();
  showView();
}

void Tform2::redo() {
  rules_.redo();
  showView();
}

void Tform2::cancelRequests() {
  rules_.cancelRequests();
  showView();
}

void Tform2::cellRightClicked(int cellNumber) {
  rules_.erase(cellNumber);
  showView();
}

void Tform2::cellDragged(int fromCell, int toCell) {
  rules_.moveObject(fromCell, toCell);
  showView();
}

bool Tform2::chooseSize(const QString& text) {
  readPanel();
  const bool taken = rules_.chooseSize(text.toStdString());
  showView();
  return taken;
}

bool Tform2::comfortEvent(const QWidget& cell, int cellNumber, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton) pressedCell_ = cellNumber;
    return false;
  }
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QPoint at = mouse->position().toPoint();
  if (mouse->button() == Qt::RightButton) {
    if (cell.rect().contains(at)) cellRightClicked(cellNumber);
    return true;
  }
  if (mouse->button() != Qt::LeftButton || cell.rect().contains(at)) return false;
  // Released over another cell: the press's cell gets no click, its object moves.
  const int target = gridPointOn(cell, mouse->position()).cellNumber;
  if (pressedCell_ == cellNumber && target != 0) cellDragged(cellNumber, target);
  pressedCell_ = 0;
  return true;
}

void Tform2::scrollToLevel() {
  // The fit needs the size of the view: a hidden window fits when it shows.
  fitWhenShown_ = !isVisible();
  if (fitWhenShown_) return;
  const int side = sideOf(state_.halfExtent);
  // The room of the view less both scroll bars, which the canvas's column
  // of parked markers may still need.
  const int bar = scroll_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll_);
  const QSize room = scroll_->maximumViewportSize() - QSize(bar, bar);
  zoomTo(fitZoom((side > 0 ? side : kGridSide) * kCellPixels, room.width(), room.height()), {0, 0});
  // The level's cells start at the canvas's top-left corner.
  scroll_->horizontalScrollBar()->setValue(0);
  scroll_->verticalScrollBar()->setValue(0);
}

void Tform2::showComfort() {
  if (overlay_ != nullptr) {
    overlay_->setLevelSide(sideOf(state_.halfExtent));
    overlay_->update();
  }
  if (state_.halfExtent != shownHalfExtent_) {
    const bool sizeChanged = shownHalfExtent_ >= 0;
    shownHalfExtent_ = state_.halfExtent;
    if (sizeChanged && sideOf(state_.halfExtent) > 0) scrollToLevel();
  }
  if (panel_.ComboBox1 != nullptr) {
    // After undo the box shows the size in force, without running its handler.
    const QString size = QString::fromStdString(view_.panel.sizeText);
    if (panel_.ComboBox1->currentText() != size && view_.panel.sizeText != kSizePrompt) {
      const bool blocked = panel_.ComboBox1->blockSignals(true);
      panel_.ComboBox1->setCurrentIndex(panel_.ComboBox1->findText(size));
      panel_.ComboBox1->blockSignals(blocked);
    }
  }
  if (panel_.requestText != nullptr) {
    // A waiting request also says how to drop it; a zoom other than 100 %
    // is named after it.
    QString text = QString::fromStdString(rules_.requestText()).toHtmlEscaped();
    if (rules_.requestPending()) text += " <span style='color:#707070'>(Esc: annuleren)</span>";
    if (zoomPercent_ != 100)
      text += QString(text.isEmpty() ? "" : " ") +
              QString("<span style='color:#707070'>Zoom %1 %</span>").arg(zoomPercent_);
    panel_.requestText->setText(text);
  }
  // The pointer carries the marker the next click places, at the zoom.
  const MarkerView* pending = rules_.pendingMarker();
  const std::string picture = pending != nullptr ? pending->picture : std::string();
  if (pending == shownCursor_ && picture == shownCursorPicture_ && zoomPercent_ == shownCursorZoom_) return;
  shownCursor_ = pending;
  shownCursorPicture_ = picture;
  shownCursorZoom_ = zoomPercent_;
  if (pending == nullptr || picture.empty()) {
    canvas_->unsetCursor();
    return;
  }
  const QSize size = viewRect({0, 0, pending->width, pending->height}, zoomPercent_).size();
  const QPixmap marker = pictures_.pixmap(picture).scaled(size);
  canvas_->setCursor(QCursor(marker, 0, 0));
}

}  // namespace vex
