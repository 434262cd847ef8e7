/*
 * Runs the level check and marks its result over the editor grid. LevelCheckMarks creates the
 * "Controleren" button beside "Level opslaan" and an overlay on the grid canvas. Its run slot,
 * connected to that button and to Button1 and Button6, checks a copy of the level, hands the
 * result to the overlay and the tooltip, and keeps the level's text. dropIfStale compares the
 * current text with the kept one and hides the marks once they differ. The overlay repaints from
 * its stored result at the zoom the grid reports through zoomChanged.
 */
#include "editor/widgets/CheckOverlay.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "editor/GridGeometry.h"
#include "editor/widgets/ViewRect.h"
#include "editor/widgets/hoofdmenu.h"
#include "level/LevelText.h"

namespace vex {

namespace {

// Goes from row and column to cell index, then to cell number and grid rectangle, then scales that
// rectangle to the zoom.
QRect cellBounds(CellPos cell, int zoomPercent) {
  return viewRect(cellGridRect(cellNumber(cellIndex(cell.row, cell.column))), zoomPercent);
}

// Findings whose cell lies off the grid are skipped when drawing.
bool onGrid(CellPos cell) {
  return cell.row >= 0 && cell.row < kGridSide && cell.column >= 0 && cell.column < kGridSide;
}

// The button's tooltip: the finish line and every finding.
QString findingsText(const check::CheckResult& result) {
  QString text = QString::fromStdString(check::finishLine(result.finish));
  for (const check::Finding& f : result.findings)
    text += "\n" + QString::fromStdString(check::findingLine(f));
  return text;
}

}  // namespace

CheckOverlay::CheckOverlay(QWidget* canvas) : QWidget(canvas) {
  // Lets clicks pass through to the cell pictures underneath.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(canvas->rect());
  hide();
}

void CheckOverlay::show(const check::CheckResult& result) {
  result_ = result;
  // Takes the canvas size again, since the canvas may have been resized since construction.
  if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
  raise();
  QWidget::show();
  update();
}

void CheckOverlay::setZoom(int percent) {
  zoomPercent_ = percent;
  if (parentWidget() != nullptr) setGeometry(parentWidget()->rect());
  update();
}

void CheckOverlay::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  for (int k = 0; k < kCellCount; ++k) {
    // A translucent green fill with alpha 70 lets the cell pictures show through.
    if (result_.reachableCells[static_cast<std::size_t>(k)])
      painter.fillRect(cellBounds(cellOf(k), zoomPercent_), QColor(40, 200, 60, 70));
  }
  for (const check::Finding& f : result_.findings) {
    if (!onGrid(f.cell)) continue;
    // Warnings get a red outline and other findings orange; the rectangle is inset by 2 pixels so
    // neighbouring outlines stay apart.
    painter.setPen(QPen(f.warning() ? QColor(220, 30, 30) : QColor(230, 160, 0), 3));
    painter.drawRect(cellBounds(f.cell, zoomPercent_).adjusted(2, 2, -2, -2));
  }
}

LevelCheckMarks::LevelCheckMarks(const ToolPanelWidgets& panel, Tform2& grid, const LevelData& level,
                                 const DataFiles& files, QObject* parent)
    : QObject(parent),
      grid_(grid),
      level_(level),
      files_(files),
      saveButton_(panel.Button6),
      button_(new QPushButton(QStringLiteral("Controleren"), panel.Button6->parentWidget())),
      overlay_(new CheckOverlay(grid.canvas())) {
  overlay_->setZoom(grid.zoomPercent());
  connect(&grid, &Tform2::zoomChanged, overlay_, &CheckOverlay::setZoom);
  button_->setObjectName(QStringLiteral("Controleren"));
  button_->setGeometry(24, 112, 161, 33);
  // The button starts out visible only if the save button is, and eventFilter keeps the two in
  // step afterwards.
  button_->setVisible(saveButton_->isVisible());
  saveButton_->installEventFilter(this);
  connect(button_, &QPushButton::clicked, this, &LevelCheckMarks::run);
  // After the launcher's own handlers: the level has its size by then.
  connect(panel.Button1, &QPushButton::clicked, this, &LevelCheckMarks::run);
  connect(panel.Button6, &QPushButton::clicked, this, &LevelCheckMarks::run);
}

void LevelCheckMarks::run() {
  // The check works on a copy, so filling in the size below leaves the edited level as it is.
  LevelData level = level_;
  // Before the first start or save the level takes its size from the grid.
  if (!(level.levelSize > 0) && grid_.state().halfExtent > 0) level.levelSize = grid_.state().halfExtent;
  const check::CheckResult result = check::checkLevel(level, files_);
  overlay_->show(result);
  button_->setToolTip(findingsText(result));
  // The text kept is that of level_ itself, not of the copy with the filled-in size, so
  // dropIfStale compares like with like.
  checkedBytes_ = writeLevelText(level_);
}

void LevelCheckMarks::dropIfStale() {
  // With the overlay hidden there is nothing to drop.
  if (overlay_->isHidden() || writeLevelText(level_) == checkedBytes_) return;
  overlay_->hide();
  button_->setToolTip({});
}

bool LevelCheckMarks::eventFilter(QObject* watched, QEvent* event) {
  // Sent on show() and hide() whether or not the strip itself is on screen.
  if (watched == saveButton_ &&
      (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent))
    button_->setVisible(event->type() == QEvent::ShowToParent);
  // The filter only watches events and passes every one on.
  return QObject::eventFilter(watched, event);
}

}  // namespace vex
