// Stairs, boxes, doors and their floor triggers: the panel requests and the
// clicks that place them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EditorFakes.h"

namespace vex {
namespace {

using test::EditorBench;

// One stair choice: the direction and type texts, the code the click stores, and the marker
// picture.
struct StairCase {
  const char* direction;
  const char* kind;
  int code;
  const char* picture;
};

// The code is the type's place in the list (1 to 6), plus 10 for Onder, 20 for Links or 30 for
// Rechts. For example, Links with "Geel -> Oranje" gives 22 and the picture
// "menu/trap/trap1gLinks.bmp"; Boven is written in lower case in its picture names.
const std::vector<StairCase> kStairs{
    {"Boven", "Wit -> Geel", 1, "menu/trap/trap1wboven.bmp"},
    {"Onder", "Wit -> Geel", 11, "menu/trap/trap1wOnder.bmp"},
    {"Links", "Wit -> Geel", 21, "menu/trap/trap1wLinks.bmp"},
    {"Rechts", "Wit -> Geel", 31, "menu/trap/trap1wRechts.bmp"},
    {"Boven", "Geel -> Oranje", 2, "menu/trap/trap1gboven.bmp"},
    {"Onder", "Geel -> Oranje", 12, "menu/trap/trap1gOnder.bmp"},
    {"Links", "Geel -> Oranje", 22, "menu/trap/trap1gLinks.bmp"},
    {"Rechts", "Geel -> Oranje", 32, "menu/trap/trap1gRechts.bmp"},
    {"Boven", "Oranje -> Rood", 3, "menu/trap/trap1oboven.bmp"},
    {"Onder", "Oranje -> Rood", 13, "menu/trap/trap1oOnder.bmp"},
    {"Links", "Oranje -> Rood", 23, "menu/trap/trap1oLinks.bmp"},
    {"Rechts", "Oranje -> Rood", 33, "menu/trap/trap1oRechts.bmp"},
    {"Boven", "Wit -> Oranje", 4, "menu/trap/trap2wboven.bmp"},
    {"Onder", "Wit -> Oranje", 14, "menu/trap/trap2wOnder.bmp"},
    {"Links", "Wit -> Oranje", 24, "menu/trap/trap2wLinks.bmp"},
    {"Rechts", "Wit -> Oranje", 34, "menu/trap/trap2wRechts.bmp"},
    {"Boven", "Geel -> Rood", 5, "menu/trap/trap2gboven.bmp"},
    {"Onder", "Geel -> Rood", 15, "menu/trap/trap2gOnder.bmp"},
    {"Links", "Geel -> Rood", 25, "menu/trap/trap2gLinks.bmp"},
    {"Rechts", "Geel -> Rood", 35, "menu/trap/trap2gRechts.bmp"},
    {"Boven", "Wit -> Rood", 6, "menu/trap/trap4rboven.bmp"},
    {"Onder", "Wit -> Rood", 16, "menu/trap/trap4rOnder.bmp"},
    {"Links", "Wit -> Rood", 26, "menu/trap/trap4rLinks.bmp"},
    {"Rechts", "Wit -> Rood", 36, "menu/trap/trap4rRechts.bmp"},
};

// Sets both combo texts exactly as given, then presses the stair button; the texts must match the
// listed items to be accepted.
void askStair(EditorBench& b, const char* direction, const char* kind) {
  b.view.panel.stijgrichting = direction;
  b.view.panel.traptype = kind;
  b.rules.Button3Click();
}

void askObject(EditorBench& b, const char* item) {
  b.view.panel.objectkeuze = item;
  b.rules.Button4Click();
}

// Each case gets a new bench, so every stair takes slot 0. The picture is checked once, at the
// press, and the code stays 0 until the click.
TEST(Stairs, all24CodesAndPictures) {
  for (const StairCase& c : kStairs) {
    EditorBench b("Heel groot");
    askStair(b, c.direction, c.kind);
    // The request shows its marker; the code reaches the level with the click.
    EXPECT_EQ(b.level.stairCode[0], 0);
    EXPECT_EQ(b.view.markers.trap[0].picture, c.picture);
    EXPECT_EQ(b.pictures.checked, std::vector<std::string>{c.picture});
    EXPECT_TRUE(b.view.markers.trap[0].visible);
    EXPECT_TRUE(b.state.stairPending);
    b.clickAt(5);
    EXPECT_EQ(b.level.stairCode[0], c.code) << c.direction << " " << c.kind;
  }
}

// Stairs store the cell's corner, not its centre. Klein cell 85 is row 4, column 4, with centre
// (200, -200) and corner (150, -150).
TEST(Stairs, aClickStoresTheCornerOfTheCell) {
  EditorBench b("Klein");
  askStair(b, "Links", "Wit -> Rood");
  b.clickAt(85);
  EXPECT_EQ(b.level.stairX[0], 150);
  EXPECT_EQ(b.level.stairZ[0], -150);
  EXPECT_EQ(b.level.stairCode[0], 26);
  EXPECT_FALSE(b.state.stairPending);
}

// Either combo box still showing its prompt stops the press with one message and no state change,
// yet Muur and verlagen are still unticked.
TEST(Stairs, promptsLeftStopThePressAfterUntickingTheTools) {
  for (auto [direction, kind] : {std::pair{"stijgrichting", "Wit -> Geel"}, {"Boven", "kies type"}}) {
    EditorBench b("Klein");
    b.view.panel.Muur = true;
    b.view.panel.verlagen = true;
    const EditorState before = b.state;
    askStair(b, direction, kind);
    EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{"stijgrichting of type nog selecteren"});
    EXPECT_EQ(b.state, before);
    EXPECT_FALSE(b.view.panel.Muur);
    EXPECT_FALSE(b.view.panel.verlagen);
    EXPECT_EQ(b.level.stairCode[0], 0);
  }
}

// The second press replaces the pending kind and picture in the same slot, so stairCount stays 1.
// Cell 22's corner at half extent 1000 is (-900, 900), and code 15 is Onder with "Geel -> Rood".
TEST(Stairs, twoPressesBeforeAClickPlaceOneStairOfTheLastKind) {
  EditorBench b("Heel groot");
  askStair(b, "Boven", "Wit -> Geel");
  askStair(b, "Onder", "Geel -> Rood");
  EXPECT_EQ(b.state.stairCount, 1);
  b.rules.cellMouseMove(22, 20, 20);
  EXPECT_EQ(b.view.markers.trap[0].left, 55);
  EXPECT_EQ(b.view.markers.trap[0].picture, "menu/trap/trap2gOnder.bmp");
  b.clickAt(22);
  EXPECT_EQ(b.level.stairCode[0], 15);
  EXPECT_EQ(b.level.stairX[0], -900);
  EXPECT_EQ(b.level.stairZ[0], 900);
  // Nothing is left at (0, 0) in a second slot.
  EXPECT_EQ(b.level.stairCode[1], 0);
  EXPECT_EQ(b.level.stairX[1], 0);
  EXPECT_EQ(b.level.stairZ[1], 0);
}

// There are eight slots. The ninth press gives kAllStairsUsed and leaves nothing pending, so a
// later click changes neither the level nor the markers.
TEST(Stairs, theNinthPressIsRefusedWithAMessage) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 8; ++k) {
    askStair(b, "Rechts", "Wit -> Oranje");
    EXPECT_EQ(b.state.stairCount, k);
    b.clickAt(k);
  }
  const LevelData eight = b.level;
  const GridMarkers markers = b.view.markers;
  askStair(b, "Boven", "Wit -> Geel");
  EXPECT_FALSE(b.state.stairPending);
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{kAllStairsUsed});
  b.clickAt(300);
  EXPECT_EQ(b.level, eight);
  EXPECT_EQ(b.view.markers, markers);
}

