#include "editor/widgets/hoofdmenu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>

#include "editor/GridGeometry.h"
#include "editor/widgets/CellPicture.h"
#include "editor/widgets/ViewRect.h"
#include "tools/artgen/windowart/WindowArtResources.h"

namespace vex {

namespace {

constexpr int kOpeningScrollX = 54;
constexpr int kOpeningScrollY = 305;

}  // namespace

Tform2::Tform2(LevelData& level, const ToolPanelWidgets& panel, CursorControl& cursor, Dialogs& dialogs,
               const DataFiles& files, QWidget* parent)
    : QWidget(parent),
      level_(level),
      panel_(panel),
      cursor_(cursor),
      dialogs_(dialogs),
      files_(files),
      pictures_(files_),
      rules_(level_, state_, view_, pictures_, dialogs_) {
  windowart::initWindowArt();
  setObjectName("form2");
  setWindowTitle("Menu");
  setFont(QFont("Tahoma"));
  move(50, 175);
  resize(960, 556);

  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("canvasScroll");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(scroll_);
  canvas_ = new QWidget;
  canvas_->setObjectName("canvas");
  canvas_->setFixedSize(kCanvasWidth, kCanvasHeight);
  buildCells();
  buildMarkers();
  scroll_->setWidget(canvas_);
  buildComfort();
  buildZoomKeys();
  FormCreate();
}

Tform2::~Tform2() = default;

void Tform2::buildCells() {
  cells_.reserve(kCellCount);
  for (int n = 1; n <= kCellCount; ++n) {
    auto* cell = new CellPicture(n, canvas_);
    cell->setObjectName(QString("Image%1").arg(n));
    cell->setGeometry(viewRect(cellGridRect(n), zoomPercent_));
    cell->setScaledContents(true);
    // Moves without a button pressed tell the wall tools where the pointer is.
    cell->setMouseTracking(true);
    cell->installEventFilter(this);
    cells_.push_back(cell);
  }
}

void Tform2::buildMarkers() {
  forEachMarker(view_.markers, [this](const std::string& name, const MarkerView&) {
    auto* marker = new QLabel(canvas_);
    marker->setObjectName(QString::fromStdString(name));
    marker->setScaledContents(true);
    // A marker sits on the cell it stands for; clicks and moves go on to the cell.
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    markers_.push_back(marker);
  });
}

void Tform2::FormCreate() {
  rules_.FormCreate();
  cursor_.ShowCursor(true);
  // Nothing is shown yet: show every cell and marker once.
  shownCells_.assign(kCellCount, CellView{false, std::string()});
  shownMarkers_.assign(markers_.size(), MarkerView{-1, -1, true, std::string(), -1, -1});
  showView();
}

QLabel* Tform2::cellPicture(int cellNumber) const {
  return isCellNumber(cellNumber) ? cells_[cellNumber - 1] : nullptr;
}

void Tform2::FormShow() {
  cursor_.ShowCursor(true);
}

void Tform2::FormActivate() {
  readPanel();
  if (panel_.ComboBox1 != nullptr) rules_.FormActivate(panel_.ComboBox1->currentText().toStdString());
  showView();
}

void Tform2::openLevel(const LevelData& level) {
  rules_.openLevel(level);
  if (panel_.ComboBox1 != nullptr) {
    const QString size = QString::fromStdString(view_.panel.sizeText);
    const int item = panel_.ComboBox1->findText(size);
    panel_.ComboBox1->setCurrentIndex(item);
    if (item < 0) panel_.ComboBox1->setEditText(size);
  }
  showView();
  // Also when the size is the one shown before: the level may have been
  // looked at closer.
  if (state_.halfExtent > 0) scrollToLevel();
}

void Tform2::cellClicked(int cellNumber) {
  readPanel();
  rules_.veranderplaatje(cellNumber);
  showView();
}

void Tform2::cellMouseMoved(int cellNumber, int x, int y) {
  readPanel();  // the hover highlight follows the ticked tool
  rules_.cellMouseMove(cellNumber, x, y);
  showView();
}

bool Tform2::eventFilter(QObject* watched, QEvent* event) {
  const auto* cell = dynamic_cast<CellPicture*>(watched);
  // Ctrl+wheel over a cell or anywhere else in the view zooms.
  if (event->type() == QEvent::Wheel && (cell != nullptr || watched == scroll_->viewport()))
    return zoomWheel(event);
  if (cell == nullptr) return QWidget::eventFilter(watched, event);
  if (comfortEvent(*cell, cell->cellNumber(), event)) return true;
  if (event->type() == QEvent::MouseMove) {
    // The rules know the cell's own 50 pixels, whatever the zoom; with a
    // button held the pointer may be over another cell by now.
    const GridPoint at = gridPointOn(*cell, static_cast<QMouseEvent*>(event)->position());
    cellMouseMoved(at.cellNumber, at.x, at.y);
    return true;
  }
  if (event->type() == QEvent::MouseButtonRelease) {
    // A click is a left press and release on the same cell.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() == Qt::LeftButton && cell->rect().contains(mouse->position().toPoint()))
      cellClicked(cell->cellNumber());
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Tform2::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (event->spontaneous()) return;  // coming back from minimised is no new show
  FormShow();
  if (!scrolledAtOpening_) {
    scrolledAtOpening_ = true;
    scroll_->horizontalScrollBar()->setValue(kOpeningScrollX);
    scroll_->verticalScrollBar()->setValue(kOpeningScrollY);
    // A level opened before the window showed is shown from its corner.
    if (state_.halfExtent > 0) scrollToLevel();
  }
  // A size chosen or a level opened while the window was hidden.
  if (fitWhenShown_) scrollToLevel();
}

void Tform2::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}

void Tform2::readPanel() {
  PanelView& p = view_.panel;
  const auto tick = [](QCheckBox* box, bool& into) {
    if (box != nullptr) into = box->isChecked();
  };
  const auto text = [](QComboBox* box, std::string& into) {
    if (box != nullptr) into = box->currentText().toStdString();
  };
  tick(panel_.Muur, p.Muur);
  tick(panel_.Muurdel, p.Muurdel);
  tick(panel_.verhogen, p.verhogen);
  tick(panel_.verlagen, p.verlagen);
  tick(panel_.Wissen, p.Wissen);
  // The size text is the model's: the size box hands a choice over through
  // chooseSize, and shows the size in force after undo.
  text(panel_.stijgrichting, p.stijgrichting);
  text(panel_.traptype, p.traptype);
  text(panel_.objectkeuze, p.objectkeuze);
}

void Tform2::showView() {
  for (int i = 0; i < kCellCount; ++i) {
    const CellView& want = view_.cells[i];
    CellView& shown = shownCells_[i];
    if (want.picture != shown.picture) cells_[i]->setPixmap(pictures_.pixmap(want.picture));
    if (want.visible != shown.visible) cells_[i]->setVisible(want.visible);
    shown = want;
  }
  std::size_t i = 0;
  forEachMarker(view_.markers, [this, &i](const std::string&, const MarkerView& want) {
    QLabel* marker = markers_[i];
    MarkerView& shown = shownMarkers_[i++];
    if (want.picture != shown.picture) {
      if (want.picture.empty())
        marker->clear();
      else
        marker->setPixmap(pictures_.pixmap(want.picture));
    }
    if (want.left != shown.left || want.top != shown.top || want.width != shown.width ||
        want.height != shown.height)
      marker->setGeometry(viewRect({want.left, want.top, want.width, want.height}, zoomPercent_));
    if (want.visible != shown.visible) marker->setVisible(want.visible);
    shown = want;
  });
  const auto tick = [](QCheckBox* box, bool ticked) {
    // Setting a box from code raises no click, so no tool handler runs.
    if (box != nullptr && box->isChecked() != ticked) box->setChecked(ticked);
  };
  tick(panel_.Muur, view_.panel.Muur);
  tick(panel_.Muurdel, view_.panel.Muurdel);
  tick(panel_.verhogen, view_.panel.verhogen);
  tick(panel_.verlagen, view_.panel.verlagen);
  tick(panel_.Wissen, view_.panel.Wissen);
  showComfort();
}

}  // namespace vex
