// The grid window and the tool panel through their widgets (offscreen).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include "EditorFakes.h"
#include "LauncherStandIn.h"
#include "editor/SizeChoice.h"
#include "editor/widgets/ToolPanel.h"
#include "editor/widgets/hoofdmenu.h"

namespace vex {
namespace {

namespace fs = std::filesystem;
using test::LauncherStandIn;
using test::RecordingDialogs;

// A folder with a few editor pictures in plain colours.
class PictureFolder {
 public:
  // The folder name carries the process id, so test processes running at once each get their own
  // tree; the destructor removes it with everything added.
  PictureFolder() : root_(fs::temp_directory_path() / ("vexhold-editor-" + std::to_string(::getpid()))) {
    fs::create_directories(root_);
  }
  ~PictureFolder() { fs::remove_all(root_); }
  // Writes a 100 x 100 BMP of one colour under the game-relative path, creating its folders; a
  // failed save stops the test at once.
  void add(const std::string& gamePath, QColor colour) {
    const fs::path file = root_ / gamePath;
    fs::create_directories(file.parent_path());
    QImage image(100, 100, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
  }
  // Writes the bytes as they are, for a file that exists but need not decode as a picture.
  void addBytes(const std::string& gamePath, const std::string& bytes) {
    const fs::path file = root_ / gamePath;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // The editor looks up its pictures in this folder, so a picture not added here is reported
  // missing, as the missing-picture test expects.
  DataFiles files() const { return DataFiles({root_}); }

 private:
  fs::path root_;
};

struct GridWindow : ::testing::Test {
  // files is built from folder, which works because folder is declared, and so constructed, before
  // it; form and panel likewise follow everything they take by reference.
  GridWindow() : files(folder.files()) {}
  QLabel* marker(const char* name) { return form->findChild<QLabel*>(name); }
  // Reads the middle pixel of the picture the label holds, where a picture written by add shows
  // its single colour.
  QRgb centrePixel(QLabel* label) {
    return label->pixmap().toImage().pixel(label->pixmap().width() / 2, label->pixmap().height() / 2);
  }

  LauncherStandIn launcher;
  PictureFolder folder;
  DataFiles files;
  // As the launcher hands it over: boxes parked, start at (150, 150).
  LevelData level = [] {
    LevelData fresh;
    resetToStartValues(fresh);
    return fresh;
  }();
  CountingCursor cursor;
  RecordingDialogs dialogs;
  std::unique_ptr<Tform2> form = std::make_unique<Tform2>(level, launcher.widgets(), cursor, dialogs, files);
  ToolPanel panel{launcher.widgets(), *form};
};

TEST_F(GridWindow, captionPlaceAndSize) {
  EXPECT_EQ(form->windowTitle(), "Menu");
  EXPECT_EQ(form->pos(), QPoint(50, 175));
  EXPECT_EQ(form->size(), QSize(960, 556));
  EXPECT_TRUE(form->isHidden());
}

TEST_F(GridWindow, fourHundredCellPicturesRowByRow) {
  for (int n = 1; n <= 400; ++n) {
    QLabel* cell = form->findChild<QLabel*>(QString("Image%1").arg(n));
    ASSERT_NE(cell, nullptr) << n;
    EXPECT_EQ(cell, form->cellPicture(n));
    // Cells run row by row, 20 to a row, 50 pixels square: cell 22 gives row 1, column 1 and so
    // QRect(50, 50, 50, 50).
    const int r = (n - 1) / 20, c = (n - 1) % 20;
    EXPECT_EQ(cell->geometry(), QRect(50 * c, 50 * r, 50, 50)) << n;
    EXPECT_FALSE(cell->isHidden());
    EXPECT_FALSE(cell->pixmap().isNull());
  }
}

TEST_F(GridWindow, markersAtCreation) {
  struct Expect {
    const char* name;
    int w, h;
    bool visible, picture;
  };
  // Stair and door markers start without a picture, which is loaded when one is requested; some
  // are shown from the start but parked off the grid.
  const Expect rows[]{{"start", 22, 25, false, true},       {"finish", 25, 25, false, true},
                      {"zombiespawn", 32, 33, false, true}, {"kipspawn", 25, 33, false, true},
                      {"slangspawn", 25, 33, false, true},  {"trap1", 25, 40, false, false},
                      {"trap2", 25, 40, true, false},       {"trap8", 25, 40, true, false},
                      {"doos1", 33, 33, false, true},       {"doos4", 33, 33, false, true},
                      {"deur1", 33, 33, true, false},       {"deur2", 33, 25, true, false},
                      {"deur8", 33, 33, true, false},       {"deurtrigger1", 33, 33, false, true},
                      {"deurtrigger8", 33, 33, false, true}};
  for (const Expect& e : rows) {
    QLabel* m = marker(e.name);
    ASSERT_NE(m, nullptr) << e.name;
    EXPECT_EQ(m->size(), QSize(e.w, e.h)) << e.name;
    EXPECT_EQ(!m->isHidden(), e.visible) << e.name;
    EXPECT_EQ(!m->pixmap().isNull(), e.picture) << e.name;
    // The grid is 20 cells of 50 pixels, 1000 wide, so an x of 1000 or more is just right of its
    // last column.
    EXPECT_GE(m->x(), 1000) << e.name << " is parked right of the grid";
    EXPECT_TRUE(m->hasScaledContents());
  }
}

TEST_F(GridWindow, storedPicturesComeWithTheWindow) {
  // These pictures are found although nothing was added to the folder, and cell 1 starts with the
  // empty-cell one.
  for (const char* path : {kEmptyCellPicture, kStartPicture, kFinishPicture, kZombieSpawnPicture,
                           kChickenSpawnPicture, kSnakeSpawnPicture, kBoxPicture, kTriggerPicture}) {
    EXPECT_TRUE(QFile::exists(path)) << path;
    EXPECT_FALSE(QPixmap(path).isNull()) << path;
  }
  EXPECT_EQ(form->cellPicture(1)->pixmap().toImage(), QPixmap(kEmptyCellPicture).toImage());
}

TEST_F(GridWindow, opensAtItsScrollPositionAndShowsThePointer) {
  // The cursor is counted once when the window is made and once more when it is shown, which also
  // sets a fixed scroll position rather than the top left.
  EXPECT_EQ(cursor.count(), 1);  // creation
  form->show();
  EXPECT_EQ(cursor.count(), 2);
  EXPECT_EQ(form->scrollArea()->horizontalScrollBar()->value(), 54);
  EXPECT_EQ(form->scrollArea()->verticalScrollBar()->value(), 305);
  form->hide();
}

TEST_F(GridWindow, activationAppliesTheChosenSize) {
  // Before any size is chosen, activation leaves the half-extent at 0.
  form->FormActivate();
  EXPECT_EQ(form->state().halfExtent, 0);
  launcher.ComboBox1->setCurrentText("Klein");
  form->FormActivate();
  EXPECT_EQ(form->state().halfExtent, 250);
  // At 250 only 25 cells show: cell 6, row 0 and column 5, is hidden, while cell 85, row 4 and
  // column 4, is shown.
  int shown = 0;
  for (int n = 1; n <= 400; ++n) shown += form->cellPicture(n)->isHidden() ? 0 : 1;
  EXPECT_EQ(shown, 25);
  EXPECT_TRUE(form->cellPicture(6)->isHidden());
  EXPECT_FALSE(form->cellPicture(85)->isHidden());
}

TEST_F(GridWindow, sizeChoiceShowsTheEditorControlsAndKeepsTheSizeBox) {
  launcher.ComboBox1->show();
  // Index 1 gives a half-extent of 500; choosing it also reveals every editor control on the strip
  // while the size box stays visible.
  launcher.ComboBox1->setCurrentIndex(1);
  EXPECT_FALSE(launcher.ComboBox1->isHidden());
  EXPECT_EQ(level.levelSize, 500);
  EXPECT_EQ(form->state().halfExtent, 500);
  for (QWidget* w : std::initializer_list<QWidget*>{
           launcher.Button1, launcher.Button2, launcher.Button3, launcher.Button4, launcher.Button5,
           launcher.Button6, launcher.Muur, launcher.Muurdel, launcher.objectkeuze, launcher.stijgrichting,
           launcher.traptype, launcher.verhogen, launcher.verlagen})
    EXPECT_FALSE(w->isHidden()) << w->metaObject()->className();
}

TEST_F(GridWindow, aKeyTypedIntoTheSizeBoxNeitherHidesItNorChoosesASize) {
  launcher.ComboBox1->show();
  // Only setting the edit text chooses nothing, so the half-extent stays 0 and the start button
  // stays hidden.
  launcher.ComboBox1->setEditText("Kies levelgroott");
  EXPECT_FALSE(launcher.ComboBox1->isHidden());
  EXPECT_TRUE(launcher.Button2->isHidden());
  EXPECT_EQ(form->state().halfExtent, 0);
}

struct TypedSize {
  const char* text;
  float halfExtent;  // 0: refused
};

TEST_F(GridWindow, aTypedSizeIsTakenInAnyCaseAndOtherTextRefused) {
  // Matching ignores case; a number or an empty text is refused.
  const std::vector<TypedSize> table{
      {"heel groot", 1000}, {"KLEIN", 250}, {"Groot", 500}, {"20", 0}, {"", 0}};
  for (const TypedSize& t : table) {
    LevelData fresh;
    resetToStartValues(fresh);
    // Each round reopens a fresh level so no size is left over from the round before.
    form->openLevel(fresh);  // no size chosen
    dialogs.messages.clear();
    launcher.ComboBox1->show();
    // Signals are blocked while the box is reset, so clearing the selection and writing the prompt
    // text is not taken as a choice.
    const bool blocked = launcher.ComboBox1->blockSignals(true);
    launcher.ComboBox1->setCurrentIndex(-1);
    launcher.ComboBox1->setEditText("Kies levelgrootte");
    launcher.ComboBox1->blockSignals(blocked);
    launcher.ComboBox1->setEditText(t.text);
    // The size is read when editing finishes, as Qt signals on Return or on losing focus, not on
    // each keystroke.
    emit launcher.ComboBox1->lineEdit()->editingFinished();
    EXPECT_EQ(form->state().halfExtent, t.halfExtent) << t.text;
    EXPECT_EQ(level.levelSize, t.halfExtent) << t.text;
    if (t.halfExtent == 0) {
      // A refused text brings exactly one message and puts the prompt text back in the box.
      EXPECT_EQ(dialogs.messages, std::vector<std::string>{kSizeRefused}) << t.text;
      EXPECT_EQ(launcher.ComboBox1->currentText(), "Kies levelgrootte") << t.text;
    } else {
      EXPECT_TRUE(dialogs.messages.empty()) << t.text;
      EXPECT_FALSE(launcher.Button2->isHidden()) << t.text;
    }
  }
}

TEST_F(GridWindow, mouseOverACellAndAClickPaintIt) {
  folder.add("menu/1 muur/1wb.bmp", Qt::red);
  launcher.ComboBox1->setCurrentText("Heel groot");
  form->FormActivate();
  launcher.Muur->click();
  EXPECT_TRUE(form->view().panel.Muur);
  QLabel* cell = form->cellPicture(22);
  // At Heel groot the pointer at (30, 5) lies in cell 22's top band, so the wall tool makes code
  // 2, stored at index 21.
  test::sendMouseMove(cell, {30, 5});
  EXPECT_EQ(form->state().cellMouseX, 30);
  EXPECT_EQ(form->state().cellMouseY, 5);
  test::sendClick(cell, {30, 5});
  EXPECT_EQ(level.grid[21], 2);
  // Code 2 shows menu/1 muur/1wb.bmp, the picture added in red, so the cell turns red.
  EXPECT_EQ(centrePixel(cell), QColor(Qt::red).rgb());
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(GridWindow, aReleaseOutsideTheCellIsNoClick) {
  launcher.verhogen->click();
  QLabel* cell = form->cellPicture(3);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(10, 10), cell->mapToGlobal(QPointF(10, 10)),
                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(cell, &press);
  // Released at x 70, past the 50-pixel cell, so press and release make no click and the raise
  // tool changes nothing.
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(70, 10), cell->mapToGlobal(QPointF(70, 10)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(cell, &release);
  EXPECT_EQ(level.grid[2], 0);
}

TEST_F(GridWindow, aMissingPictureIsReportedOnceAndDrawnAsAStandIn) {
  launcher.verhogen->click();
  // Raising two cells gives code 20 for each, whose picture menu/0g.bmp is not in the folder; the
  // message comes once, not once per cell, and the cell still gets a pixmap.
  test::sendClick(form->cellPicture(1), {20, 20});
  test::sendClick(form->cellPicture(2), {20, 20});
  EXPECT_EQ(level.grid[0], 20);
  EXPECT_EQ(level.grid[1], 20);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Cannot open file \"menu/0g.bmp\""});
  EXPECT_FALSE(form->cellPicture(1)->pixmap().isNull());
}

TEST_F(GridWindow, aBrokenPictureIsReportedAsSuch) {
  // The file exists this time but does not decode, which gives a different message from a missing
  // one.
  folder.addBytes("menu/0g.bmp", "BM not really a bitmap");
  launcher.verhogen->click();
  test::sendClick(form->cellPicture(1), {20, 20});
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"Bitmap image is not valid: \"menu/0g.bmp\""});
}

// setChecked from code emits no click, so only a real click runs the handler that drops the
// pending box.
TEST_F(GridWindow, toolBoxesAnswerUserClicksOnly) {
  launcher.ComboBox1->setCurrentText("Klein");
  launcher.objectkeuze->setCurrentText("Doos");
  launcher.Button4->click();
  EXPECT_TRUE(form->state().boxPending);
  launcher.Muur->setChecked(true);  // from code: no handler
  EXPECT_TRUE(form->state().boxPending);
  launcher.Muur->setChecked(false);
  launcher.Muur->click();  // the user: handler runs
  EXPECT_FALSE(form->state().boxPending);
  EXPECT_TRUE(launcher.Muur->isChecked());
  // The raise tool turns the wall tool off, the wall-removal tool stays checked together with
  // raising, and the start button clears both.
  launcher.verhogen->click();
  EXPECT_FALSE(launcher.Muur->isChecked());
  EXPECT_TRUE(launcher.verhogen->isChecked());
  launcher.Muurdel->click();
  EXPECT_TRUE(launcher.verhogen->isChecked());
  EXPECT_TRUE(launcher.Muurdel->isChecked());
  launcher.Button2->click();
  EXPECT_FALSE(launcher.verhogen->isChecked() || launcher.Muurdel->isChecked());
}

TEST_F(GridWindow, pendingMarkersFollowThePointer) {
  launcher.ComboBox1->setCurrentText("Heel groot");
  form->FormActivate();
  launcher.Button2->click();
  QLabel* start = marker("start");
  EXPECT_FALSE(start->isHidden());
  test::sendMouseMove(form->cellPicture(22), {40, 40});
  // The marker snaps to the hovered cell at (15, 7) from its corner whatever the pointer's spot:
  // cell 22 starts at (50, 50), cell 23 at (100, 50).
  EXPECT_EQ(start->geometry(), QRect(65, 57, 22, 25));
  test::sendMouseMove(form->cellPicture(23), {1, 1});
  EXPECT_EQ(start->geometry(), QRect(115, 57, 22, 25));
  // Mouse events pass through the marker to the cell below, so the click still reaches cell 23.
  EXPECT_TRUE(start->testAttribute(Qt::WA_TransparentForMouseEvents));
  test::sendClick(form->cellPicture(23), {1, 1});
  // Cell 23 is row 1, column 2 of 100-unit cells over -1000..1000, so the start goes to its
  // centre: x = -1000 + 200 + 50 = -750, z = 1000 - 100 - 50 = 850.
  EXPECT_EQ(level.startPos, (Vec3{-750, 0, 850}));
}

TEST_F(GridWindow, aStairPressLoadsItsMarkerPicture) {
  folder.add("menu/trap/trap4rLinks.bmp", Qt::blue);
  launcher.ComboBox1->setCurrentText("Klein");
  launcher.stijgrichting->setCurrentText("Links");
  launcher.traptype->setCurrentText("Wit -> Rood");
  // Pressing the stair button loads the marker picture named after the direction and type, here
  // the blue one added above, and holds code 26 until a cell is clicked.
  launcher.Button3->click();
  QLabel* trap = marker("trap1");
  EXPECT_FALSE(trap->isHidden());
  EXPECT_EQ(centrePixel(trap), QColor(Qt::blue).rgb());
  EXPECT_EQ(form->state().pendingStairCode, 26);
  test::sendMouseMove(form->cellPicture(2), {30, 30});
  test::sendClick(form->cellPicture(2), {30, 30});
  EXPECT_EQ(level.stairCode[0], 26);
}

TEST_F(GridWindow, scrollingDoesNotMoveTheStoredPositions) {
  launcher.ComboBox1->setCurrentText("Heel groot");
  form->FormActivate();
  form->show();
  launcher.Button5->click();
  // Scrolling the view does not change where a click lands: cell 400, row 19 and column 19, still
  // gives its centre (950, 0, -950).
  form->scrollArea()->verticalScrollBar()->setValue(0);
  test::sendClick(form->cellPicture(400), {5, 5});
  EXPECT_EQ(level.finishPos, (Vec3{950, 0, -950}));
  form->hide();
}

// A press on one cell released over another, as the window system sends it:
// both events go to the pressed cell.
void sendDrag(QWidget* from, QPoint at, QPoint releaseAt) {
  // The release point is relative to the pressed cell, so (125, 75) from cell 22 at (50, 50) means
  // (175, 125) on the grid.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), from->mapToGlobal(QPointF(at)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(from, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(releaseAt), from->mapToGlobal(QPointF(releaseAt)),
                      Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(from, &release);
}

void sendRightClick(QWidget* w, QPoint at) {
  const QPointF global = w->mapToGlobal(QPointF(at));
  // Press and release at one point with the right button, so it counts as a right click on that
  // cell.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::RightButton, Qt::RightButton,
                    Qt::NoModifier);
  QApplication::sendEvent(w, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::RightButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(w, &release);
}

TEST_F(GridWindow, aDragMovesTheStartAndARightClickRemovesADoor) {
  launcher.ComboBox1->setCurrentText("Groot");
  launcher.Button2->click();
  test::sendMouseMove(form->cellPicture(22), {25, 25});
  test::sendClick(form->cellPicture(22), {25, 25});
  // At Groot, half-extent 500 and 100-unit cells, cell 22's centre is (-350, 0, 350).
  EXPECT_EQ(level.startPos, (Vec3{-350, 0, 350}));
  // Released 100 pixels right and 50 down: over cell 44.
  sendDrag(form->cellPicture(22), {25, 25}, {125, 75});
  // Cell 44 is row 2, column 3: x = -500 + 300 + 50 = -150, z = 500 - 200 - 50 = 250.
  EXPECT_EQ(level.startPos, (Vec3{-150, 0, 250}));
  // The marker follows to cell 44's corner (150, 100) plus the same (15, 7).
  EXPECT_EQ(marker("start")->geometry().topLeft(), QPoint(165, 107));

  launcher.objectkeuze->setCurrentText("Deur horizontaal");
  launcher.Button4->click();
  test::sendMouseMove(form->cellPicture(25), {25, 25});
  // The first click places door 1 in cell 25, the second its trigger in cell 65.
  test::sendClick(form->cellPicture(25), {25, 25});
  test::sendMouseMove(form->cellPicture(65), {25, 25});
  test::sendClick(form->cellPicture(65), {25, 25});
  EXPECT_EQ(level.doorDir[0], 1);
  EXPECT_FALSE(marker("deurtrigger1")->isHidden());
  // A right click on the door's cell removes the door and clears its trigger; undo brings both
  // back and redo removes them again.
  sendRightClick(form->cellPicture(25), {25, 25});
  EXPECT_EQ(level.doorDir[0], 0);
  EXPECT_EQ(level.triggerPos[0], Vec3{});
  EXPECT_TRUE(marker("deurtrigger1")->isHidden());
  form->undo();
  EXPECT_EQ(level.doorDir[0], 1);
  EXPECT_FALSE(marker("deurtrigger1")->isHidden());
  form->redo();
  EXPECT_EQ(level.doorDir[0], 0);
}

TEST_F(GridWindow, undoOfASizeShowsTheSizeBefore) {
  launcher.ComboBox1->setCurrentIndex(0);  // "Klein"
  launcher.ComboBox1->setCurrentIndex(2);  // "Heel groot"
  EXPECT_EQ(level.levelSize, 1000);
  // Undo of the size puts back 250 and the box text, hiding cell 6 again.
  form->undo();
  EXPECT_EQ(level.levelSize, 250);
  EXPECT_EQ(launcher.ComboBox1->currentText().toStdString(), "Klein");
  EXPECT_TRUE(form->cellPicture(6)->isHidden());
  form->redo();
  EXPECT_EQ(launcher.ComboBox1->currentText().toStdString(), "Heel groot");
  EXPECT_FALSE(form->cellPicture(6)->isHidden());
}

TEST_F(GridWindow, escapeDropsARequestAndTheStripSaysSo) {
  launcher.ComboBox1->setCurrentText("Groot");
  launcher.objectkeuze->setCurrentText("Doos");
  launcher.Button4->click();
  EXPECT_TRUE(form->state().boxPending);
  // Cancelling drops the pending box and hides its marker, so the later click places nothing and
  // box 1 keeps the parked position it had from the start.
  form->cancelRequests();
  EXPECT_FALSE(form->state().boxPending);
  EXPECT_TRUE(marker("doos1")->isHidden());
  test::sendMouseMove(form->cellPicture(3), {25, 25});
  test::sendClick(form->cellPicture(3), {25, 25});
  EXPECT_EQ(level.boxPos[0], (Vec3{1500, 0, 1500}));
}

}  // namespace
}  // namespace vex
