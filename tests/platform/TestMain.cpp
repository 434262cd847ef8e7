// Widgets, the cursor and the audio devices need an application object.

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
  // The build lists the tests by running this program, with no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
