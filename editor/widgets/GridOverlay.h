#pragma once
// Drawn over the grid's cells and markers: the frame around the level area,
// the hover highlight of what the next click changes, the numbers of the
// doors and their triggers, and the marks on values the editor cannot draw.
// It takes no mouse events; the cells below get them. It draws at the
// grid's zoom; its lines and numbers keep their size.

#include <QWidget>

#include "editor/EditorView.h"

namespace vex {

class GridOverlay : public QWidget {
  Q_OBJECT
 public:
  GridOverlay(const EditorView& view, QWidget* canvas);
  // The level's side in cells (0 when no size is chosen): the framed area.
  void setLevelSide(int side);
  void setZoom(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const EditorView& view_;
  int side_ = 0;
  int zoomPercent_ = 100;
};

}  // namespace vex
