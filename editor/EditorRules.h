#pragma once
// Everything the editor does in answer to the user, without widgets: the
// grid window's events (creation, activation, pointer over a cell, cell
// click) and the tool panel's buttons and tool boxes. Each handler reads the
// panel's ticks and texts from the view, changes the level, the editor's
// variables and the view, and may show messages.

#include <set>
#include <string>
#include <vector>

#include "editor/EditHistory.h"
#include "editor/EditorState.h"
#include "editor/EditorView.h"
#include "editor/LevelObjects.h"
#include "editor/PictureSource.h"
#include "level/LevelData.h"
#include "platform/Dialogs.h"

namespace vex {

enum class ToolBox { Muur, Muurdel, verhogen, verlagen, Wissen };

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

  // --- editing comfort --------------------------------------------------------
  // Ctrl+Z and Ctrl+Y: a waiting request is dropped, then one editing action
  // is taken back or done again. False when there is none.
  bool undo();
  bool redo();
  bool canUndo() const { return history_.canUndo(); }
  bool canRedo() const { return history_.canRedo(); }
  const EditHistory& history() const { return history_; }
  // Escape: every waiting request is dropped with what it showed; a door
  // waiting for its trigger keeps the trigger under the door.
  void cancelRequests();
  bool requestPending() const;
  // The marker of the request the next click completes (the one named
  // first by requestText); none when nothing waits.
  const MarkerView* pendingMarker() const;
  // What the next click on the grid will do ("Klik: deur 3 plaatsen"); empty
  // when it only paints.
  std::string requestText() const;
  // A size typed or picked in the size box: one of the three sizes, in any
  // letter case, is applied as FormActivate does; any other text is refused
  // with a message and changes nothing. True when applied.
  bool chooseSize(const std::string& typedText);
  // Removes what stands on the cell (right-click, or a click with "Wissen"):
  // a stair or box frees its slot, a door goes with its trigger and a
  // trigger with its door, a spawn loses its flag. Start and finish stay:
  // they are moved, not removed. Waiting requests are dropped first. True
  // when something was removed.
  bool erase(int cellNumber);
  // A drag from one cell to another: the object on the first cell (start,
  // finish, a spawn, a door, a trigger, a box or a stair, the first found in
  // that order) moves to the second; waiting requests are dropped first.
  // True when something moved.
  bool moveObject(int fromCell, int toCell);

  // --- the grid window -----------------------------------------------------
  // Clears the cell codes and the start request and starts the undo history.
  // (The pointer request of creation belongs to the window.)
  void FormCreate();
  // Applies the size text: "Klein", "Groot" or "Heel groot" set the half
  // width and the level's levelSize, show the cells of the level and hide
  // the others; other text changes nothing. A new size drops waiting
  // requests and is one undo step; the same size again is no step.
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
  void WissenClick() { toolBoxClicked(ToolBox::Wissen); }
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
  // Drops the waiting requests named: each marker goes back to what it
  // showed at the last finished action, so no marker is left standing
  // where no object is.
  struct Dropped {
    bool stair = false, door = false, box = false, start = false, spawns = false;
  };
  void dropRequests(Dropped which);
  // Ends an editing action: what changed is one undo step.
  void commit();
  EditorModelRefs model() { return {level_, state_, view_}; }
  // The hover highlight for the pointer at (x, y) inside the cell.
  void showHover(int cellNumber, int x, int y);
  void placeStair(int cellNumber);
  // The placed objects on the cell, as their markers show them; objects
  // waiting for their click are not on any cell yet.
  std::vector<PlacedObject> objectsAt(int cellNumber) const;
  void removeObject(const PlacedObject& object);
  bool eraseObjects(int cellNumber);
  void moveTo(const PlacedObject& object, int cellNumber);
  void placeBox(int cellNumber);
  // Shows the cells of a side x side level and hides the others.
  void showLevelArea(int side);
  bool showsLevelArea(int side) const;
  // Puts `path` on a control's picture; a picture that cannot be shown is
  // reported once per path and the control shows a stand-in.
  void showPicture(std::string& target, const std::string& path);

  LevelData& level_;
  EditorState& state_;
  EditorView& view_;
  PictureSource& pictures_;
  Dialogs& dialogs_;
  std::set<std::string> reportedPictures_;
  EditHistory history_;
};

}  // namespace vex
