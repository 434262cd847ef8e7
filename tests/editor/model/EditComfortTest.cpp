// Undo and redo over the editor model, removing and moving objects, waiting
// requests and the size box.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "EditorFakes.h"
#include "ModelSnapshot.h"
#include "editor/LevelObjects.h"
#include "editor/SizeChoice.h"
#include "level/LevelText.h"

namespace vex {
namespace {

using test::EditorBench;
using test::ModelSnapshot;
using test::rightClick;
using test::snapshotOf;

// Sets the panel's direction and kind, then `Button3Click` makes the stair request; `furnish` uses
// the defaults.
void askStair(EditorBench& b, const char* direction = "Rechts", const char* kind = "Wit -> Geel") {
  b.view.panel.stijgrichting = direction;
  b.view.panel.traptype = kind;
  b.rules.Button3Click();
}

// Sets the panel's object choice, then `Button4Click` makes the request for it.
void askObject(EditorBench& b, const char* item) {
  b.view.panel.objectkeuze = item;
  b.rules.Button4Click();
}

// Unlike the toggling click in `ToolBoxTest`, this helper only ever ticks, and it reaches `Wissen`
// as the fifth index, so `ToolBox`'s fifth value must be `Wissen`. Other ticks are left as they
// are, so callers untick first when they want one tool alone.
void tick(EditorBench& b, ToolBox box) {
  PanelView& p = b.view.panel;
  bool* ticks[] = {&p.Muur, &p.Muurdel, &p.verhogen, &p.verlagen, &p.Wissen};
  *ticks[static_cast<int>(box)] = true;
  b.rules.toolBoxClicked(box);
}

// Writes the view directly with no handler, so pending requests survive.
void untickAll(EditorBench& b) {
  PanelView& p = b.view.panel;
  p.Muur = p.Muurdel = p.verhogen = p.verlagen = p.Wissen = false;
}

// A "Groot" level with something of every kind on it already.
void furnish(EditorBench& b) {
  // Walls go in cell 23's top band (30, 5) and cell 24's left band (5, 30); "remove wall" later
  // clicks the band in cell 23.
  tick(b, ToolBox::Muur);
  b.clickAt(23, 30, 5);
  b.clickAt(24, 5, 30);
  // Leaves no tool ticked before the object requests are made.
  untickAll(b);
  // The objects land in fixed cells the actions refer to: stair 45, door 46 with its trigger 47,
  // box 48, zombie 49, start 1 and finish 190.
  askStair(b);
  b.clickAt(45);
  askObject(b, "Deur horizontaal");
  b.clickAt(46);
  b.clickAt(47);
  askObject(b, "Doos");
  b.clickAt(48);
  askObject(b, "Zombie Startpunt");
  b.clickAt(49);
  b.rules.Button2Click();
  b.clickAt(1);
  b.rules.Button5Click();
  b.clickAt(190);
}

// `prepare` may make requests or tick tools before the snapshot; `act` must add exactly one undo
// step.
struct Action {
  const char* name;
  std::function<void(EditorBench&)> prepare;  // not measured: requests, ticks
  std::function<void(EditorBench&)> act;      // the one undo step
};

// Built once as a function-local static. Each act either fills a cell `furnish` left empty or
// works on an object `furnish` placed: the erase and drag rows use cells 45, 46, 47, 48, 49 and 1.
const std::vector<Action>& actions() {
  static const std::vector<Action> table{
      {"wall top band", [](EditorBench& b) { tick(b, ToolBox::Muur); },
       [](EditorBench& b) { b.clickAt(60, 30, 5); }},
      {"wall left band", [](EditorBench& b) { tick(b, ToolBox::Muur); },
       [](EditorBench& b) { b.clickAt(60, 5, 30); }},
      {"diagonal", [](EditorBench& b) { tick(b, ToolBox::Muur); },
       [](EditorBench& b) { b.clickAt(60, 30, 30); }},
      {"remove wall", [](EditorBench& b) { tick(b, ToolBox::Muurdel); },
       [](EditorBench& b) { b.clickAt(23, 30, 5); }},
      {"raise", [](EditorBench& b) { tick(b, ToolBox::verhogen); }, [](EditorBench& b) { b.clickAt(70); }},
      {"lower",
       [](EditorBench& b) {
         // Cell 70 is raised first, so the measured lowering has something to change.
         tick(b, ToolBox::verhogen);
         b.clickAt(70);
         tick(b, ToolBox::verlagen);
       },
       [](EditorBench& b) { b.clickAt(70); }},
      {"start", [](EditorBench& b) { b.rules.Button2Click(); }, [](EditorBench& b) { b.clickAt(80); }},
      {"finish", [](EditorBench& b) { b.rules.Button5Click(); }, [](EditorBench& b) { b.clickAt(81); }},
      {"stair", [](EditorBench& b) { askStair(b, "Onder", "Wit -> Rood"); },
       [](EditorBench& b) { b.clickAt(82); }},
      {"box", [](EditorBench& b) { askObject(b, "Doos"); }, [](EditorBench& b) { b.clickAt(83); }},
      {"door", [](EditorBench& b) { askObject(b, "Deur verticaal"); }, [](EditorBench& b) { b.clickAt(84); }},
      {"trigger",
       [](EditorBench& b) {
         // A second door at 84 leaves its trigger waiting, so the measured click on 85 places that
         // trigger.
         askObject(b, "Deur verticaal");
         b.clickAt(84);
       },
       [](EditorBench& b) { b.clickAt(85); }},
      {"chicken", [](EditorBench& b) { askObject(b, "Grote Kip Startpunt"); },
       [](EditorBench& b) { b.clickAt(86); }},
      {"snake", [](EditorBench& b) { askObject(b, "Slang Startpunt"); },
       [](EditorBench& b) { b.clickAt(87); }},
      {"zombie moved", [](EditorBench& b) { askObject(b, "Zombie Startpunt"); },
       [](EditorBench& b) { b.clickAt(88); }},
      {"size", [](EditorBench&) {}, [](EditorBench& b) { b.rules.chooseSize("heel groot"); }},
      {"erase stair", [](EditorBench&) {}, [](EditorBench& b) { rightClick(b, 45); }},
      {"erase door by its trigger", [](EditorBench&) {}, [](EditorBench& b) { rightClick(b, 47); }},
      {"erase box with Wissen", [](EditorBench& b) { tick(b, ToolBox::Wissen); },
       [](EditorBench& b) { b.clickAt(48); }},
      {"erase zombie", [](EditorBench&) {}, [](EditorBench& b) { rightClick(b, 49); }},
      {"drag start", [](EditorBench&) {}, [](EditorBench& b) { b.rules.moveObject(1, 65); }},
      {"drag door", [](EditorBench&) {}, [](EditorBench& b) { b.rules.moveObject(46, 66); }},
      {"drag stair", [](EditorBench&) {}, [](EditorBench& b) { b.rules.moveObject(45, 67); }},
  };
  return table;
}

// Each action runs on its own freshly furnished bench. It must change the snapshot and add one
// step. Undo must bring the level back, redo must bring the whole snapshot back, and a second redo
// must fail, because only the undone step was on the redo side.
TEST(Undo, everyActionIsUndoneAndRedoneExactly) {
  for (const Action& action : actions()) {
    EditorBench b("Groot");
    furnish(b);
    action.prepare(b);
    const ModelSnapshot before = snapshotOf(b);
    const std::size_t steps = b.rules.history().undoSteps();
    action.act(b);
    const ModelSnapshot after = snapshotOf(b);
    EXPECT_FALSE(after == before) << action.name << " changed nothing";
    EXPECT_EQ(b.rules.history().undoSteps(), steps + 1) << action.name;
    // `ASSERT` because the redo checks below only mean something after a successful undo.
    ASSERT_TRUE(b.rules.undo()) << action.name;
    // The request a step was made from was a waiting request, dropped by
    // undo: compare the level and what the grid shows.
    EditorBench fresh("Groot");
    // A second bench furnished the same way gives the state without anything `prepare` added,
    // which is what the snapshot shows when undo also dropped the request.
    furnish(fresh);
    const ModelSnapshot furnished = snapshotOf(fresh);
    EXPECT_TRUE(snapshotOf(b) == furnished || snapshotOf(b) == before) << action.name;
    // Whichever snapshot matched, the level itself must be exactly the one from before the step.
    EXPECT_EQ(b.level, before.level) << action.name;
    ASSERT_TRUE(b.rules.redo()) << action.name;
    EXPECT_TRUE(snapshotOf(b) == after) << action.name;
    EXPECT_FALSE(b.rules.redo()) << action.name;
  }
}

// The request and the hover before the box click add no step of their own. The one undo takes back
// the box and also drops the request and hides box marker 0.
TEST(Undo, aRequestIsNoStepOfItsOwn) {
  EditorBench b("Groot");
  const ModelSnapshot start = snapshotOf(b);
  askObject(b, "Doos");
  b.rules.cellMouseMove(30, 10, 10);
  b.clickAt(30);
  b.rules.undo();
  EXPECT_TRUE(snapshotOf(b) == start);
  EXPECT_FALSE(b.state.boxPending);
  EXPECT_FALSE(b.view.markers.doos[0].visible);
}

// Raising cell 6 after undoing the raise of cell 5 clears the redo side. Cell 5 is back to 0, and
// cell 6 holds the raise's code 20.
TEST(Undo, aNewActionForgetsRedo) {
  EditorBench b("Groot");
  tick(b, ToolBox::verhogen);
  b.clickAt(5);
  b.rules.undo();
  EXPECT_TRUE(b.rules.canRedo());
  b.clickAt(6);
  EXPECT_FALSE(b.rules.canRedo());
  EXPECT_EQ(b.code(5), 0);
  EXPECT_EQ(b.code(6), 20);
}

// Each of the 250 wall clicks is one step, and the size the bench chose is one more, so 251 undos
// must succeed before undo fails and the grid is back to its start.
TEST(Undo, keepsAtLeastTwoHundredSteps) {
  EditorBench b("Heel groot");
  tick(b, ToolBox::Muur);
  const LevelData start = b.level;
  for (int cell = 1; cell <= 250; ++cell) b.clickAt(cell, 30, 5);
  int undone = 0;
  while (b.rules.undo()) ++undone;
  EXPECT_EQ(undone, 251);  // 250 walls and the size
  EXPECT_EQ(b.level.grid, start.grid);
}

// A click with no tool ticked and a `verlagen` click on an unraised cell both change nothing, so
// neither is recorded.
TEST(Undo, aClickThatChangesNothingIsNoStep) {
  EditorBench b("Groot");
  const std::size_t steps = b.rules.history().undoSteps();
  b.clickAt(5);
  tick(b, ToolBox::verlagen);
  b.clickAt(5);  // white cannot go lower
  EXPECT_EQ(b.rules.history().undoSteps(), steps);
}

// The fixed seed makes the thousand actions the same on every run. The history must end up above
// 200 steps but not above `kMaxSteps`, and undoing until undo fails must give back the level text
// of the bench with no size.
TEST(Undo, aThousandRandomActionsUndoneGiveTheFreshLevel) {
  EditorBench b;
  const std::string fresh = writeLevelText(b.level);
  std::mt19937 random(20261213);
  // Both ends of the range are included.
  const auto pick = [&random](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const char* const sizes[] = {"Klein", "Groot", "Heel groot"};
  const char* const objects[] = {"Zombie Startpunt", "Grote Kip Startpunt", "Slang Startpunt", "Doos",
                                 "Deur horizontaal", "Deur verticaal"};
  const char* const directions[] = {"Boven", "Onder", "Links", "Rechts"};
  const char* const kinds[] = {"Wit -> Geel", "Geel -> Rood", "Wit -> Rood"};
  for (int i = 0; i < 1000; ++i) {
    const int cell = pick(1, 100);
    switch (pick(0, 11)) {
      case 0:
        b.rules.chooseSize(sizes[pick(0, 2)]);
        break;
      case 1:
      case 2:
        untickAll(b);
        tick(b, static_cast<ToolBox>(pick(0, 3)));
        b.clickAt(cell, pick(0, 49), pick(0, 49));
        break;
      case 3:
        askStair(b, directions[pick(0, 3)], kinds[pick(0, 2)]);
        b.clickAt(cell);
        break;
      case 4:
      case 5:
        askObject(b, objects[pick(0, 5)]);
        b.clickAt(cell);
        break;
      case 6:
        b.rules.Button2Click();
        b.clickAt(cell);
        break;
      case 7:
        // Undo is tried, and only when it returns false does the case fall through to a right
        // click on the cell.
        if (b.rules.undo()) break;
        [[fallthrough]];
      case 8:
        rightClick(b, cell);
        break;
      case 9:
        b.rules.moveObject(cell, pick(1, 100));
        break;
      case 10:
        b.rules.redo();
        break;
      case 11:
        askObject(b, objects[pick(0, 5)]);
        b.rules.cancelRequests();
        break;
    }
  }
  EXPECT_LE(b.rules.history().undoSteps(), EditHistory::kMaxSteps);
  EXPECT_GT(b.rules.history().undoSteps(), 200u);
  EXPECT_NE(writeLevelText(b.level), fresh);
  // Undoes until undo returns false.
  while (b.rules.undo()) {
  }
  EXPECT_EQ(writeLevelText(b.level), fresh);
}

// --- erase ---------------------------------------------------------------

TEST(Erase, everyObjectKindLeavesItsSlotAsIfNeverPlaced) {
  EditorBench b("Groot");
  // Taken before `furnish`, so it holds the values of slots that were never used.
  const LevelData empty = b.level;
  furnish(b);
  // A chicken and a snake are added so every object kind is on the level before erasing.
  askObject(b, "Grote Kip Startpunt");
  b.clickAt(50);
  askObject(b, "Slang Startpunt");
  b.clickAt(51);
  // Stair 45, door 46, box 48 and the three spawns at 49, 50 and 51 must each report a removal.
  for (int cell : {45, 46, 48, 49, 50, 51}) EXPECT_TRUE(b.rules.erase(cell)) << cell;
  // The expected level starts from the current one, so the walls, start and finish carry over.
  // Only the slot arrays go back to the empty level's values and the spawns to false with zero
  // positions.
  LevelData expected = b.level;
  expected.stairCode = empty.stairCode;
  expected.stairX = empty.stairX;
  expected.stairZ = empty.stairZ;
  expected.doorDir = empty.doorDir;
  expected.doorPos = empty.doorPos;
  expected.triggerPos = empty.triggerPos;
  expected.boxPos = empty.boxPos;
  expected.hasZombie = expected.hasChicken = expected.hasSnake = false;
  expected.zombieStart = expected.chickenStart = expected.snakeStart = Vec3{};
  EXPECT_EQ(b.level, expected);
  // The stair, door, trigger and box markers must all be back in their parked places, and the
  // spawn markers hidden.
  const GridMarkers parked = EditorView::parkedMarkers();
  EXPECT_EQ(b.view.markers.trap, parked.trap);
  EXPECT_EQ(b.view.markers.deur, parked.deur);
  EXPECT_EQ(b.view.markers.deurtrigger, parked.deurtrigger);
  EXPECT_EQ(b.view.markers.doos, parked.doos);
  EXPECT_FALSE(b.view.markers.zombiespawn.visible);
  EXPECT_FALSE(b.view.markers.kipspawn.visible);
  EXPECT_FALSE(b.view.markers.slangspawn.visible);
}

// Start at 1, finish at 190 and the empty cell 77 all refuse the erase, leaving the snapshot and
// the step count unchanged.
TEST(Erase, startAndFinishStayAndAnEmptyCellChangesNothing) {
  EditorBench b("Groot");
  furnish(b);
  const ModelSnapshot before = snapshotOf(b);
  const std::size_t steps = b.rules.history().undoSteps();
  EXPECT_FALSE(b.rules.erase(1));
  EXPECT_FALSE(b.rules.erase(190));
  EXPECT_FALSE(b.rules.erase(77));
  EXPECT_TRUE(snapshotOf(b) == before);
  EXPECT_EQ(b.rules.history().undoSteps(), steps);
}

// Erasing the door's cell 46 or its trigger's cell 47 clears slot 0's direction, door position and
// trigger position alike.
TEST(Erase, aDoorGoesWithItsTriggerFromEitherCell) {
  for (int cell : {46, 47}) {
    EditorBench b("Groot");
    furnish(b);
    EXPECT_TRUE(b.rules.erase(cell));
    EXPECT_EQ(b.level.doorDir[0], 0);
    EXPECT_EQ(b.level.doorPos[0], Vec3{});
    EXPECT_EQ(b.level.triggerPos[0], Vec3{});
    EXPECT_FALSE(doorSlotUsed(b.level, 0));
  }
}

// The door at 10 is waiting for its trigger; erasing it also ends that wait, so the click on 11
// places no trigger and fills no slot.
TEST(Erase, aDoorWaitingForItsTriggerIsRemovedWithTheWait) {
  EditorBench b("Groot");
  askObject(b, "Deur horizontaal");
  b.clickAt(10);
  ASSERT_TRUE(b.state.triggerPending);
  EXPECT_TRUE(b.rules.erase(10));
  EXPECT_FALSE(b.state.triggerPending);
  EXPECT_FALSE(doorSlotUsed(b.level, 0));
  b.clickAt(11);
  EXPECT_FALSE(doorSlotUsed(b.level, 0));
}

// Eight stairs fill every stair slot. Erasing the one at cell 3 frees slot 2, and the next request
// takes it: `stairCount` 3 is that slot index plus one, and the code and position at cell 300 go
// into index 2. After that, a further request finds every slot used again.
TEST(Erase, slotsAreReusedSoANinthStairFitsAfterErasingOne) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 8; ++k) {
    askStair(b);
    b.clickAt(k);
  }
  EXPECT_TRUE(b.rules.erase(3));
  askStair(b, "Boven", "Wit -> Rood");
  EXPECT_TRUE(b.dialogs.messages.empty());
  EXPECT_EQ(b.state.stairCount, 3);
  b.clickAt(300);
  EXPECT_EQ(b.level.stairCode[2], stairCode(0, 6));
  EXPECT_EQ(b.level.stairX[2], 900);
  EXPECT_EQ(b.level.stairZ[2], -400);
  askStair(b);
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{kAllStairsUsed});
}

