#pragma once
// The one Qt application of the test program, made on first use (widgets
// need a QApplication, so it is one even for tests of plain windows).

#include <QApplication>

namespace vex::testing {

inline QApplication& testApp() {
  static int argc = 1;
  static char name[] = "game_tests";
  static char* argv[] = {name, nullptr};
  if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return *existing;
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace vex::testing
