/*
 * Checks the launcher form TForm3 against recording fakes for its cursor, dialogs, music and
 * windows: the story screen's layout, where hidden controls already sit, and how clicks switch the
 * form between the story screen, the heads-up strip, the editor strip and the end screen. The
 * Launcher fixture builds the form over its collaborators, hands it the window recorder through
 * SetWindows and shows it, so each control's isVisible reflects its own state. Each test drives
 * the form, then reads back the shared LevelData and what the fakes recorded: calls, messages and
 * the settings of each file dialog. Tests that must set up a fake before the constructor runs
 * build their own form instead.
 */
#include <gtest/gtest.h>
#include <QApplication>

#include "Fakes.h"
#include "LevelFixtures.h"
#include "frontend/Console.h"

namespace vex {
namespace {

using testing::FakeDialogs;
using testing::RecordingMusic;
using testing::RecordingWindows;
using testing::TempFolder;

// A launcher with recording neighbours, shown off screen.
struct Launcher {
  // Members are built in declaration order, so level, cursor, dialogs, music and files all exist
  // before form takes them; windows is handed over afterwards through SetWindows rather than to
  // the constructor.
  Launcher() : form(level, cursor, dialogs, music, files) {
    form.SetWindows(windows);
    // A child's isVisible is false while its window is hidden, so visibleControls and every
    // visibility check depend on this call.
    form.show();
  }
  LevelData level;
  CountingCursor cursor;
  FakeDialogs dialogs;
  RecordingMusic music;
  DataFiles files;
  RecordingWindows windows;
  // Declared last, so it is destroyed first, before the objects it was given.
  TForm3 form;

