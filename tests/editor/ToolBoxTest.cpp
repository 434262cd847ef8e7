// The four painting tool boxes exclude each other (with one exception) and
// drop stair, door and box requests; the start and finish buttons.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "EditorFakes.h"

namespace vex {
namespace {

using test::EditorBench;

// Ticks in the order Muur, Muurdel, verhogen, verlagen.
using Ticks = std::array<bool, 4>;

// Reads the four tool-box ticks in the `Ticks` order, so a whole panel state compares with one
// `EXPECT_EQ`.
Ticks ticksOf(const PanelView& p) {
  return {p.Muur, p.Muurdel, p.verhogen, p.verlagen};
}

// Writes the ticks straight into the view without running any handler, so a test can start from
// any combination of ticks.
void setTicks(PanelView& p, const Ticks& t) {
  p.Muur = t[0];
  p.Muurdel = t[1];
  p.verhogen = t[2];
  p.verlagen = t[3];
}

// The `ToolBox` value indexes the array, so the first four enum values must come in the order
// `Muur`, `Muurdel`, `verhogen`, `verlagen`. The tick is flipped before `toolBoxClicked` runs, so
// the handler sees the state after the click, as it would after a real click.
void click(EditorBench& b, ToolBox box) {
  // The click toggles the box, then its handler runs.
  bool* ticks[4]{&b.view.panel.Muur, &b.view.panel.Muurdel, &b.view.panel.verhogen, &b.view.panel.verlagen};
  bool& clicked = *ticks[static_cast<int>(box)];
  clicked = !clicked;
  b.rules.toolBoxClicked(box);
}

// A true entry means the handler forces that box off after the click. Each row's own entry is
// false, so the clicked box keeps its flipped tick.
struct ExclusionRow {
  ToolBox box;
  Ticks unticks;  // which boxes its handler unticks
};

// For each box, all 16 starting states are tried. The expected state is the start with the clicked
// box flipped, then every box the row unticks forced off. For example, `Muurdel` from bits 5
// (`Muur` and `verhogen` ticked) gives {false, true, true, false}: `Muurdel` leaves `verhogen`
// alone, which is the one exception.
TEST(ToolBoxes, exclusionTableFromEveryStartingState) {
  const std::vector<ExclusionRow> rows{
      {ToolBox::Muur, {false, true, true, true}},
      {ToolBox::Muurdel, {true, false, false, true}},
      {ToolBox::verhogen, {true, true, false, true}},
      {ToolBox::verlagen, {true, true, true, false}},
  };
  for (const ExclusionRow& row : rows) {
    for (int bits = 0; bits < 16; ++bits) {
      EditorBench b("Klein");
      Ticks start{};
      // Bit i of bits is the starting tick of box i.
      for (int i = 0; i < 4; ++i) start[i] = ((bits >> i) & 1) != 0;
      setTicks(b.view.panel, start);
      click(b, row.box);
      Ticks expected = start;
      const int clicked = static_cast<int>(row.box);
      expected[clicked] = !start[clicked];
      for (int i = 0; i < 4; ++i)
        if (row.unticks[i]) expected[i] = false;
      EXPECT_EQ(ticksOf(b.view.panel), expected) << "box " << clicked << " from " << bits;
    }
  }
}

// Every other pending flag and count is set to a non-default value, so the whole-state comparison
// would catch any change beyond the three requests the click drops. Each box is tried from
// all-unticked and all-ticked.
TEST(ToolBoxes, everyClickDropsStairDoorAndBoxRequestsOnly) {
  for (ToolBox box : {ToolBox::Muur, ToolBox::Muurdel, ToolBox::verhogen, ToolBox::verlagen}) {
    for (bool tickedBefore : {false, true}) {
      EditorBench b("Klein");
      EditorState& s = b.state;
      s.stairPending = s.doorPending = s.boxPending = true;
      s.startPending = s.finishPending = s.zombiePending = s.chickenPending = s.snakePending = true;
      s.triggerPending = true;
      s.stairCount = 2;
      s.boxCount = 1;
      s.doorCount = 3;
      EditorState expected = s;
      expected.stairPending = expected.doorPending = expected.boxPending = false;
      setTicks(b.view.panel, {tickedBefore, tickedBefore, tickedBefore, tickedBefore});
      click(b, box);
      EXPECT_EQ(b.state, expected);
    }
  }
}

// `Muur`'s handler unticks `verlagen`.
TEST(ToolBoxes, muurWhileVerlagenLeavesOnlyMuur) {
  EditorBench b("Klein");
  click(b, ToolBox::verlagen);
  click(b, ToolBox::Muur);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{true, false, false, false}));
}

