// Widgets, the cursor and the audio devices need an application object. Test
// discovery runs this without the test environment, so the off-screen
// platform is the default here too.

#include <gtest/gtest.h>
#include <unistd.h>
#include <QApplication>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The editor keeps recovery copies in the user's data folder: the tests
  // keep theirs in a folder of their own.
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("vexhold-fe-data-" + std::to_string(::getpid()));
  qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data.string()));
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  const int result = RUN_ALL_TESTS();
  std::error_code ec;
  std::filesystem::remove_all(data, ec);
  return result;
}