// Matching is exact, so a lower-case "boven" is handled like the prompt: one message, no slot
// taken and no picture checked.
TEST(Stairs, typedTextIsRefusedAndTakesNoSlot) {
  EditorBench b("Klein");
  askStair(b, "boven", "Wit -> Geel");
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{"stijgrichting of type nog selecteren"});
  EXPECT_FALSE(b.state.stairPending);
  EXPECT_EQ(b.state.stairCount, 0);
  EXPECT_FALSE(b.view.markers.trap[0].visible);
  EXPECT_TRUE(b.pictures.checked.empty());
}

// Boxes also store the corner: cell 400 gives (900, -900), and cell 397, in column 16, gives (600,
// -900). The fifth request leaves the state unchanged and shows kAllBoxesUsed.
TEST(Boxes, fourBoxesThenTheFifthRequestIsRefused) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 4; ++k) {
    askObject(b, "Doos");
    EXPECT_EQ(b.state.boxCount, k);
    EXPECT_TRUE(b.view.markers.doos[k - 1].visible);
    b.clickAt(400 - k + 1);
  }
  EXPECT_EQ(b.level.boxPos[0], (Vec3{900, 0, -900}));
  EXPECT_EQ(b.level.boxPos[3], (Vec3{600, 0, -900}));
  const EditorState before = b.state;
  askObject(b, "Doos");
  EXPECT_EQ(b.state, before);
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{kAllBoxesUsed});
}