  std::vector<QWidget*> story() const {
    return {form.Image2, form.Label1, form.Label2, form.Label3, form.Label4, form.Button7, form.Button8};
  }
  std::vector<QWidget*> headsUp() const { return {form.Image1, form.healthbalk, form.ammobalk, form.Score}; }
  // The editor strip's controls, ComboBox1 first; one test shows all but ComboBox1 to reach the
  // state after a size is chosen.
  std::vector<QWidget*> toolPanel() const {
    return {form.ComboBox1,     form.Button1,  form.Button6, form.Button2,    form.Button5,
            form.verhogen,      form.verlagen, form.Muur,    form.Muurdel,    form.Button3,
            form.stijgrichting, form.traptype, form.Button4, form.objectkeuze};
  }
  // Every control that shows, by object name, in creation order.
  std::vector<std::string> visibleControls() const {
    std::vector<std::string> names;
    // Only direct children are searched, so widgets nested inside another control are never
    // listed.
    for (QWidget* child : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (child->isVisible()) names.push_back(child->objectName().toStdString());
    return names;
  }
};

TEST(Launcher, storyScreenAsLaidOut) {
  Launcher l;
  EXPECT_EQ(l.form.windowTitle().toStdString(), "Vexhold defender");
  EXPECT_EQ(l.form.width(), kLauncherClientWidth);
  EXPECT_EQ(l.form.ClientHeight(), kLauncherClientHeight);
  EXPECT_EQ(l.form.palette().color(QPalette::Window), QColor(Qt::white));
  // Only the seven story controls show at start; the heads-up, tool, score and end-picture
  // controls exist but are not visible.
  EXPECT_EQ(l.visibleControls(), (std::vector<std::string>{"Image2", "Label1", "Label2", "Label3", "Label4",
                                                           "Button7", "Button8"}));
  EXPECT_EQ(l.form.Button7->text().toStdString(), "Level laden");
  EXPECT_EQ(l.form.Button8->text().toStdString(), "Zelf level maken");
  EXPECT_EQ(l.form.Button7->geometry(), QRect(448, 512, 113, 49));
  EXPECT_EQ(l.form.Button8->geometry(), QRect(448, 568, 113, 49));
  EXPECT_EQ(l.form.Image2->geometry(), QRect(248, 368, 505, 337));
  EXPECT_EQ(l.form.Label1->text().toStdString(), "The year is 2109, Location: Earth, Maastricht-aan-zee");
  EXPECT_EQ(l.form.Label3->pos(), QPoint(240, 280));
  EXPECT_TRUE(l.form.Label1->font().bold());
  EXPECT_EQ(l.form.Image2->pixmap().size(), QSize(500, 325));  // the stored story picture
  EXPECT_EQ(l.form.Image1->pixmap().size(), QSize(1024, 160));
  EXPECT_EQ(l.form.healthbalk->pixmap().toImage().pixelColor(0, 0), QColor(0, 255, 0));
}

// Hidden controls already carry their final geometry, so showing them later needs no move; the
// ammo bar starts at width 0, and Einde covers the whole 1009 by 760 area with no picture until
// LoadEndPicture.
TEST(Launcher, hiddenControlsWaitAtTheirPlaces) {
  Launcher l;
  EXPECT_EQ(l.form.Image1->geometry(), QRect(0, 0, 1009, 132));
  EXPECT_EQ(l.form.healthbalk->geometry(), QRect(248, 16, 233, 28));
  EXPECT_EQ(l.form.ammobalk->geometry(), QRect(480, 48, 0, 33));
  EXPECT_EQ(l.form.Score->geometry(), QRect(312, 96, 37, 16));
  EXPECT_EQ(l.form.Einde->geometry(), QRect(0, 0, 1009, 760));
  EXPECT_TRUE(l.form.Einde->pixmap().isNull());
  EXPECT_EQ(l.form.ComboBox1->geometry(), QRect(192, 32, 121, 21));
  EXPECT_EQ(l.form.ComboBox1->currentText().toStdString(), "Kies levelgrootte");
  EXPECT_EQ(l.form.ComboBox1->count(), 3);
  EXPECT_EQ(l.form.objectkeuze->itemText(5).toStdString(), "Deur verticaal");
  EXPECT_EQ(l.form.traptype->currentText().toStdString(), "kies type");
  EXPECT_EQ(l.form.Muurdel->text().toStdString(), "Muren verwijderen");
  EXPECT_EQ(l.form.Button1->geometry(), QRect(16, 8, 169, 41));
}

// Later controls are drawn above earlier ones; the score stays above the end picture.
TEST(Launcher, drawingOrderKeepsTheScoreAboveTheEndPicture) {
  // children() keeps siblings in stacking order and later siblings are painted over earlier ones,
  // so these comparisons check what is drawn on top; Score after Einde and Image2 puts the score
  // over both pictures.
  Launcher l;
  const auto children = l.form.children();
  auto place = [&](QWidget* w) { return children.indexOf(w); };
  EXPECT_LT(place(l.form.Image1), place(l.form.healthbalk));
  EXPECT_LT(place(l.form.healthbalk), place(l.form.ammobalk));
  EXPECT_LT(place(l.form.ammobalk), place(l.form.Einde));
  EXPECT_LT(place(l.form.Einde), place(l.form.Image2));
  EXPECT_LT(place(l.form.Image2), place(l.form.Score));
  EXPECT_LT(place(l.form.Score), place(l.form.Label1));
  EXPECT_LT(place(l.form.Image2), place(l.form.Button7));
}

// Building the form alone fills LevelData with start values, such as the box and start positions
// here, and starts the first music without any message.
TEST(Launcher, formCreateGivesStartValuesAndTheFirstMusic) {
  Launcher l;
  EXPECT_EQ(l.level.boxPos[3].x, 1500.0f);
  EXPECT_EQ(l.level.startPos.z, 150.0f);
  EXPECT_FALSE(l.level.hasZombie);
  EXPECT_EQ(l.music.calls,
            (std::vector<std::string>{"Close", "SetFileName geluid/kyrie.wma", "Open", "Play"}));
  EXPECT_TRUE(l.dialogs.messages.empty());
}

// Mended: a music file that cannot be opened is reported, and the start
// values are set all the same.
TEST(Launcher, missingFirstMusicIsReportedAndTheStartValuesStillCome) {
  // The fixture is not used because the music failure must be registered before the constructor,
  // which is where the first music starts.
  LevelData level;
  CountingCursor cursor;
  FakeDialogs dialogs;
  RecordingMusic music;
  music.failures["geluid/kyrie.wma"] = "file not found";
  DataFiles files;
  TForm3 form(level, cursor, dialogs, music, files);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_EQ(dialogs.messages[0], "Cannot play music \"geluid/kyrie.wma\": file not found");
  EXPECT_TRUE(music.played.empty());
  EXPECT_EQ(level.startPos.x, 150.0f);
  EXPECT_EQ(level.boxPos[0].z, 1500.0f);
}

// With no openAnswer set the fake dialog returns nothing, which counts as cancelling: the form
// shows " geen bestand geladen" with its leading space, keeps the story screen at launcher height,
// asks the window recorder for nothing and leaves the level equal to its copy.
TEST(Launcher, cancellingLevelLadenKeepsTheStoryWhole) {
  Launcher l;
  const LevelData before = l.level;
  l.form.Button7->click();
  ASSERT_EQ(l.dialogs.opened.size(), 1u);
  EXPECT_EQ(l.dialogs.opened[0].title, "Level Laden");
  EXPECT_EQ(l.dialogs.opened[0].filterName, "Level");
  EXPECT_EQ(l.dialogs.opened[0].filterPattern, "*.lvl");
  EXPECT_EQ(l.dialogs.opened[0].defaultSuffix, "lvl");
  // The open dialog starts in the process's working directory at the time of the click.
  EXPECT_EQ(l.dialogs.opened[0].initialDirectory, std::filesystem::current_path().string());
  EXPECT_EQ(l.dialogs.messages, std::vector<std::string>{" geen bestand geladen"});
  for (QWidget* w : l.story()) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(l.form.ClientHeight(), kLauncherClientHeight);
  EXPECT_TRUE(l.windows.calls.empty());
  EXPECT_EQ(l.level, before);
}

// Both dialogs still open in the working directory; the sample levels, found
// where the art is, are offered beside it when they are there.
TEST(Launcher, levelDialogsOfferTheSampleLevels) {
  // The loop runs the same checks once with the temporary folder as a data root and once with no
  // roots at all.
  TempFolder folder;
  std::filesystem::create_directories(folder / "levels");
  for (const bool withSamples : {true, false}) {
    LevelData level;
    CountingCursor cursor;
    FakeDialogs dialogs;
    RecordingMusic music;
    DataFiles files(withSamples ? std::vector<std::filesystem::path>{folder.path()}
                                : std::vector<std::filesystem::path>{});
    TForm3 form(level, cursor, dialogs, music, files);
    // No open or save answer is set, so both dialogs are cancelled and only their settings are
    // recorded; click() fires Button6 even though it is not shown.
    form.Button7->click();
    form.Button6->click();
    ASSERT_EQ(dialogs.opened.size(), 1u);
    ASSERT_EQ(dialogs.saved.size(), 1u);
    const std::vector<std::string> expected =
        withSamples ? std::vector<std::string>{(folder / "levels").lexically_normal().string()}
                    : std::vector<std::string>{};
    for (const FileDialogSettings& settings : {dialogs.opened[0], dialogs.saved[0]}) {
      EXPECT_EQ(settings.initialDirectory, std::filesystem::current_path().string()) << settings.title;
      EXPECT_EQ(settings.places, expected)
          << settings.title << (withSamples ? " with" : " without") << " samples";
    }
  }
}

// The sample level is written with writeLevelText and read back through the real open path, so the
// equality below also checks that writing and reading agree.
TEST(Launcher, loadedLevelTurnsTheLauncherIntoTheHeadsUpStripAndStartsTheGame) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  Launcher l;
  l.dialogs.openAnswer = (folder / "a.lvl").string();
  l.form.Button7->click();

