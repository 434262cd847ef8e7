#pragma once
// The editor's handlers on the launcher's tool panel. The launcher creates
// the controls; this connects them to the grid window's rules. Tool boxes
// answer user clicks only, so unticking a box from code runs no handler.

#include <QObject>

#include "editor/widgets/ToolPanelWidgets.h"

namespace vex {

class Tform2;

class ToolPanel : public QObject {
  Q_OBJECT
 public:
  ToolPanel(const ToolPanelWidgets& widgets, Tform2& grid, QObject* parent = nullptr);

  // Any change of the size text: the size box goes, the editor's controls come.
  void ComboBox1Change();
  void Button2Click();  // "Startplaats"
  void Button3Click();  // "Trap plaatsen"
  void Button4Click();  // "object plaatsen"
  void Button5Click();  // "Finish"
  void MuurClick();
  void MuurdelClick();
  void verhogenClick();
  void verlagenClick();

 private:
  void connectControls();

  ToolPanelWidgets widgets_;
  Tform2& grid_;
};

}  // namespace vex
