#pragma once
// One whole editing session on a "Groot" level, played through the tool
// panel's controls and mouse events on the grid's cell pictures: walls,
// floors, start, finish, a stair, a door with its trigger and a zombie spawn.
// The level it makes is tests/data/editor/session.lvl.

#include <string>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "LauncherStandIn.h"
#include "editor/widgets/ToolPanelWidgets.h"
#include "editor/widgets/hoofdmenu.h"

namespace vex::test {

inline std::string goldenSessionFile() {
  return std::string(VEXHOLD_TEST_DATA) + "/editor/session.lvl";
}

class EditingSession {
 public:
  EditingSession(const ToolPanelWidgets& panel, Tform2& grid) : panel_(panel), grid_(grid) {}

  void run() {
    chooseSize();
    paintWalls();
    paintFloors();
    placeStartAndFinish();
    placeStair();
    placeDoorAndTrigger();
    placeZombie();
  }

  // The pointer moved into the cell at (x, y) and clicked there.
  void clickCell(int cellNumber, int x = 30, int y = 30) {
    QLabel* cell = grid_.cellPicture(cellNumber);
    sendMouseMove(cell, {x, y});
    sendClick(cell, {x, y});
  }

 private:
  void chooseSize() {
    panel_.ComboBox1->setCurrentIndex(panel_.ComboBox1->findText("Groot"));
    grid_.FormActivate();  // the user comes back to the grid window
  }
  void paintWalls() {
    panel_.Muur->click();
    clickCell(150, 5, 30);  // left band: L
    clickCell(23, 30, 5);   // top band: T
    clickCell(23, 5, 30);   // left band: L + T
    clickCell(23, 30, 30);  // interior: L + T + /
    clickCell(24, 30, 30);  // \ .
    clickCell(45, 5, 30);   // L
    clickCell(45, 10, 10);  // the corner: nothing
  }
  void paintFloors() {
    panel_.verhogen->click();
    clickCell(66);
    clickCell(66);            // orange
    clickCell(67);            // yellow
    panel_.Muurdel->click();  // together with "Verhogen"
    clickCell(24, 30, 30);    // the diagonal goes, then the floor goes up
    panel_.verlagen->click();
    clickCell(66);  // back to yellow
  }
  void placeStartAndFinish() {
    panel_.Button2->click();
    clickCell(1);
    panel_.Button5->click();
    clickCell(190);
  }
  void placeStair() {
    panel_.stijgrichting->setCurrentText("Rechts");
    panel_.traptype->setCurrentText("Wit -> Geel");
    panel_.Button3->click();
    clickCell(65);
  }
  void placeDoorAndTrigger() {
    panel_.objectkeuze->setCurrentText("Deur verticaal");
    panel_.Button4->click();
    clickCell(44);
    clickCell(85);
  }
  void placeZombie() {
    panel_.objectkeuze->setCurrentText("Zombie Startpunt");
    panel_.Button4->click();
    clickCell(150);
  }

  ToolPanelWidgets panel_;
  Tform2& grid_;
};

}  // namespace vex::test
