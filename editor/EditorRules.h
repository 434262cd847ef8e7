#pragma once
// Everything the editor does in answer to the user, without widgets: the
// grid window's events (creation, activation, pointer over a cell, cell
// click) and the tool panel's buttons and tool boxes. Each handler reads the
// panel's ticks and texts from the view, changes the level, the editor's
// variables and the view, and may show messages.

#include <set>
#include <string>

#include "editor/EditorState.h"
#include "editor/EditorView.h"
#include "editor/PictureSource.h"
#include "level/LevelData.h"
#include "platform/Dialogs.h"

namespace vex {

enum class ToolBox { Muur, Muurdel, verhogen, verlagen };

class EditorRules {
 public:
  EditorRules(LevelData& level, EditorState& state, EditorView& view, PictureSource& pictures,
              Dialogs& dialogs);

  // --- opening a level ------------------------------------------------------
  // Makes `level` the edited level and shows all of it: the size choice
  // (the prompt when levelSize is none of the three sizes; the level keeps
  // its value), every cell's picture, every stair, door, trigger, box, the
  // start, the finish and the spawns, with the slot counters set so the
  // next placement goes to the next free slot. Nothing of the level is
  // changed: codes the editor cannot draw are kept and shown marked, so the
  // level saved without an edit gives the bytes it was read from. Pending
  // placements are dropped.
  void openLevel(const LevelData& level);

  // --- the grid window -----------------------------------------------------
  // Clears the cell codes and the start request. (The pointer request of
  // creation belongs to the window.)
  void FormCreate();
  // Applies the size text: "Klein", "Groot" or "Heel groot" set the half
  // width and hide the cells outside the level; other text changes nothing.
  // A hidden cell is never shown again.
  void FormActivate(const std::string& sizeText);
  // The pointer moved to (x, y) inside cell `cellNumber`'s picture.
  void cellMouseMove(int cellNumber, int x, int y);
  // Moves every marker whose placement is pending over cell `cellNumber`.
  void muisbeweeg(int x, int y, int cellNumber);
  // A click on cell `cellNumber`: the ticked painting tools, then every
  // pending placement.
  void veranderplaatje(int cellNumber);

  // --- the tool panel --------------------------------------------------------
  // The user clicked a tool box; the view's tick already shows the state
  // the click gave it.
  void toolBoxClicked(ToolBox box);
  void MuurClick() { toolBoxClicked(ToolBox::Muur); }
  void MuurdelClick() { toolBoxClicked(ToolBox::Muurdel); }
  void verhogenClick() { toolBoxClicked(ToolBox::verhogen); }
  void verlagenClick() { toolBoxClicked(ToolBox::verlagen); }
  void Button2Click();  // "Startplaats"
  void Button3Click();  // "Trap plaatsen"
  void Button4Click();  // "object plaatsen"
  void Button5Click();  // "Finish"

 private:
  void paintCell(int cellNumber);
  void setCellCode(int cellNumber, int code);
  void placePending(int cellNumber);
  void placeDoor(int cellNumber);
  void placeTrigger(int cellNumber);
  void requestDoor(bool horizontal);
  void requestBox();
  void untickToolBoxes();
  // Puts `path` on a control's picture; a picture that cannot be shown is
  // reported once per path and the control shows a stand-in.
  void showPicture(std::string& target, const std::string& path);

  LevelData& level_;
  EditorState& state_;
  EditorView& view_;
  PictureSource& pictures_;
  Dialogs& dialogs_;
  std::set<std::string> reportedPictures_;
};

}  // namespace vex
