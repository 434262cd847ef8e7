// The grid window and the tool panel on a plain strip of launcher controls,
// for looking at the editor and driving it with real mouse clicks when the
// whole program is not wanted. Run it from a folder that holds menu/.
// "Level opslaan" writes the level to the file named on the command line.
#include <cstdio>
#include <filesystem>

#include <QApplication>

#include "LauncherStandIn.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"
#include "level/LevelFileIo.h"
#include "level/LevelSizes.h"
#include "platform/qt/QtCursorControl.h"
#include "platform/qt/QtDialogs.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  vex::test::LauncherStandIn launcher;
  QWidget& strip = *launcher.window;
  strip.setWindowTitle("Vexhold defender");
  // The launcher's places for its editor controls, so the same clicks work here.
  launcher.ComboBox1->setGeometry(192, 32, 121, 21);
  launcher.Button1->setGeometry(16, 8, 169, 41);
  launcher.Button6->setGeometry(24, 64, 161, 41);
  launcher.Button2->setGeometry(312, 16, 81, 33);
  launcher.Button5->setGeometry(432, 24, 81, 33);
  launcher.verhogen->setGeometry(192, 56, 129, 25);
  launcher.verlagen->setGeometry(192, 88, 145, 25);
  launcher.Muur->setGeometry(344, 64, 105, 25);
  launcher.Muurdel->setGeometry(344, 88, 113, 25);
  launcher.Button3->setGeometry(536, 16, 113, 33);
  launcher.stijgrichting->setGeometry(672, 24, 97, 21);
  launcher.traptype->setGeometry(784, 24, 105, 21);
  launcher.Button4->setGeometry(536, 64, 113, 33);
  launcher.objectkeuze->setGeometry(672, 72, 145, 21);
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
  const std::string saveTo = argc > 1 ? argv[1] : "";
  QObject::connect(launcher.Button6, &QPushButton::clicked, [&] {
    vex::applySizeText(level, launcher.ComboBox1->currentText().toStdString());
    if (const auto error = vex::saveLevelFile(saveTo, level)) std::fprintf(stderr, "%s\n", error->c_str());
  });
  strip.show();
  grid.show();
  return app.exec();
}
