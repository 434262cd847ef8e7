#pragma once
// The four painting tools as code-to-code rules. Wall tools work on white
// cells only and depend on where in the cell the pointer was; raising and
// lowering keep the wall piece and change the floor level by one.

namespace vex {

enum class ClickZone { None, TopBand, LeftBand, Interior };

// Zone of a pointer position inside a cell picture (pixels 0..49). The
// bands stop short of the corner and of each other, so no position is in
// two zones.
ClickZone clickZoneOf(int cellMouseX, int cellMouseY);

// Each returns the code unchanged when the rule has no entry for it.
int placeWall(int code, ClickZone zone);   // adds T, L, or a diagonal / turns it
int removeWall(int code, ClickZone zone);  // removes T, L, or the diagonal
int raiseFloor(int code);                  // +20 below red
int lowerFloor(int code);                  // -20 above white

}  // namespace vex