  // The streamed front() runs only when the expectation fails, that is, when messages is not
  // empty.
  EXPECT_TRUE(l.dialogs.messages.empty()) << l.dialogs.messages.front();
  EXPECT_EQ(l.level, testing::sampleLevel());
  EXPECT_EQ(l.form.ClientHeight(), kStripHeight);
  EXPECT_EQ(l.visibleControls(), (std::vector<std::string>{"Image1", "healthbalk", "ammobalk", "Score"}));
  EXPECT_FALSE(l.form.Button5->isVisible());
  EXPECT_EQ(l.music.played, (std::vector<std::string>{"geluid/kyrie.wma", "geluid/tennis.mp3"}));
  // The game window is shown before the game starts.
  EXPECT_EQ(l.windows.calls, (std::vector<std::string>{"ShowGameWindow", "startspel"}));
}

TEST(Launcher, failedLoadShowsTheErrorAndChangesNothing) {
  TempFolder folder;
  testing::writeFile(folder / "bad.lvl", testing::brokenLevelText());
  Launcher l;
  const LevelData before = l.level;
  l.dialogs.openAnswer = (folder / "bad.lvl").string();
  l.form.Button7->click();

  EXPECT_EQ(l.dialogs.messages, std::vector<std::string>{"Invalid numeric input"});
  EXPECT_EQ(l.level, before);
  for (QWidget* w : l.story()) EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
  for (QWidget* w : l.headsUp()) EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
  EXPECT_EQ(l.form.ClientHeight(), kLauncherClientHeight);
  EXPECT_TRUE(l.windows.calls.empty());
  EXPECT_EQ(l.music.played, std::vector<std::string>{"geluid/kyrie.wma"});
}

// The fake dialog returns the path whether or not the file exists, so "File not found" comes from
// reading the level, not from the dialog.
TEST(Launcher, missingFileIsReportedByTheLevelReader) {
  TempFolder folder;
  Launcher l;
  l.dialogs.openAnswer = (folder / "none.lvl").string();
  l.form.Button7->click();
  EXPECT_EQ(l.dialogs.messages, std::vector<std::string>{"File not found"});
  EXPECT_TRUE(l.windows.calls.empty());
}

// Mended: missing game music is reported, and the game starts anyway.
TEST(Launcher, missingGameMusicStillStartsTheGame) {
  TempFolder folder;
  testing::writeFile(folder / "a.lvl", writeLevelText(testing::sampleLevel()));
  Launcher l;
  l.music.failures["geluid/tennis.mp3"] = "Invalid data found when processing input";
  l.dialogs.openAnswer = (folder / "a.lvl").string();
  l.form.Button7->click();
  EXPECT_EQ(l.dialogs.messages,
            std::vector<std::string>{"Cannot play music \"geluid/tennis.mp3\": Invalid data "
                                     "found when processing input"});
  // The failed game track only adds a message; the game window is still shown and the game
  // started.
  EXPECT_EQ(l.windows.calls, (std::vector<std::string>{"ShowGameWindow", "startspel"}));
  EXPECT_EQ(l.form.ClientHeight(), kStripHeight);
}

TEST(Launcher, zelfLevelMakenGivesTheStripWithOnlyTheSizeChoice) {
  Launcher l;
  l.form.Button8->click();
  EXPECT_EQ(l.windows.calls, std::vector<std::string>{"ShowEditorGrid"});
  EXPECT_EQ(l.form.ClientHeight(), kStripHeight);
  EXPECT_EQ(l.visibleControls(), std::vector<std::string>{"ComboBox1"});
}

// Before Button1, the test sets up the state the editor strip would reach: grid shown, cursor
// shown once, a size typed, the size box hidden and the other tool controls shown.
TEST(Launcher, startLevelSetsTheSizeHidesThePanelAndStartsTheGame) {
  Launcher l;
  l.form.Button8->click();
  l.cursor.ShowCursor(true);  // as the grid window does when it appears
  l.form.ComboBox1->setEditText("Heel groot");
  l.form.ComboBox1->hide();
  for (QWidget* w : l.toolPanel())
    if (w != l.form.ComboBox1) w->show();
  // Cleared so the expectation below sees only the calls made by Button1.
  l.windows.calls.clear();

  l.form.Button1->click();
  // "Heel groot" gives 1000; elsewhere "Groot" gives 500 and "Klein" 250.
  EXPECT_EQ(l.level.levelSize, 1000.0f);
  EXPECT_EQ(l.visibleControls(), (std::vector<std::string>{"Image1", "healthbalk", "ammobalk", "Score"}));
  EXPECT_EQ(l.cursor.count(), 0);  // one hide, balancing the grid's show
  EXPECT_EQ(l.music.played.back(), "geluid/tennis.mp3");
  EXPECT_EQ(l.windows.calls, (std::vector<std::string>{"HideEditorGrid", "ShowGameWindow", "startspel"}));
  EXPECT_EQ(l.form.ClientHeight(), kStripHeight);
}

// Button1Click is called directly, without the editor steps; the lower-case "klein" differs from
// the "Klein" of the save test, and the 250 set just before stays.
TEST(Launcher, startLevelWithATypedSizeKeepsTheLevelSize) {
  Launcher l;
  l.level.levelSize = 250;
  l.form.ComboBox1->setEditText("klein");
  l.form.Button1Click();
  EXPECT_EQ(l.level.levelSize, 250.0f);
}

// The size in the box is applied before the save dialog opens, so cancelling still leaves
// levelSize at 500 for "Groot", and the form says "Save file was cancelled".
TEST(Launcher, cancelledSaveSaysSoAndWritesNothing) {
  Launcher l;
  l.form.ComboBox1->setEditText("Groot");
  l.form.Button6->show();
  l.form.Button6->click();
  ASSERT_EQ(l.dialogs.saved.size(), 1u);
  EXPECT_EQ(l.dialogs.saved[0].title, "Level Opslaan");
  EXPECT_EQ(l.dialogs.messages, std::vector<std::string>{"Save file was cancelled"});
  EXPECT_EQ(l.level.levelSize, 500.0f);  // the size is taken before the dialog
}

TEST(Launcher, saveWritesTheLevelWithTheChosenSize) {
  TempFolder folder;
  Launcher l;
  l.form.ComboBox1->setEditText("Klein");
  l.dialogs.saveAnswer = (folder / "mine.lvl").string();
  l.form.Button6Click();
  EXPECT_TRUE(l.dialogs.messages.empty());
  const std::string text = testing::readFile(folder / "mine.lvl");
  // The file opens with the level size 250 as " 2.50000000000000E+0002" and a CRLF: 1 + 22 + 2 =
  // 25 characters.
  EXPECT_EQ(text.substr(0, 25), " 2.50000000000000E+0002\r\n");
  // The whole file equals writeLevelText of the level, so saving and the level writer give the
  // same text.
  EXPECT_EQ(text, writeLevelText(l.level));
}

TEST(Launcher, failedSaveShowsTheError) {
  TempFolder folder;
  Launcher l;
  l.dialogs.saveAnswer = (folder / "no such folder" / "mine.lvl").string();
  l.form.Button6Click();
  ASSERT_EQ(l.dialogs.messages.size(), 1u);
  // Only that some message appears is checked, not its text; the save also leaves the missing
  // folder uncreated.
  EXPECT_FALSE(l.dialogs.messages[0].empty());
  EXPECT_FALSE(std::filesystem::exists(folder / "no such folder"));
}

// The setters change only the width: the bars keep their x, y and height, and the score label
// widens to fit its text.
TEST(Launcher, headsUpBarsAndScoreFollowTheGame) {
  Launcher l;
  l.form.SetHealthBarWidth(120);
  l.form.SetAmmoBarWidth(77);
  l.form.SetScoreText("12345");
  EXPECT_EQ(l.form.healthbalk->geometry(), QRect(248, 16, 120, 28));
  EXPECT_EQ(l.form.ammobalk->geometry(), QRect(480, 48, 77, 33));
  EXPECT_EQ(l.form.Score->text().toStdString(), "12345");
  EXPECT_GE(l.form.Score->width(), l.form.Score->fontMetrics().horizontalAdvance("12345"));
  l.form.SetHealthBarWidth(-3);  // health below zero at the losing frame
  // A width of -3 ends as 0, not negative.
  EXPECT_EQ(l.form.healthbalk->width(), 0);
}

// After SetScoreRed and ShowEndScreen the score has a 30-point font, height 35 and x 390 while
// keeping y 96, its Window colour, the background, is pure red, and the form takes the end-screen
// height with Einde shown.
TEST(Launcher, endScreenLayout) {
  Launcher l;
  l.form.SetScoreText("900");
  l.form.SetScoreRed();
  l.form.ShowEndScreen();
  EXPECT_EQ(l.form.Score->height(), 35);
  EXPECT_EQ(l.form.Score->font().pointSize(), 30);
  EXPECT_EQ(l.form.Score->x(), 390);
  EXPECT_EQ(l.form.Score->y(), 96);
  EXPECT_EQ(l.form.Score->palette().color(QPalette::Window), QColor(255, 0, 0));
  EXPECT_EQ(l.form.ClientHeight(), kEndScreenHeight);
  EXPECT_TRUE(l.form.Einde->isVisible());
}

// The end screen as drawn: the red score over the end picture.
TEST(Launcher, endScreenDrawsTheScoreOverTheEndPicture) {
  // Built by hand because DataFiles must point at the temporary folder before the form exists; a
  // plain dark blue 320 by 240 JPEG is saved as textures/game-over.jpg.
  TempFolder folder;
  std::filesystem::create_directories(folder / "textures");
  QImage picture(320, 240, QImage::Format_RGB32);
  picture.fill(QColor(0, 0, 160));
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "textures/game-over.jpg").string()), "JPG"));
  LevelData level;
  CountingCursor cursor;
  FakeDialogs dialogs;
  RecordingMusic music;
  DataFiles files({folder.path()});
  TForm3 form(level, cursor, dialogs, music, files);
  form.Button7->hide();
  form.Button8->hide();
  form.Image2->hide();
  // The story controls are hidden by hand so only the end picture and the score are drawn.
  for (QLabel* line : {form.Label1, form.Label2, form.Label3, form.Label4}) line->hide();
  form.Score->show();
  form.SetScoreText("4321");
  form.LoadEndPicture("textures/game-over.jpg");
  form.SetScoreRed();
  form.ShowEndScreen();
  form.show();
  const QImage shot = form.grab().toImage();
  if (qEnvironmentVariableIsSet("VEXHOLD_SAVE_SHOTS")) shot.save("/tmp/vexhold-end-screen.png");
  EXPECT_EQ(shot.height(), kEndScreenHeight);
  // JPEG is lossy, so the colour is checked loosely: low red, high blue; (100, 500) lies inside
  // Einde's 1009 by 760 area and away from the score at y 96.
  const QColor under = shot.pixelColor(100, 500);  // the end picture, stretched
  EXPECT_LT(under.red(), 40);
  EXPECT_GT(under.blue(), 120);
  // The pixel two columns in from the score's right edge and one row below its top must be exact
  // red, which holds only if the score is painted over the stretched end picture.
  const QColor score = shot.pixelColor(form.Score->x() + form.Score->width() - 2, form.Score->y() + 1);
  EXPECT_EQ(score, QColor(255, 0, 0));
}

