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

  int stairCount = 0;  // 0..9; 9 means all eight used and one more asked for
  int boxCount = 0;    // 0..4
  int doorCount = 0;   // one per door request; may pass 8

  friend bool operator==(const EditorState&, const EditorState&) = default;
};

}  // namespace vex
