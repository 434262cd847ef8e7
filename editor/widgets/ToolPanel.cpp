#include "editor/widgets/ToolPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>

#include "editor/widgets/hoofdmenu.h"

namespace vex {

ToolPanel::ToolPanel(const ToolPanelWidgets& widgets, Tform2& grid, QObject* parent)
    : QObject(parent), widgets_(widgets), grid_(grid) {
  connectControls();
}

void ToolPanel::connectControls() {
  const ToolPanelWidgets& w = widgets_;
  // currentTextChanged also fires for typing into the editable box.
  if (w.ComboBox1 != nullptr)
    connect(w.ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
  const auto button = [this](QPushButton* b, void (ToolPanel::*handler)()) {
    if (b != nullptr) connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
  };
  button(w.Button2, &ToolPanel::Button2Click);
  button(w.Button3, &ToolPanel::Button3Click);
  button(w.Button4, &ToolPanel::Button4Click);
  button(w.Button5, &ToolPanel::Button5Click);
  // clicked, not toggled: only the user's click runs a tool box's handler.
  const auto box = [this](QCheckBox* b, void (ToolPanel::*handler)()) {
    if (b != nullptr) connect(b, &QCheckBox::clicked, this, [this, handler] { (this->*handler)(); });
  };
  box(w.Muur, &ToolPanel::MuurClick);
  box(w.Muurdel, &ToolPanel::MuurdelClick);
  box(w.verhogen, &ToolPanel::verhogenClick);
  box(w.verlagen, &ToolPanel::verlagenClick);
}

void ToolPanel::ComboBox1Change() {
  const ToolPanelWidgets& w = widgets_;
  if (w.ComboBox1 != nullptr) w.ComboBox1->hide();
  for (QWidget* control :
       {static_cast<QWidget*>(w.Button1), static_cast<QWidget*>(w.Button2), static_cast<QWidget*>(w.Button3),
        static_cast<QWidget*>(w.Button4), static_cast<QWidget*>(w.Button5), static_cast<QWidget*>(w.Button6),
        static_cast<QWidget*>(w.Muur), static_cast<QWidget*>(w.Muurdel), static_cast<QWidget*>(w.objectkeuze),
        static_cast<QWidget*>(w.stijgrichting), static_cast<QWidget*>(w.traptype),
        static_cast<QWidget*>(w.verhogen), static_cast<QWidget*>(w.verlagen)})
    if (control != nullptr) control->show();
}

void ToolPanel::Button2Click() {
  grid_.runPanelHandler([](EditorRules& r) { r.Button2Click(); });
}

void ToolPanel::Button3Click() {
  grid_.runPanelHandler([](EditorRules& r) { r.Button3Click(); });
}

void ToolPanel::Button4Click() {
  grid_.runPanelHandler([](EditorRules& r) { r.Button4Click(); });
}

void ToolPanel::Button5Click() {
  grid_.runPanelHandler([](EditorRules& r) { r.Button5Click(); });
}

// The ticks are read after the click toggled the box, so each handler sees
// the clicked box's new state.
void ToolPanel::MuurClick() {
  grid_.runPanelHandler([](EditorRules& r) { r.MuurClick(); });
}

void ToolPanel::MuurdelClick() {
  grid_.runPanelHandler([](EditorRules& r) { r.MuurdelClick(); });
}

void ToolPanel::verhogenClick() {
  grid_.runPanelHandler([](EditorRules& r) { r.verhogenClick(); });
}

void ToolPanel::verlagenClick() {
  grid_.runPanelHandler([](EditorRules& r) { r.verlagenClick(); });
}

}  // namespace vex
