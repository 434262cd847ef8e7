#pragma once
// The editor's own variables: where the pointer is inside the hovered cell,
// the half width of the level being drawn, the placements the panel has
// armed and the slot counters. The grid window owns one; the panel arms the
// requests and the grid's cell clicks complete them.

namespace vex {

struct EditorState {
  // Pointer position inside the last hovered cell picture, in its own pixels.
  int cellMouseX = 0;
  int cellMouseY = 0;
  // Half the level's width in world units (250, 500 or 1000); 0 until a
  // known size is chosen.
  float halfExtent = 0;

  bool startPending = false;
  bool finishPending = false;
  bool zombiePending = false;
  bool chickenPending = false;
  bool snakePending = false;
  bool boxPending = false;
  bool stairPending = false;
  bool doorPending = false;
  bool triggerPending = false;

  // The slot (1-based) of the last stair, box and door request: the first
  // free slot when it was made. A request takes no slot in the level until
  // its click, so a request dropped leaves nothing behind.
  int stairCount = 0;
  int boxCount = 0;
  int doorCount = 0;
  // The door (1-based slot) whose floor trigger waits for its click; 0 none.
  int triggerDoor = 0;
  // What the waiting stair and door requests will write.
  int pendingStairCode = 0;
  int pendingDoorDir = 0;

  friend bool operator==(const EditorState&, const EditorState&) = default;
};

}  // namespace vex