// The eight doors have their triggers 20 cells further on, so 25 is the trigger of the door in
// slot 4. The next door takes slot 4 (`doorCount` 5) and gets direction 2 as a vertical door.
// Boxes work the same way: erasing cell 102 frees slot 1, and the next request shows `boxCount` 2.
TEST(Erase, doorSlotsAndBoxesAreReused) {
  EditorBench b("Heel groot");
  for (int k = 1; k <= 8; ++k) {
    askObject(b, "Deur horizontaal");
    b.clickAt(k);
    b.clickAt(k + 20);
  }
  EXPECT_TRUE(b.rules.erase(25));  // door 5, by its trigger
  askObject(b, "Deur verticaal");
  EXPECT_EQ(b.state.doorCount, 5);
  b.clickAt(300);
  b.clickAt(301);
  EXPECT_EQ(b.level.doorDir[4], 2);
  for (int k = 1; k <= 4; ++k) {
    askObject(b, "Doos");
    b.clickAt(100 + k);
  }
  EXPECT_TRUE(b.rules.erase(102));
  EXPECT_FALSE(boxPlaced(b.level, 1));
  askObject(b, "Doos");
  EXPECT_EQ(b.state.boxCount, 2);
}

// Cell 22 sits at canvas 50, 50, and the start marker is placed 15 right and 7 down inside it.
// Moving along the row changes x by 100 per cell, from -350 to -250. `moveObject` refuses an empty
// source cell, a move onto the same cell, and cell 20, which lies outside the "Groot" area.
TEST(Move, startAndFinishAreDraggedAndPlacedAgain) {
  EditorBench b("Groot");
  furnish(b);
  EXPECT_TRUE(b.rules.moveObject(1, 22));
  EXPECT_EQ(b.level.startPos, (Vec3{-350, 0, 350}));
  EXPECT_EQ(b.view.markers.start.left, 50 + 15);
  EXPECT_EQ(b.view.markers.start.top, 50 + 7);
  EXPECT_TRUE(b.rules.moveObject(190, 23));
  EXPECT_EQ(b.level.finishPos, (Vec3{-250, 0, 350}));
  b.rules.Button2Click();
  b.clickAt(24);
  EXPECT_EQ(b.level.startPos, (Vec3{-150, 0, 350}));
  EXPECT_FALSE(b.rules.moveObject(77, 78));  // nothing there
  EXPECT_FALSE(b.rules.moveObject(24, 24));
  EXPECT_FALSE(b.rules.moveObject(23, 20));  // outside the "Groot" area
}