// Ticking Muur drops the box request before any click, so the box keeps (1500, 0, 1500). The count
// is still 1 after the next request, so the dropped request gave its slot back.
TEST(Boxes, aBoxNeverClickedKeepsItsParkedPositionAndItsSlotStaysFree) {
  EditorBench b("Klein");
  askObject(b, "Doos");
  b.view.panel.Muur = true;
  b.rules.MuurClick();  // drops the box request
  b.clickAt(1);
  EXPECT_EQ(b.level.boxPos[0], (Vec3{1500, 0, 1500}));
  askObject(b, "Doos");
  EXPECT_EQ(b.state.boxCount, 1);
}

// The prompt gives "kies type object". Text that matches no item, such as lower-case "doos", gives
// no message and no state change. Both cases still untick verhogen.
TEST(Objects, promptOrUnknownTextOnlyUnticksTheTools) {
  EditorBench b("Klein");
  b.view.panel.verhogen = true;
  askObject(b, "kies object");
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{"kies type object"});
  EXPECT_FALSE(b.view.panel.verhogen);
  b.view.panel.verhogen = true;
  const EditorState before = b.state;
  askObject(b, "doos");
  EXPECT_EQ(b.state, before);
  EXPECT_FALSE(b.view.panel.verhogen);
  EXPECT_EQ(b.dialogs.messages.size(), 1u);
}

// A vertical door stores direction 2 and cell 22's corner (-900, 900). Its click shows the trigger
// reminder and makes the trigger pending in the same slot. The trigger marker follows the pointer
// to cell 43 at left 100 + 5, and the trigger's click stores that cell's corner (-800, 800).
TEST(Doors, doorThenTriggerFillTheSameSlot) {
  EditorBench b("Heel groot");
  askObject(b, "Deur verticaal");
  EXPECT_EQ(b.state.doorCount, 1);
  EXPECT_TRUE(b.state.doorPending);
  EXPECT_EQ(b.level.doorDir[0], 0);
  EXPECT_EQ(b.view.markers.deur[0].picture, "menu/deurvert.bmp");
  b.clickAt(22);  // door at A
  EXPECT_EQ(b.level.doorDir[0], 2);
  EXPECT_EQ(b.level.doorPos[0], (Vec3{-900, 0, 900}));
  EXPECT_EQ(b.dialogs.messages,
            std::vector<std::string>{"na het plaatsen van een deur, de vloertrigger plaatsen"});
  EXPECT_TRUE(b.state.triggerPending);
  EXPECT_FALSE(b.state.doorPending);
  EXPECT_TRUE(b.view.markers.deurtrigger[0].visible);
  // Until its click the trigger lies under its door.
  EXPECT_EQ(b.level.triggerPos[0], (Vec3{-900, 0, 900}));
  b.rules.cellMouseMove(43, 1, 1);
  EXPECT_EQ(b.view.markers.deurtrigger[0].left, 105);
  EXPECT_EQ(b.view.markers.deur[0].left, 55);  // the door stays over A
  b.clickAt(43);                               // trigger at B
  EXPECT_EQ(b.level.triggerPos[0], (Vec3{-800, 0, 800}));
  EXPECT_FALSE(b.state.triggerPending);
  EXPECT_EQ(b.dialogs.messages.size(), 1u);
}

// Horizontal doors store direction 1 and show "menu/deurhori.bmp".
TEST(Doors, horizontalDoorsGetDirectionOneAndTheirPicture) {
  EditorBench b("Klein");
  askObject(b, "Deur horizontaal");
  EXPECT_EQ(b.view.markers.deur[0].picture, "menu/deurhori.bmp");
  b.clickAt(1);
  EXPECT_EQ(b.level.doorDir[0], 1);
}

