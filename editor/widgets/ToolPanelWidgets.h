#pragma once
// The editor's tool panel lives on the launcher window; the launcher hands
// its controls to the editor through this table.

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace vex {

struct ToolPanelWidgets {
  QComboBox* ComboBox1 = nullptr;  // level size
  QPushButton* Button1 = nullptr;  // "Start level"
  QPushButton* Button2 = nullptr;  // "Startplaats"
  QPushButton* Button3 = nullptr;  // "Trap plaatsen"
  QPushButton* Button4 = nullptr;  // "object plaatsen"
  QPushButton* Button5 = nullptr;  // "Finish"
  QPushButton* Button6 = nullptr;  // "Level opslaan"
  QCheckBox* Muur = nullptr;       // "Muren plaatsen"
  QCheckBox* Muurdel = nullptr;    // "Muren verwijderen"
  QCheckBox* verhogen = nullptr;   // "Verhogen"
  QCheckBox* verlagen = nullptr;   // "Verlagen"
  QComboBox* stijgrichting = nullptr;
  QComboBox* traptype = nullptr;
  QComboBox* objectkeuze = nullptr;
  QCheckBox* Wissen = nullptr;    // "Wissen"
  QLabel* requestText = nullptr;  // what the next click on the grid does
  QLabel* legend = nullptr;       // floor colours and stair kinds
};

}  // namespace vex
