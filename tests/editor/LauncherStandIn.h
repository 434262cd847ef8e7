/*
 * Builds hidden copies of the launcher's size, stair-direction, stair-type and object combo boxes,
 * its six buttons and its four check boxes under one parent window, and widgets() hands them out
 * together for the grid window and the tool panel. Each combo box starts editable, with no item
 * selected and its prompt as its text. sendMouseMove and sendClick deliver mouse events straight
 * to a widget through QApplication::sendEvent, so the events arrive at once and need no running
 * event loop.
 */
#pragma once
// The launcher's editor controls, made here as the launcher makes them, for
// driving the grid window and the tool panel without the launcher.

#include <memory>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidget>

#include "editor/widgets/ToolPanelWidgets.h"

namespace vex::test {

struct LauncherStandIn {
  // Needs the application object (the test program's main makes it).
  LauncherStandIn() {
    window = std::make_unique<QWidget>();
    ComboBox1 = combo("ComboBox1", "Kies levelgrootte", {"Klein", "Groot", "Heel groot"});
    stijgrichting = combo("stijgrichting", "stijgrichting", {"Boven", "Onder", "Links", "Rechts"});
    traptype = combo(
        "traptype", "kies type",
        {"Wit -> Geel", "Geel -> Oranje", "Oranje -> Rood", "Wit -> Oranje", "Geel -> Rood", "Wit -> Rood"});
    objectkeuze = combo("objectkeuze", "kies object",
                        {"Zombie Startpunt", "Grote Kip Startpunt", "Slang Startpunt", "Doos",
                         "Deur horizontaal", "Deur verticaal"});
    Button1 = button("Start level");
    Button2 = button("Startplaats");
    Button3 = button("Trap plaatsen");
    Button4 = button("object plaatsen");
    Button5 = button("Finish");
    Button6 = button("Level opslaan");
    Muur = box("Muren plaatsen");
    Muurdel = box("Muren verwijderen");
    verhogen = box("Verhogen");
    verlagen = box("Verlagen");
  }

  // Brace initialisation follows the member order of ToolPanelWidgets, so any reordering there
  // needs the same change here.
  ToolPanelWidgets widgets() const {
    return {ComboBox1, Button1, Button2,  Button3,  Button4,       Button5,  Button6,
            Muur,      Muurdel, verhogen, verlagen, stijgrichting, traptype, objectkeuze};
  }

  // The combo box is editable so it can show a prompt that is none of its items. Index -1 clears
  // the selection before the prompt is set, so currentText() returns the prompt until an item is
  // picked, and typed text need not match any item.
  QComboBox* combo(const char* name, const char* prompt, const QStringList& items) {
    auto* c = new QComboBox(window.get());
    c->setObjectName(name);
    c->setEditable(true);
    c->addItems(items);
    c->setCurrentIndex(-1);
    c->setEditText(prompt);
    c->hide();
    return c;
  }
  QPushButton* button(const char* caption) {
    auto* b = new QPushButton(caption, window.get());
    b->hide();
    return b;
  }
  QCheckBox* box(const char* caption) {
    auto* b = new QCheckBox(caption, window.get());
    b->hide();
    return b;
  }

  std::unique_ptr<QWidget> window;
  QComboBox *ComboBox1, *stijgrichting, *traptype, *objectkeuze;
  QPushButton *Button1, *Button2, *Button3, *Button4, *Button5, *Button6;
  QCheckBox *Muur, *Muurdel, *verhogen, *verlagen;
};

// The pointer over a widget and a left click there, as the window system sends them.
inline void sendMouseMove(QWidget* w, QPoint at) {
  // No button is pressed or held, so the receiver sees pure pointer movement; the global position
  // comes from mapToGlobal.
  QMouseEvent move(QEvent::MouseMove, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

// A left press, then a release at the same point; the release carries Qt::NoButton as the buttons
// still held, because none is down after it.
inline void sendClick(QWidget* w, QPoint at) {
  const QPointF global = w->mapToGlobal(QPointF(at));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

}  // namespace vex::test