// --- requests --------------------------------------------------------------

TEST(Requests, pressedTwiceLeaveOneObjectAndNothingAtTheOrigin) {
  // Pressing each request twice uses no second stair, box or door slot, and shows no second box
  // marker.
  EditorBench b("Groot");
  askStair(b);
  askStair(b);
  askObject(b, "Doos");
  askObject(b, "Doos");
  askObject(b, "Deur horizontaal");
  askObject(b, "Deur horizontaal");
  b.clickAt(33);
  b.clickAt(34);  // the trigger
  EXPECT_TRUE(stairSlotUsed(b.level, 0));
  EXPECT_FALSE(stairSlotUsed(b.level, 1));
  EXPECT_TRUE(boxPlaced(b.level, 0));
  EXPECT_FALSE(boxPlaced(b.level, 1));
  EXPECT_TRUE(doorSlotUsed(b.level, 0));
  EXPECT_FALSE(doorSlotUsed(b.level, 1));
  EXPECT_FALSE(b.view.markers.doos[1].visible);
}

// For each item, the hover text appears, then `cancelRequests` restores the snapshot and clears
// the text, and a later click on 40 places nothing.
TEST(Requests, escapeDropsTheRequestAndWhatItShowed) {
  for (const char* item : {"Doos", "Deur verticaal", "Zombie Startpunt"}) {
    EditorBench b("Groot");
    const ModelSnapshot before = snapshotOf(b);
    askObject(b, item);
    b.rules.cellMouseMove(40, 10, 10);
    EXPECT_FALSE(b.rules.requestText().empty());
    b.rules.cancelRequests();
    EXPECT_TRUE(snapshotOf(b) == before) << item;
    EXPECT_FALSE(b.rules.requestPending());
    EXPECT_EQ(b.rules.requestText(), "");
    b.clickAt(40);
    EXPECT_TRUE(snapshotOf(b) == before) << item;
  }
}

