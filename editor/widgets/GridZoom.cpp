// The grid window's zoom: cells, markers, canvas and overlay drawn at the
// zoom, and the keys and Ctrl+wheel that change it. Where a view pixel lands
// on the grid is the model's (GridGeometry); this only lays out widgets.
#include <QKeySequence>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "editor/widgets/ViewRect.h"
#include "editor/widgets/hoofdmenu.h"

namespace vex {

namespace {

// One notch of a wheel; finer wheels and touch pads send parts of it.
constexpr int kWheelStep = 120;

}  // namespace

void Tform2::buildZoomKeys() {
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Plus), &Tform2::zoomIn);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Equal), &Tform2::zoomIn);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_Minus), &Tform2::zoomOut);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_0), &Tform2::zoomToHundred);
  addKey(QKeySequence(Qt::CTRL | Qt::Key_9), &Tform2::zoomToFit);
  // Wheel events the cells and the canvas leave reach the viewport.
  scroll_->viewport()->installEventFilter(this);
}

void Tform2::zoomTo(int percent, QPoint anchor) {
  percent = clampZoom(percent);
  if (percent == zoomPercent_) return;
  QScrollBar* across = scroll_->horizontalScrollBar();
  QScrollBar* down = scroll_->verticalScrollBar();
  const ScrollOffset after =
      scrollKeeping(anchor.x(), anchor.y(), {across->value(), down->value()}, zoomPercent_, percent);
  zoomPercent_ = percent;
  layOutAtZoom();
  across->setValue(after.x);
  down->setValue(after.y);
  emit zoomChanged(zoomPercent_);
}

void Tform2::zoomIn() {
  zoomTo(zoomedIn(zoomPercent_), viewCentre());
}

void Tform2::zoomOut() {
  zoomTo(zoomedOut(zoomPercent_), viewCentre());
}

void Tform2::zoomToHundred() {
  zoomTo(100, viewCentre());
}

void Tform2::zoomToFit() {
  scrollToLevel();
}

QPoint Tform2::viewCentre() const {
  return scroll_->viewport()->rect().center();
}

void Tform2::layOutAtZoom() {
  canvas_->setFixedSize(viewRect({0, 0, kCanvasWidth, kCanvasHeight}, zoomPercent_).size());
  for (int n = 1; n <= kCellCount; ++n) cells_[n - 1]->setGeometry(viewRect(cellGridRect(n), zoomPercent_));
  // The markers are placed again by showView: forget where they are now.
  for (MarkerView& shown : shownMarkers_) shown.width = -1;
  overlay_->setGeometry(canvas_->rect());
  overlay_->setZoom(zoomPercent_);
  showView();
}

GridPoint Tform2::gridPointOn(const QWidget& cell, QPointF at) const {
  const QPointF onCanvas = QPointF(cell.pos()) + at;
  return gridPointAt(onCanvas.x(), onCanvas.y(), zoomPercent_);
}

GridPoint Tform2::gridPointUnder(QPoint global) const {
  const QWidget* viewport = scroll_->viewport();
  if (!viewport->rect().contains(viewport->mapFromGlobal(global))) return {};
  const QPoint onCanvas = canvas_->mapFromGlobal(global);
  return gridPointAt(onCanvas.x(), onCanvas.y(), zoomPercent_);
}

bool Tform2::zoomWheel(QEvent* event) {
  auto* wheel = static_cast<QWheelEvent*>(event);
  if (!(wheel->modifiers() & Qt::ControlModifier)) return false;
  wheelRest_ += wheel->angleDelta().y();
  int percent = zoomPercent_;
  for (; wheelRest_ >= kWheelStep; wheelRest_ -= kWheelStep) percent = zoomedIn(percent);
  for (; wheelRest_ <= -kWheelStep; wheelRest_ += kWheelStep) percent = zoomedOut(percent);
  zoomTo(percent, scroll_->viewport()->mapFromGlobal(wheel->globalPosition().toPoint()));
  wheel->accept();
  return true;  // the scroll bars do not also scroll by a page
}

}  // namespace vex
