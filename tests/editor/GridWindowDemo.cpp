// The grid window and the tool panel on a plain strip of launcher controls,
// for looking at the editor and driving it with real mouse clicks when the
// whole program is not wanted. Run it from a folder that holds menu/.
#include <filesystem>

#include <QApplication>
#include <QHBoxLayout>

#include "LauncherStandIn.h"
#include "editor/ToolPanel.h"
#include "editor/hoofdmenu.h"
#include "platform/QtCursorControl.h"
#include "platform/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vex::test::LauncherStandIn launcher;
  QWidget& strip = *launcher.window;
  strip.setWindowTitle("Vexhold defender");
  auto* row = new QHBoxLayout(&strip);
  for (QWidget* w : strip.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) row->addWidget(w);
  strip.move(3, 2);
  strip.resize(1009, 158);
  launcher.ComboBox1->show();

  const vex::DataFiles files = vex::DataFiles::forProgram(argv[0]);
  vex::LevelData level;
  vex::resetToStartValues(level);
  vex::QtCursorControl cursor;
  vex::QtDialogs dialogs(&strip);
  vex::Tform2 grid(level, launcher.widgets(), cursor, dialogs, files);
  vex::ToolPanel panel(launcher.widgets(), grid);
  strip.show();
  grid.show();
  return app.exec();
}
