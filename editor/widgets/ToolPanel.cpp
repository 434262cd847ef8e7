#include "editor/widgets/ToolPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/widgets/hoofdmenu.h"

namespace vex {

ToolPanel::ToolPanel(const ToolPanelWidgets& widgets, Tform2& grid, QObject* parent)
    : QObject(parent), widgets_(widgets), grid_(grid) {
  connectControls();
}

void ToolPanel::connectControls() {
  const ToolPanelWidgets& w = widgets_;
  // currentTextChanged also fires for each key typed into the editable
  // box: a text becomes a choice only when it is one of the items; what else
  // was typed is judged when the typing ends (Enter, or leaving the box).
  if (w.ComboBox1 != nullptr) {
    connect(w.ComboBox1, &QComboBox::currentTextChanged, this, [this] { ComboBox1Change(); });
    if (QLineEdit* edit = w.ComboBox1->lineEdit())
      connect(edit, &QLineEdit::editingFinished, this, [this] { ComboBox1Typed(); });
  }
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
  box(w.Wissen, &ToolPanel::WissenClick);
}

void ToolPanel::ComboBox1Change() {
  const ToolPanelWidgets& w = widgets_;
  if (w.ComboBox1 == nullptr) return;
  const QString text = w.ComboBox1->currentText();
  if (w.ComboBox1->findText(text) < 0) return;  // still typing
  if (!grid_.chooseSize(text)) return;
  showEditorControls();
}

void ToolPanel::ComboBox1Typed() {
  const ToolPanelWidgets& w = widgets_;
  if (w.ComboBox1 == nullptr) return;
  const QString text = w.ComboBox1->currentText();
  // The size in force, or the prompt before any choice, is no new choice.
  const std::string inForce = grid_.view().panel.sizeText;
  if (text.toStdString() == inForce || (inForce == kSizePrompt && text == kSizePrompt)) return;
  if (grid_.chooseSize(text)) {
    const QString item = QString::fromStdString(grid_.view().panel.sizeText);
    const bool blocked = w.ComboBox1->blockSignals(true);
    w.ComboBox1->setCurrentIndex(w.ComboBox1->findText(item));
    w.ComboBox1->blockSignals(blocked);
    showEditorControls();
    return;
  }
  // Refused: the box shows what is in force again.
  const bool blocked = w.ComboBox1->blockSignals(true);
  const int item = w.ComboBox1->findText(QString::fromStdString(inForce));
  w.ComboBox1->setCurrentIndex(item);
  if (item < 0) w.ComboBox1->setEditText(QString::fromStdString(inForce));
  w.ComboBox1->blockSignals(blocked);
}

// The size box stays, so the size can be changed (and the change undone).
void ToolPanel::showEditorControls() {
  const ToolPanelWidgets& w = widgets_;
  for (QWidget* control :
       {static_cast<QWidget*>(w.Button1), static_cast<QWidget*>(w.Button2), static_cast<QWidget*>(w.Button3),
        static_cast<QWidget*>(w.Button4), static_cast<QWidget*>(w.Button5), static_cast<QWidget*>(w.Button6),
        static_cast<QWidget*>(w.Muur), static_cast<QWidget*>(w.Muurdel), static_cast<QWidget*>(w.objectkeuze),
        static_cast<QWidget*>(w.stijgrichting), static_cast<QWidget*>(w.traptype),
        static_cast<QWidget*>(w.verhogen), static_cast<QWidget*>(w.verlagen), static_cast<QWidget*>(w.Wissen),
        static_cast<QWidget*>(w.requestText), static_cast<QWidget*>(w.legend)})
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

void ToolPanel::WissenClick() {
  grid_.runPanelHandler([](EditorRules& r) { r.WissenClick(); });
}

}  // namespace vex
