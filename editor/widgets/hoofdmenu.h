#pragma once
// The editor grid window "Menu": the 400 cell pictures of the level on a
// scrollable canvas, with the markers of the placed and pending objects,
// drawn at a zoom. The editing rules live in EditorRules; this window maps
// the pointer through the zoom (GridGeometry), forwards it and the clicks to
// them and shows the view they keep.

#include <memory>
#include <vector>

#include <QWidget>

#include "common/DataFiles.h"
#include "editor/EditorRules.h"
#include "editor/EditorState.h"
#include "editor/EditorView.h"
#include "editor/GridGeometry.h"
#include "editor/widgets/EditorPictures.h"
#include "editor/widgets/GridOverlay.h"
#include "editor/widgets/ToolPanelWidgets.h"
#include "level/LevelData.h"
#include "platform/CursorControl.h"
#include "platform/Dialogs.h"

class QKeySequence;
class QLabel;
class QScrollArea;
class QShortcut;

namespace vex {

class Tform2 : public QWidget {
  Q_OBJECT
 public:
  Tform2(LevelData& level, const ToolPanelWidgets& panel, CursorControl& cursor, Dialogs& dialogs,
         const DataFiles& files, QWidget* parent = nullptr);
  ~Tform2() override;

  // The window's events, callable directly (tests, the launcher).
  void FormShow();
  void FormActivate();
  // A click on cell 1..400 and the pointer at (x, y) inside it, as the cell
  // pictures report them.
  void cellClicked(int cellNumber);
  void cellMouseMoved(int cellNumber, int x, int y);
  // Right-click on a cell: what stands there is removed.
  void cellRightClicked(int cellNumber);
  // A press on one cell released on another: the object moves.
  void cellDragged(int fromCell, int toCell);
  // Ctrl+Z, Ctrl+Y (and Ctrl+Shift+Z), Escape.
  void undo();
  void redo();
  void cancelRequests();
  // A size picked or typed in the size box; a text that is none of the
  // three sizes is refused with a message and the box shows the size in
  // force again. True when the size was taken.
  bool chooseSize(const QString& text);

  // Shows `level` (a loaded file) for editing: the grid, the markers and the
  // size box; see EditorRules::openLevel. A level larger than the window is
  // zoomed out to fit.
  void openLevel(const LevelData& level);

  // The zoom of the grid, in percent; a view change only, never an editing
  // step. Ctrl+wheel zooms about the pointer, Ctrl++ (Ctrl+=) and Ctrl+-
  // step about the middle of the view, Ctrl+0 goes back to 100 % and
  // Ctrl+9 fits the level area in the view ("passend").
  int zoomPercent() const { return zoomPercent_; }
  // `anchor` is a viewport position that keeps showing the same place.
  void zoomTo(int percent, QPoint anchor);
  void zoomIn();
  void zoomOut();
  void zoomToHundred();
  void zoomToFit();
  // The cell under a screen position and the place inside it (in the
  // cell's own 50 pixels); cellNumber 0 when the position shows no cell.
  GridPoint gridPointUnder(QPoint global) const;

  // Runs a panel handler: reads the panel's ticks and texts, runs the
  // handler, shows the outcome on the grid and on the panel's tool boxes.
  template <class Handler>
  void runPanelHandler(Handler handler) {
    readPanel();
    handler(rules_);
    showView();
  }

  const EditorState& state() const { return state_; }
  const EditorView& view() const { return view_; }
  EditorRules& rules() { return rules_; }

  QScrollArea* scrollArea() const { return scroll_; }
  QWidget* canvas() const { return canvas_; }
  QLabel* cellPicture(int cellNumber) const;  // Image1 .. Image400

 signals:
  void zoomChanged(int percent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void buildCells();
  void buildMarkers();
  // Panel controls -> view (ticks and combo texts as they stand now).
  void readPanel();
  // View -> widgets: cells, markers and the panel's tool boxes.
  void showView();
  // The editing comfort on top (GridComfort.cpp): shortcuts, the overlay,
  // the request text and cursor, the size box's text, scrolling to the
  // level when its size changes.
  void buildComfort();
  void showComfort();
  // Zooms out until the level area fits the view when it does not at
  // 100 %, and scrolls to its corner.
  void scrollToLevel();
  bool comfortEvent(const QWidget& cell, int cellNumber, QEvent* event);
  // The zoom (GridZoom.cpp): cells, canvas and overlay at the zoom, and
  // Ctrl+wheel over the view.
  void buildZoomKeys();
  // A key of the grid window that works from the launcher's strip too.
  void addKey(const QKeySequence& sequence, void (Tform2::*action)());
  void layOutAtZoom();
  bool zoomWheel(QEvent* event);
  QPoint viewCentre() const;
  // A position inside a cell picture, in its own view pixels.
  GridPoint gridPointOn(const QWidget& cell, QPointF at) const;

  LevelData& level_;
  ToolPanelWidgets panel_;
  CursorControl& cursor_;
  Dialogs& dialogs_;
  const DataFiles& files_;

  EditorState state_;
  EditorView view_;
  EditorPictures pictures_;
  EditorRules rules_;

  QScrollArea* scroll_ = nullptr;
  QWidget* canvas_ = nullptr;
  std::vector<QLabel*> cells_;
  std::vector<QLabel*> markers_;
  // What the widgets show now, to touch only what changed.
  std::vector<CellView> shownCells_;
  std::vector<MarkerView> shownMarkers_;
  bool scrolledAtOpening_ = false;
  GridOverlay* overlay_ = nullptr;
  std::vector<QShortcut*> shortcuts_;
  int pressedCell_ = 0;
  float shownHalfExtent_ = -1;
  const MarkerView* shownCursor_ = nullptr;
  std::string shownCursorPicture_;
  int shownCursorZoom_ = 0;
  int zoomPercent_ = 100;
  int wheelRest_ = 0;  // wheel turn short of a whole step
  bool fitWhenShown_ = false;
};

}  // namespace vex