TEST(Launcher, endPictureComesFromTheArtFolders) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "textures");
  QImage picture(64, 48, QImage::Format_RGB32);
  picture.fill(Qt::darkRed);
  ASSERT_TRUE(picture.save(QString::fromStdString((folder / "textures/win.jpg").string()), "JPG"));
  LevelData level;
  CountingCursor cursor;
  FakeDialogs dialogs;
  RecordingMusic music;
  DataFiles files({folder.path()});
  TForm3 form(level, cursor, dialogs, music, files);
  // A backslash path resolves like a forward-slash one under the data root.
  form.LoadEndPicture("textures\\win.jpg");
  EXPECT_EQ(form.Einde->pixmap().size(), QSize(64, 48));
  form.LoadEndPicture("textures/game-over.jpg");  // missing: reported, nothing shown, no crash
  // A failed load also clears the picture loaded before.
  EXPECT_TRUE(form.Einde->pixmap().isNull());
}

// Closing the launcher asks the window recorder to close the editor grid and emits closed.
TEST(Launcher, closingTheLauncherClosesTheEditorGrid) {
  Launcher l;
  bool closedSignal = false;
  QObject::connect(&l.form, &TForm3::closed, [&] { closedSignal = true; });
  l.form.close();
  EXPECT_EQ(l.windows.calls, std::vector<std::string>{"CloseEditorGrid"});
  EXPECT_TRUE(closedSignal);
}

TEST(Launcher, toolPanelTableNamesTheLaunchersControls) {
  Launcher l;
  const ToolPanelWidgets panel = l.form.toolPanel();
  EXPECT_EQ(panel.ComboBox1, l.form.ComboBox1);
  EXPECT_EQ(panel.Button5, l.form.Button5);
  EXPECT_EQ(panel.Muurdel, l.form.Muurdel);
  EXPECT_EQ(panel.objectkeuze, l.form.objectkeuze);
  EXPECT_EQ(panel.traptype, l.form.traptype);
}

}  // namespace
}  // namespace vex