// Door 1 sits at cell 1. Requesting door 2 while door 1's trigger waits lets one click at cell 2
// serve both. triggerDoor is 1-based, so 2 here means slot index 1.
TEST(Doors, aSecondDoorBeforeTheFirstTriggerKeepsEachTriggerWithItsDoor) {
  EditorBench b("Heel groot");
  askObject(b, "Deur horizontaal");
  b.clickAt(1);
  askObject(b, "Deur verticaal");
  EXPECT_EQ(b.state.doorCount, 2);
  b.clickAt(2);
  // The click put door 1's waiting trigger and door 2 on the same cell;
  // door 2's trigger waits next.
  EXPECT_EQ(b.level.triggerPos[0], (Vec3{-900, 0, 1000}));
  EXPECT_EQ(b.level.doorPos[1], (Vec3{-900, 0, 1000}));
  EXPECT_TRUE(b.state.triggerPending);
  EXPECT_EQ(b.state.triggerDoor, 2);
  EXPECT_EQ(b.dialogs.messages.size(), 2u);
}

// Each pass places a door and then its trigger one row below. The 9 messages are eight trigger
// reminders followed by kAllDoorsUsed.
TEST(Doors, aNinthDoorIsRefusedWithAMessage) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 8; ++k) {
    askObject(b, "Deur horizontaal");
    b.clickAt(k);       // door
    b.clickAt(k + 20);  // trigger
  }
  const LevelData eight = b.level;
  const GridMarkers markers = b.view.markers;
  askObject(b, "Deur verticaal");
  EXPECT_FALSE(b.state.doorPending);
  b.clickAt(300);
  EXPECT_EQ(b.level, eight);
  EXPECT_EQ(b.view.markers, markers);
  EXPECT_EQ(b.dialogs.messages.size(), 9u);
  EXPECT_EQ(b.dialogs.messages.back(), kAllDoorsUsed);
}

// The refused ninth request leaves the eighth door's trigger waiting: triggerDoor stays 8 (slot
// index 7). Its marker follows the pointer to cell 400 at 950 + 5, and the click stores (900,
// -900). Door 7's trigger, at cell 27 in column 6, is at (-400, 900).
TEST(Doors, theEighthDoorsTriggerStillLandsWhenANinthIsRefused) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 8; ++k) {
    askObject(b, "Deur horizontaal");
    b.clickAt(k);
    if (k < 8) b.clickAt(k + 20);
  }
  askObject(b, "Deur horizontaal");
  EXPECT_FALSE(b.state.doorPending);
  EXPECT_EQ(b.state.triggerDoor, 8);
  b.rules.cellMouseMove(400, 2, 2);
  EXPECT_EQ(b.view.markers.deurtrigger[7].left, 955);
  b.clickAt(400);
  EXPECT_EQ(b.level.triggerPos[7], (Vec3{900, 0, -900}));
  EXPECT_FALSE(b.state.triggerPending);
  EXPECT_EQ(b.level.triggerPos[6], (Vec3{-400, 0, 900}));
}

// Ticking verlagen drops the door request, so the click leaves slot 0 zeroed and the next door
// takes that slot.
TEST(Doors, aDoorRequestDroppedByAToolBoxLeavesItsSlotFree) {
  EditorBench b("Klein");
  askObject(b, "Deur verticaal");
  b.view.panel.verlagen = true;
  b.rules.verlagenClick();
  b.clickAt(1);
  EXPECT_EQ(b.level.doorDir[0], 0);
  EXPECT_EQ(b.level.doorPos[0], (Vec3{}));
  askObject(b, "Deur horizontaal");
  EXPECT_EQ(b.state.doorCount, 1);
  b.clickAt(2);
  EXPECT_EQ(b.level.doorDir[0], 1);
}

// The missing picture is reported once even though a door is requested twice, and each door still
// places and gives its trigger reminder. The message order puts the report before the first
// reminder.
TEST(Doors, aMissingDoorPictureIsReportedOnceAndTheDoorsStillPlace) {
  EditorBench b("Klein");
  b.pictures.missing.insert("menu/deurhori.bmp");
  askObject(b, "Deur horizontaal");
  b.clickAt(1);
  b.clickAt(2);
  askObject(b, "Deur horizontaal");
  EXPECT_EQ(b.state.doorCount, 2);
  b.clickAt(3);
  EXPECT_EQ(b.dialogs.messages,
            (std::vector<std::string>{"Cannot open file \"menu/deurhori.bmp\"",
                                      "na het plaatsen van een deur, de vloertrigger plaatsen",
                                      "na het plaatsen van een deur, de vloertrigger plaatsen"}));
  EXPECT_EQ(b.level.doorDir[0], 1);
  EXPECT_EQ(b.level.doorDir[1], 1);
}

}  // namespace
}  // namespace vex
