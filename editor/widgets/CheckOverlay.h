#pragma once
// The level check in the editor: the button "Controleren" on the tool strip
// runs it and marks the grid, the reachable area shaded and the cells of the
// findings outlined; "Start level" and "Level opslaan" run it too. Nothing
// waits for it: the designer may still play or save an unfinished level.

#include <string>

#include <QObject>
#include <QWidget>

#include "common/DataFiles.h"
#include "editor/widgets/ToolPanelWidgets.h"
#include "game/check/LevelCheck.h"
#include "level/LevelData.h"

class QPushButton;

namespace vex {

class Tform2;

// Drawn over the grid's canvas at its zoom, letting every click through to
// the cells.
class CheckOverlay : public QWidget {
  Q_OBJECT
 public:
  explicit CheckOverlay(QWidget* canvas);
  void show(const check::CheckResult& result);
  const check::CheckResult& shown() const { return result_; }
  // The canvas was drawn again at another zoom.
  void setZoom(int percent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  check::CheckResult result_;
  int zoomPercent_ = 100;
};

class LevelCheckMarks : public QObject {
  Q_OBJECT
 public:
  LevelCheckMarks(const ToolPanelWidgets& panel, Tform2& grid, const LevelData& level, const DataFiles& files,
                  QObject* parent = nullptr);

  // Checks the level as it stands and marks the grid.
  void run();
  // The marks speak of the level as it was checked: once it differs, they go.
  void dropIfStale();
  QPushButton* button() const { return button_; }
  const CheckOverlay& overlay() const { return *overlay_; }

 protected:
  // The button shows and hides with "Level opslaan".
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  Tform2& grid_;
  const LevelData& level_;
  const DataFiles& files_;
  QPushButton* saveButton_;
  QPushButton* button_;
  CheckOverlay* overlay_;
  std::string checkedBytes_;  // the level's file text when it was checked
};

}  // namespace vex