// Ticking `verhogen` drops the box and stair requests and takes their hover markers off the grid
// (`markerCell` 0). `Button5Click` does the same for the start request, so the click on 42 places
// only the finish.
TEST(Requests, aRequestDroppedByAToolOrFinishLeavesNoMarkerOnTheGrid) {
  EditorBench b("Groot");
  askObject(b, "Doos");
  askStair(b);
  b.rules.cellMouseMove(40, 10, 10);
  tick(b, ToolBox::verhogen);
  EXPECT_FALSE(b.view.markers.doos[0].visible);
  EXPECT_EQ(markerCell(b.view.markers.trap[0]), 0);
  b.rules.Button2Click();
  b.rules.cellMouseMove(41, 10, 10);
  b.rules.Button5Click();  // drops the start request
  EXPECT_FALSE(b.view.markers.start.visible);
  b.clickAt(42);
  EXPECT_EQ(markerCell(b.view.markers.finish), 42);
  EXPECT_FALSE(b.view.markers.start.visible);
}

// Cancelling while the trigger waits leaves the trigger at its door's position, with its marker on
// cell 12, and the later click on 40 does not move it.
TEST(Requests, escapeOnATriggerLeavesItUnderItsDoor) {
  EditorBench b("Groot");
  askObject(b, "Deur horizontaal");
  b.clickAt(12);
  b.rules.cellMouseMove(40, 10, 10);
  b.rules.cancelRequests();
  EXPECT_FALSE(b.state.triggerPending);
  EXPECT_EQ(b.level.triggerPos[0], b.level.doorPos[0]);
  EXPECT_EQ(markerCell(b.view.markers.deurtrigger[0]), 12);
  b.clickAt(40);
  EXPECT_EQ(b.level.triggerPos[0], b.level.doorPos[0]);
}

