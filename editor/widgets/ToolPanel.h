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

  // A change of the size text to one of the items: the size is chosen and
  // the editor's controls come; the size box stays.
  void ComboBox1Change();
  // Typing in the size box ended: a size in any letter case is taken, any
  // other text refused with a message.
  void ComboBox1Typed();
  void Button2Click();  // "Startplaats"
  void Button3Click();  // "Trap plaatsen"
  void Button4Click();  // "object plaatsen"
  void Button5Click();  // "Finish"
  void MuurClick();
  void MuurdelClick();
  void verhogenClick();
  void verlagenClick();
  void WissenClick();

 private:
  void connectControls();
  void showEditorControls();

  ToolPanelWidgets widgets_;
  Tform2& grid_;
};

}  // namespace vex
