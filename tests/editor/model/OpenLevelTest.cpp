// Opening a level into the editor model: what the grid shows, the counters
// the next placements use, and a level saved without a change giving back
// the bytes it was read from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "EditorFakes.h"
#include "editor/LevelObjects.h"
#include "level/CellPictures.h"
#include "level/LevelSizes.h"
#include "level/LevelText.h"

namespace vex {
namespace {

using test::EditorBench;

// Binary mode keeps every byte, line endings included, for the byte-for-byte comparison.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// What "Level opslaan" writes for the edited level: the size box's text
// applied, then the level's text.
std::string savedText(EditorBench& b) {
  // Works on a copy, so applying the size box's text leaves b.level as it was.
  LevelData saved = b.level;
  applySizeText(saved, b.view.panel.sizeText);
  return writeLevelText(saved);
}

// Resets to start values before reading, opens the result in a fresh bench, and requires the
// bench's level to equal what was read. The message after EXPECT_FALSE is built only when the
// check fails, so *error is read only when an error exists.
std::string openAndSave(const std::string& text) {
  LevelData read;
  resetToStartValues(read);
  const auto error = readLevelText(text, read);
  EXPECT_FALSE(error) << *error;
  EditorBench b;
  b.rules.openLevel(read);
  EXPECT_EQ(b.level, read);
  return savedText(b);
}

// The count of three keeps the test from passing when no .lvl file is found.
TEST(OpenLevel, theSampleLevelsSaveByteForByte) {
  int seen = 0;
  for (const auto& entry : std::filesystem::directory_iterator(VEXHOLD_SAMPLE_LEVELS)) {
    if (entry.path().extension() != ".lvl") continue;
    ++seen;
    const std::string text = readFile(entry.path());
    EXPECT_EQ(openAndSave(text), text) << entry.path();
  }
  EXPECT_EQ(seen, 3);
}

// Start values with levelSize 500, which opens as the size text "Groot" and a halfExtent of 500.
LevelData groot() {
  LevelData level;
  resetToStartValues(level);
  level.levelSize = 500;
  return level;
}

struct OddLevel {
  const char* name;
  std::function<void(LevelData&)> make;
};

// Built once on first use. Tests below take entries 0 to 3 by position, so their order must hold.
const std::vector<OddLevel>& oddLevels() {
  static const std::vector<OddLevel> levels{
      {"unknown cell codes",
       [](LevelData& l) {
         // Values reach from a negative one to 2147483647, the largest 32-bit int; the editor
         // shows all four cells as unknown.
         l.grid[0] = 15;
         l.grid[1] = 95;
         l.grid[2] = -3;
         l.grid[3] = 2147483647;
       }},
      {"unknown stair code",
       [](LevelData& l) {
         l.stairCode[2] = 7;
         l.stairX[2] = -300;
         l.stairZ[2] = 200;
       }},
      {"unknown door direction",
       [](LevelData& l) {
         l.doorDir[0] = 5;
         l.doorPos[0] = {-400, 0, 400};
       }},
      {"every slot used",
       [](LevelData& l) {
         // Slot 1 gets door direction 2, drawn as menu/deurvert.bmp, and trigger 7 lands at world
         // (200, 100).
         for (int i = 0; i < kStairSlots; ++i) {
           l.stairCode[i] = stairCode(i % 4, 1 + i % 6);
           l.stairX[i] = -500 + 100.0f * static_cast<float>(i);
           l.stairZ[i] = 500;
         }
         for (int i = 0; i < kDoorSlots; ++i) {
           l.doorDir[i] = 1 + i % 2;
           l.doorPos[i] = {-500 + 100.0f * static_cast<float>(i), 0, 300};
           l.triggerPos[i] = {-500 + 100.0f * static_cast<float>(i), 0, 100};
         }
         for (int i = 0; i < kBoxSlots; ++i) l.boxPos[i] = {-500, 0, 400 - 100.0f * static_cast<float>(i)};
         l.hasZombie = l.hasChicken = l.hasSnake = true;
         l.zombieStart = {50, 0, 50};
         l.chickenStart = {150, 0, 50};
         l.snakeStart = {250, 0, 50};
       }},
      {"doors past the counters",
       [](LevelData& l) {
         // Higher slots are filled while lower ones of the same kind stay empty; saving must keep
         // each in its slot.
         l.doorDir[5] = 2;
         l.doorPos[5] = {0, 0, 0};
         l.triggerPos[7] = {100, 0, -100};
         l.boxPos[3] = {200, 0, 200};
         l.stairX[6] = 300;
       }},
      {"levelSize none of the sizes", [](LevelData& l) { l.levelSize = 300; }},
      {"levelSize zero", [](LevelData& l) { l.levelSize = 0; }},
      {"levelSize negative zero", [](LevelData& l) { l.levelSize = -0.0f; }},
      {"positions off the grid",
       [](LevelData& l) {
         // Start and snake lie far off the grid, and the finish is neither a cell corner nor a
         // centre; cellAtWorld gives 0 for a point off the grid.
         l.startPos = {1e30f, 0, -1e30f};
         l.finishPos = {-77.25f, 0, 12.5f};
         l.hasSnake = true;
         l.snakeStart = {5000, 0, 5000};
       }},
  };
  return levels;
}

// The expected text is writeLevelText's own, so each odd level must come through read, open and
// save unchanged.
TEST(OpenLevel, oddLevelsSaveByteForByte) {
  for (const OddLevel& odd : oddLevels()) {
    LevelData level = groot();
    odd.make(level);
    const std::string text = writeLevelText(level);
    EXPECT_EQ(openAndSave(text), text) << odd.name;
  }
}

// Cell 4 is untouched, so only cells 0 to 3 are marked; the last check shows the odd codes are
// kept as read.
TEST(OpenLevel, unknownCodesAreKeptAndShownMarked) {
  LevelData level = groot();
  oddLevels()[0].make(level);
  oddLevels()[1].make(level);
  oddLevels()[2].make(level);
  EditorBench b;
  b.rules.openLevel(level);
  for (int i : {0, 1, 2, 3}) EXPECT_TRUE(b.view.cells[i].unknown) << i;
  EXPECT_FALSE(b.view.cells[4].unknown);
  EXPECT_TRUE(b.view.markers.trap[2].visible);
  EXPECT_TRUE(b.view.markers.trap[2].unknown);
  EXPECT_TRUE(b.view.markers.deur[0].unknown);
  EXPECT_EQ(b.level, level);
}

// At halfExtent 500 a point maps to column (x + 500) / 100 and row (500 - z) / 100, rounded down,
// and a marker sits 50 pixels per cell plus 5, 5 at a corner or 15, 7 at a centre. Index 10 in
// either place is hidden.
TEST(OpenLevel, showsCellsSizeAndEveryObject) {
  LevelData level = groot();
  oddLevels()[3].make(level);
  level.grid[cellIndex(2, 3)] = 48;
  EditorBench b;
  b.rules.openLevel(level);
  EXPECT_EQ(b.view.panel.sizeText, "Groot");
  EXPECT_EQ(b.state.halfExtent, 500);
  EXPECT_EQ(b.view.cells[cellIndex(2, 3)].picture, cellPicturePath(48));
  EXPECT_TRUE(b.view.cells[cellIndex(9, 9)].visible);
  EXPECT_FALSE(b.view.cells[cellIndex(0, 10)].visible);
  EXPECT_FALSE(b.view.cells[cellIndex(10, 0)].visible);
  // Stair 1 stored at the corner of cell (0, 0): its marker 5, 5 into the cell.
  EXPECT_TRUE(b.view.markers.trap[0].visible);
  EXPECT_EQ(b.view.markers.trap[0].left, 5);
  EXPECT_EQ(b.view.markers.trap[0].top, 5);
  EXPECT_EQ(b.view.markers.trap[0].picture, "menu/trap/trap1wboven.bmp");
  EXPECT_EQ(b.view.markers.deur[1].picture, "menu/deurvert.bmp");
  // Trigger 7 at (200, 100) is column 7, row 4, so 7 * 50 + 5 = 355 and 4 * 50 + 5 = 205.
  EXPECT_EQ(b.view.markers.deurtrigger[7].left, 7 * 50 + 5);
  EXPECT_EQ(b.view.markers.deurtrigger[7].top, 4 * 50 + 5);
  EXPECT_TRUE(b.view.markers.doos[3].visible);
  // The start at (150, 150) is the centre of cell (3, 6).
  EXPECT_EQ(b.view.markers.start.left, 6 * 50 + 15);
  EXPECT_EQ(b.view.markers.start.top, 3 * 50 + 7);
  EXPECT_TRUE(b.view.markers.start.visible);
  EXPECT_TRUE(b.view.markers.finish.visible);
  EXPECT_TRUE(b.view.markers.zombiespawn.visible);
  // Chicken start (150, 50): column 6.5 and row 4.5 round down to 6 and 4, with the centre offset.
  EXPECT_EQ(b.view.markers.kipspawn.left, 6 * 50 + 15);
  EXPECT_EQ(b.view.markers.kipspawn.top, 4 * 50 + 7);
}

TEST(OpenLevel, aLevelWithoutSpawnsShowsNone) {
  EditorBench b;
  b.rules.openLevel(groot());
  EXPECT_FALSE(b.view.markers.zombiespawn.visible);
  EXPECT_FALSE(b.view.markers.doos[0].visible);
  EXPECT_FALSE(b.view.markers.trap[0].visible);
}

// 300 matches no size: the panel shows kSizePrompt, while halfExtent and the level keep 300 in
// place of the bench's starting "Klein".
TEST(OpenLevel, anUnknownSizeKeepsTheLevelsValue) {
  LevelData level = groot();
  level.levelSize = 300;
  EditorBench b("Klein");
  b.rules.openLevel(level);
  EXPECT_EQ(b.view.panel.sizeText, kSizePrompt);
  EXPECT_EQ(b.state.halfExtent, 300);
  EXPECT_EQ(b.level.levelSize, 300);
  // Once hidden by "Klein", the cells the level covers are shown again.
  EXPECT_TRUE(b.view.cells[cellIndex(5, 5)].visible);
  EXPECT_FALSE(b.view.cells[cellIndex(6, 0)].visible);
}

// The two clicks leave a start and a box placement pending; opening must clear both.
TEST(OpenLevel, dropsPendingPlacements) {
  EditorBench b("Groot");
  b.rules.Button2Click();
  b.view.panel.objectkeuze = "Doos";
  b.rules.Button4Click();
  b.rules.openLevel(groot());
  EXPECT_FALSE(b.state.startPending);
  EXPECT_FALSE(b.state.boxPending);
}

// Slots 1..n in use: the next placement of that kind lands in slot n + 1.
TEST(OpenLevel, theNextPlacementsLandInTheNextSlot) {
  // Three stairs, two doors and one box make the next slots stair 3, door 2 and box 1. A placement
  // takes the clicked cell's corner, x = -500 + 100 * column and z = 500 - 100 * row: cell (5, 5)
  // gives (0, 0), (8, 8) gives (300, -300).
  LevelData level = groot();
  for (int i = 0; i < 3; ++i) {
    level.stairCode[i] = stairCode(0, 1);
    level.stairX[i] = -500 + 100.0f * static_cast<float>(i);
    level.stairZ[i] = 500;
  }
  for (int i = 0; i < 2; ++i) {
    level.doorDir[i] = 1;
    level.doorPos[i] = {-500, 0, 300 - 100.0f * static_cast<float>(i)};
    level.triggerPos[i] = {-400, 0, 300 - 100.0f * static_cast<float>(i)};
  }
  level.boxPos[0] = {0, 0, 0};
  EditorBench b;
  b.rules.openLevel(level);

  b.view.panel.stijgrichting = "Links";
  b.view.panel.traptype = "Wit -> Rood";
  b.rules.Button3Click();
  b.clickAt(cellNumber(cellIndex(5, 5)));
  // "Links" with "Wit -> Rood" gives stairCode(2, 6).
  EXPECT_EQ(b.level.stairCode[3], stairCode(2, 6));
  EXPECT_EQ(b.level.stairX[3], 0);
  EXPECT_EQ(b.level.stairZ[3], 0);

  b.view.panel.objectkeuze = "Deur verticaal";
  b.rules.Button4Click();
  // The first click places the door, the second its trigger.
  b.clickAt(cellNumber(cellIndex(6, 6)));
  b.clickAt(cellNumber(cellIndex(7, 7)));
  EXPECT_EQ(b.level.doorDir[2], 2);
  EXPECT_EQ(b.level.doorPos[2], (Vec3{100, 0, -100}));
  EXPECT_EQ(b.level.triggerPos[2], (Vec3{200, 0, -200}));

  b.view.panel.objectkeuze = "Doos";
  b.rules.Button4Click();
  b.clickAt(cellNumber(cellIndex(8, 8)));
  EXPECT_EQ(b.level.boxPos[1], (Vec3{300, 0, -300}));
  EXPECT_EQ(b.level.boxPos[0], (Vec3{0, 0, 0}));
}

// Numbers start at 1 and 0 means off the grid: corner (-500, 500) and centre (-450, 450) of the
// first cell both give 1, while one unit past the edge gives 0. At halfExtent 1000, (950, -950) is
// column 19, row 19, number 400.
TEST(LevelObjects, cellAtWorldTakesCornersAndCentres) {
  EXPECT_EQ(cellAtWorld(-500, 500, 500), 1);
  EXPECT_EQ(cellAtWorld(-450, 450, 500), 1);
  EXPECT_EQ(cellAtWorld(400, -400, 500), cellNumber(cellIndex(9, 9)));
  EXPECT_EQ(cellAtWorld(-501, 0, 500), 0);
  EXPECT_EQ(cellAtWorld(0, 1e30f, 500), 0);
  EXPECT_EQ(cellAtWorld(950, -950, 1000), 400);
}

}  // namespace
}  // namespace vex