// The strip numbers slots from 1: with door slot 0 used, the next door is "deur 2", and after its
// trigger is placed the strip is empty.
TEST(Requests, theStripSaysWhatTheNextClickDoes) {
  EditorBench b("Groot");
  furnish(b);  // door 1 is placed
  askObject(b, "Deur verticaal");
  EXPECT_EQ(b.rules.requestText(), "Klik: deur 2 plaatsen");
  b.clickAt(60);
  EXPECT_EQ(b.rules.requestText(), "Klik: trigger van deur 2");
  b.clickAt(61);
  EXPECT_EQ(b.rules.requestText(), "");
  askStair(b);
  EXPECT_EQ(b.rules.requestText(), "Klik: trap 2 plaatsen");
}

// Choosing "Klein" drops all three waiting requests, so the click on cell 2 changes nothing.
// Undoing the size change restores both the level size and the panel text.
TEST(Requests, aSizeChangeDropsAWaitingRequest) {
  EditorBench b("Groot");
  askStair(b);
  askObject(b, "Doos");
  b.rules.Button2Click();
  b.rules.chooseSize("Klein");
  EXPECT_FALSE(b.rules.requestPending());
  const LevelData before = b.level;
  b.clickAt(2);
  EXPECT_EQ(b.level, before);
  EXPECT_EQ(b.level.levelSize, 250);
  b.rules.undo();
  EXPECT_EQ(b.level.levelSize, 500);
  EXPECT_EQ(b.view.panel.sizeText, "Groot");
}

