#pragma once
// The pointer's display count read and set through its show and hide
// requests: the screens the loop returns to put the pointer back as they
// had it, however the game that left them ended.

#include "platform/CursorControl.h"

namespace vex {

inline int cursorCount(CursorControl& cursor) {
  const int count = cursor.ShowCursor(true) - 1;
  cursor.ShowCursor(false);
  return count;
}

inline void setCursorCount(CursorControl& cursor, int target) {
  int count = cursor.ShowCursor(true);
  while (count > target) count = cursor.ShowCursor(false);
  while (count < target) count = cursor.ShowCursor(true);
}

}  // namespace vex
