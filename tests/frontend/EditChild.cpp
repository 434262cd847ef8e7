// A designer who makes one change and is then killed: the program's editor
// on LEVEL with its recovery copies in FOLDER, one wall painted by the
// editor's own tools, then the message loop until the test kills it.
//
// usage: frontend_edit_child LEVEL FOLDER

#include <iostream>

#include <QApplication>
#include <QTimer>

#include "Fakes.h"
#include "frontend/App.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: frontend_edit_child LEVEL FOLDER\n";
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  vex::testing::FakeDialogs dialogs;
  vex::testing::RecordingMusic music;
  vex::App app("vexhold", &dialogs, &music, std::filesystem::path(argv[2]));
  app.startEditing(std::string(argv[1]));
  QTimer::singleShot(0, &app, [&app] {
    const int before = app.level().grid[2];
    app.launcher().verhogen->click();  // "Verhogen": the cell's floor goes up
    app.editorGrid().cellClicked(3);
    std::cout << "cell 3: " << before << " -> " << app.level().grid[2] << std::endl;
  });
  return QApplication::exec();
}