// --- size ------------------------------------------------------------------

struct TypedSize {
  const char* text;
  float levelSize;  // 0: refused
};

// Case and surrounding spaces are ignored, and any other text is refused with `kSizeRefused`,
// leaving the snapshot as it was. The level size never becomes 0, because a refusal keeps the
// "Groot" the bench chose, and `halfExtent` equals the level size.
TEST(SizeChoice, onlyTheThreeSizesAreTaken) {
  const std::vector<TypedSize> table{
      {"Klein", 250},
      {"Groot", 500},
      {"Heel groot", 1000},
      {"klein", 250},
      {"HEEL GROOT", 1000},
      {" Groot ", 500},
      {"20", 0},
      {"", 0},
      {"Kies levelgrootte", 0},
      {"Heelgroot", 0},
      {"Klein!", 0},
      {"250", 0},
  };
  for (const TypedSize& t : table) {
    EditorBench b("Groot");
    const ModelSnapshot before = snapshotOf(b);
    const bool taken = b.rules.chooseSize(t.text);
    EXPECT_EQ(taken, t.levelSize != 0) << '"' << t.text << '"';
    if (taken) {
      EXPECT_EQ(b.level.levelSize, t.levelSize) << t.text;
      EXPECT_EQ(b.state.halfExtent, t.levelSize) << t.text;
      EXPECT_TRUE(b.dialogs.messages.empty()) << t.text;
    } else {
      EXPECT_TRUE(snapshotOf(b) == before) << t.text;
      EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{kSizeRefused}) << t.text;
    }
    EXPECT_NE(b.level.levelSize, 0) << t.text;
  }
}