// `Muurdel`'s handler leaves `verhogen` ticked, unlike every other pair.
TEST(ToolBoxes, muurdelWhileVerhogenLeavesBoth) {
  EditorBench b("Klein");
  click(b, ToolBox::verhogen);
  click(b, ToolBox::Muurdel);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, true, true, false}));
}

// `verhogen`'s handler unticks `Muurdel`, so the exception runs in one direction only.
TEST(ToolBoxes, verhogenWhileMuurdelLeavesOnlyVerhogen) {
  EditorBench b("Klein");
  click(b, ToolBox::Muurdel);
  click(b, ToolBox::verhogen);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, false, true, false}));
}

// The third click flips `verhogen` off, and its handler still unticks `Muurdel`, so nothing is
// left ticked.
TEST(ToolBoxes, untickingVerhogenWhileMuurdelIsTickedUnticksBoth) {
  EditorBench b("Klein");
  click(b, ToolBox::verhogen);
  click(b, ToolBox::Muurdel);
  click(b, ToolBox::verhogen);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, false, false, false}));
}

// A click that leaves no box ticked still runs the handler and drops the box request. The box
// count the request left stays at 1.
TEST(ToolBoxes, untickingTheOnlyTickedBoxStillDropsRequests) {
  EditorBench b("Klein");
  click(b, ToolBox::Muur);
  b.view.panel.objectkeuze = "Doos";
  b.rules.Button4Click();  // unticks Muur without its handler
  b.view.panel.Muur = true;
  click(b, ToolBox::Muur);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, false, false, false}));
  EXPECT_FALSE(b.state.boxPending);
  EXPECT_EQ(b.state.boxCount, 1);
}

// `Button2Click` unticks all four tools, arms the start and makes its marker visible, whatever was
// ticked before.
TEST(Startplaats, unticksTheToolsArmsTheStartAndShowsItsMarker) {
  EditorBench b("Klein");
  setTicks(b.view.panel, {false, true, true, false});
  b.rules.Button2Click();
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, false, false, false}));
  EXPECT_TRUE(b.state.startPending);
  EXPECT_TRUE(b.view.markers.start.visible);
}

// A second `Button2Click` changes neither the state nor the markers, and the following click on
// cell 7 gives the same level.
TEST(Startplaats, pressedTwiceBehavesAsOnce) {
  EditorBench once("Klein"), twice("Klein");
  once.rules.Button2Click();
  twice.rules.Button2Click();
  twice.rules.Button2Click();
  EXPECT_EQ(once.state, twice.state);
  EXPECT_EQ(once.view.markers, twice.view.markers);
  once.clickAt(7);
  twice.clickAt(7);
  EXPECT_EQ(once.level, twice.level);
}

// With no size chosen, `Button5Click` only adds the message: the pending requests, the ticks and
// the hidden finish marker all stay as they were.
TEST(Finish, beforeASizeIsChosenOnlyAMessage) {
  EditorBench b;
  setTicks(b.view.panel, {true, false, false, false});
  b.state.startPending = b.state.boxPending = true;
  const EditorState before = b.state;
  b.rules.Button5Click();
  EXPECT_EQ(b.dialogs.messages, std::vector<std::string>{"levelgrootte nog kiezen"});
  EXPECT_EQ(b.state, before);
  EXPECT_TRUE(b.view.panel.Muur);
  EXPECT_FALSE(b.view.markers.finish.visible);
}

// `Button5Click` drops the start, box, stair and the three spawn requests but leaves door and
// trigger pending. It then arms the finish, shows its marker and unticks the tools, with no
// message.
TEST(Finish, dropsStartStairBoxAndSpawnsButNotDoorsOrTriggers) {
  EditorBench b("Groot");
  EditorState& s = b.state;
  s.startPending = s.boxPending = s.zombiePending = s.stairPending = true;
  s.snakePending = s.chickenPending = s.doorPending = s.triggerPending = true;
  setTicks(b.view.panel, {false, true, true, false});
  b.rules.Button5Click();
  EXPECT_FALSE(s.startPending || s.boxPending || s.zombiePending || s.stairPending || s.snakePending ||
               s.chickenPending);
  EXPECT_TRUE(s.doorPending);
  EXPECT_TRUE(s.triggerPending);
  EXPECT_TRUE(s.finishPending);
  EXPECT_TRUE(b.view.markers.finish.visible);
  EXPECT_EQ(ticksOf(b.view.panel), (Ticks{false, false, false, false}));
  EXPECT_TRUE(b.dialogs.messages.empty());
}

// Even a bench made with the text "middel" lets `Button5Click` arm the finish rather than show the
// size message.
TEST(Finish, aTypedSizeIsEnoughForFinish) {
  EditorBench b("middel");
  b.rules.Button5Click();
  EXPECT_TRUE(b.state.finishPending);
}

}  // namespace
}  // namespace vex
