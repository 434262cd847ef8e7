// A whole editing session on the real launcher: "Zelf level maken", the
// session through the launcher's own controls, "Level opslaan" into a file
// that must match the golden level, and "Start level" handing the level on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "EditingSession.h"
#include "EditorFakes.h"
#include "LauncherStandIn.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"
#include "frontend/Console.h"
#include "frontend/LauncherWindows.h"
#include "level/LevelFileIo.h"
#include "platform/MusicPlayer.h"

namespace vex {
namespace {

namespace fs = std::filesystem;

// A music player whose calls do nothing, so the launcher can be built and shown without sound;
// Open returns std::nullopt on every call.
class SilentMusic : public MusicPlayer {
 public:
  void Close() override {}
  void SetFileName(const std::string&) override {}
  std::optional<std::string> Open() override { return std::nullopt; }
  void Play() override {}
};

// The game and grid windows as the launcher sees them; records the calls and
// what the level held when the game was started.
class WindowsRecorder : public LauncherWindows {
 public:
  // The grid window is held as a reference to the test's pointer because the recorder must exist
  // before the launcher, and the launcher before the grid. ShowEditorGrid and HideEditorGrid
  // dereference it, so the pointer must be set before the launcher calls either of them.
  WindowsRecorder(Tform2*& grid, const LevelData& level) : grid_(grid), level_(level) {}
  void ShowGameWindow() override { calls.push_back("ShowGameWindow"); }
  void startspel() override {
    calls.push_back("startspel");
    // Copies the level at the moment the game starts, so the test can compare what the game
    // received with the saved file read back.
    levelAtStart = level_;
  }
  void ShowEditorGrid() override {
    calls.push_back("ShowEditorGrid");
    grid_->show();
  }
  void HideEditorGrid() override {
    calls.push_back("HideEditorGrid");
    grid_->hide();
  }
  // Only recorded; the expected call list below holds no CloseEditorGrid, so this session never
  // reaches it.
  void CloseEditorGrid() override { calls.push_back("CloseEditorGrid"); }

  std::vector<std::string> calls;
  LevelData levelAtStart;

 private:
  Tform2*& grid_;
  const LevelData& level_;
};

// Reads the whole file in binary mode so the comparison sees the bytes as stored, with no line-end
// translation.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LauncherSession, editSaveAndStartTheLevel) {
  LevelData level;
  CountingCursor cursor;
  test::RecordingDialogs dialogs;
  SilentMusic music;
  const DataFiles files;
  // Null until the assignment below; the grid needs the launcher's tool panel, so it can only be
  // made after the launcher.
  Tform2* gridWindow = nullptr;
  WindowsRecorder windows(gridWindow, level);
  TForm3 launcher(level, cursor, dialogs, music, files);
  Tform2 grid(level, launcher.toolPanel(), cursor, dialogs, files);
  gridWindow = &grid;
  ToolPanel panel(launcher.toolPanel(), grid);
  // The recorder must be in place before any press, since the presses below report through it.
  launcher.SetWindows(windows);
  launcher.show();

  launcher.Button8->click();  // "Zelf level maken"
  EXPECT_FALSE(grid.isHidden());
  EXPECT_FALSE(launcher.ComboBox1->isHidden());
  test::EditingSession session(launcher.toolPanel(), grid);
  session.run();
  EXPECT_FALSE(launcher.ComboBox1->isHidden());  // the size can still be changed
  EXPECT_FALSE(launcher.Button6->isHidden());

  const fs::path saved = fs::temp_directory_path() / "editor-session.lvl";
  // The recording dialogs answer the save dialog with this path, so it has to be set before the
  // press.
  dialogs.answer = saved.string();
  launcher.Button6->click();  // "Level opslaan"
  ASSERT_EQ(dialogs.saveSettings.size(), 1u);
  EXPECT_EQ(dialogs.saveSettings[0].title, "Level Opslaan");
  EXPECT_EQ(readFile(saved), readFile(test::goldenSessionFile()));
  // The session places one door, so the trigger reminder appears exactly once.
  EXPECT_EQ(std::count(dialogs.messages.begin(), dialogs.messages.end(),
                       "na het plaatsen van een deur, de vloertrigger plaatsen"),
            1);

  launcher.Button1->click();  // "Start level"
  EXPECT_TRUE(grid.isHidden());
  // ShowEditorGrid comes from "Zelf level maken"; the other three come from "Start level", which
  // hides the grid before the game window opens and the game starts.
  EXPECT_EQ(windows.calls,
            (std::vector<std::string>{"ShowEditorGrid", "HideEditorGrid", "ShowGameWindow", "startspel"}));
  LevelData fromFile;
  // A std::nullopt result is required as the sign that the saved file loaded; the level the game
  // received must then equal it, and 500 is the levelSize that "Groot" sets.
  ASSERT_EQ(loadLevelFile(saved, fromFile), std::nullopt);
  EXPECT_EQ(windows.levelAtStart, fromFile);
  EXPECT_EQ(windows.levelAtStart.levelSize, 500);
  fs::remove(saved);
}

}  // namespace
}  // namespace vex

namespace vex {
namespace {

// At the launcher's own font no caption of the strip is cut off.
TEST(LauncherStrip, noCaptionIsClippedAndTheNewControlsComeWithTheSize) {
  LevelData level;
  CountingCursor cursor;
  test::RecordingDialogs dialogs;
  SilentMusic music;
  const DataFiles files;
  TForm3 launcher(level, cursor, dialogs, music, files);
  Tform2 grid(level, launcher.toolPanel(), cursor, dialogs, files);
  ToolPanel panel(launcher.toolPanel(), grid);
  // Each listed control must be at least as wide as its size hint, the width its caption needs; a
  // failure names the control.
  for (QWidget* control :
       std::initializer_list<QWidget*>{launcher.Button1, launcher.Button2, launcher.Button3, launcher.Button4,
                                       launcher.Button5, launcher.Button6, launcher.Muur, launcher.Muurdel,
                                       launcher.verhogen, launcher.verlagen, launcher.Wissen})
    EXPECT_GE(control->width(), control->sizeHint().width()) << control->objectName().toStdString();
  EXPECT_EQ(launcher.Muurdel->text().toStdString(), "Muren verwijderen");
  EXPECT_TRUE(launcher.legend->text().contains("oranje"));
  // Wissen stays hidden until a size is chosen in ComboBox1; index 0 picks the first size, which
  // brings Wissen, the legend and the request text into view.
  EXPECT_TRUE(launcher.Wissen->isHidden());
  launcher.ComboBox1->setCurrentIndex(0);
  EXPECT_FALSE(launcher.Wissen->isHidden());
  EXPECT_FALSE(launcher.legend->isHidden());
  EXPECT_FALSE(launcher.requestText->isHidden());
  // With a vertical door chosen, pressing "object plaatsen" puts the first-click instruction and
  // an Esc hint into the request text.
  launcher.objectkeuze->setCurrentText("Deur verticaal");
  launcher.Button4->click();
  EXPECT_TRUE(launcher.requestText->text().startsWith("Klik: deur 1 plaatsen"));
  EXPECT_TRUE(launcher.requestText->text().contains("Esc"));
}

}  // namespace
}  // namespace vex