// On a bench with no size, a refused text leaves `halfExtent` at 0 and the prompt in the size box.
TEST(SizeChoice, aRefusedTextOnAFreshLevelLeavesNoSize) {
  EditorBench b;
  EXPECT_FALSE(b.rules.chooseSize("20"));
  EXPECT_EQ(b.state.halfExtent, 0);
  EXPECT_EQ(b.view.panel.sizeText, kSizePrompt);
}

// --- hover -------------------------------------------------------------------

TEST(Hover, showsTheBandTheWallToolWillChange) {
  // Cell 22 sits at canvas 50, 50. Under `Muur`, the top band starts 16 pixels in and is 34 wide
  // and 15 high, the left band is the same shape turned, and the inner square runs 32 pixels from
  // offset 18. The point (16, 16) lies on the border and shows nothing. Under `verhogen`, the
  // whole 50-pixel cell is highlighted.
  EditorBench b("Groot");
  b.rules.cellMouseMove(22, 30, 30);
  EXPECT_FALSE(b.view.hover.visible);  // a click would change nothing
  tick(b, ToolBox::Muur);
  b.rules.cellMouseMove(22, 30, 5);
  EXPECT_EQ(b.view.hover, (HoverView{true, 66, 50, 34, 15}));
  b.rules.cellMouseMove(22, 5, 30);
  EXPECT_EQ(b.view.hover, (HoverView{true, 50, 66, 15, 34}));
  b.rules.cellMouseMove(22, 30, 30);
  EXPECT_EQ(b.view.hover, (HoverView{true, 68, 68, 32, 32}));
  b.rules.cellMouseMove(22, 16, 16);
  EXPECT_FALSE(b.view.hover.visible);
  untickAll(b);
  tick(b, ToolBox::verhogen);
  b.rules.cellMouseMove(22, 1, 1);
  EXPECT_EQ(b.view.hover, (HoverView{true, 50, 50, 50, 50}));
  b.rules.cellMouseMove(11, 1, 1);  // outside the "Groot" area
  EXPECT_FALSE(b.view.hover.visible);
}

}  // namespace
}  // namespace vex
