#include "editor/EditorView.h"

namespace vex {

namespace {

constexpr int kColumnStep = 40;

MarkerView parked(int width, int height, bool visible, const char* picture, int column, int top) {
  return {width, height, visible, picture, kParkingLeft + column * kColumnStep, top};
}

}  // namespace

GridMarkers EditorView::parkedMarkers() {
  GridMarkers m;
  // Column 0: the single markers and the boxes.
  m.start = parked(22, 25, false, kStartPicture, 0, 0);
  m.finish = parked(25, 25, false, kFinishPicture, 0, 30);
  m.zombiespawn = parked(32, 33, false, kZombieSpawnPicture, 0, 60);
  m.kipspawn = parked(25, 33, false, kChickenSpawnPicture, 0, 100);
  m.slangspawn = parked(25, 33, false, kSnakeSpawnPicture, 0, 140);
  for (int i = 0; i < kBoxSlots; ++i) m.doos[i] = parked(33, 33, false, kBoxPicture, 0, 180 + 40 * i);
  // Column 1: the stairs. Only the first starts hidden; the others show as
  // soon as a picture is loaded into them.
  for (int i = 0; i < kStairSlots; ++i) m.trap[i] = parked(25, 40, i != 0, "", 1, 45 * i);
  // Columns 2 and 3: doors (visible, no picture yet) and their triggers.
  for (int i = 0; i < kDoorSlots; ++i) {
    m.deur[i] = parked(33, i == 1 ? 25 : 33, true, "", 2, 40 * i);
    m.deurtrigger[i] = parked(33, 33, false, kTriggerPicture, 3, 40 * i);
  }
  return m;
}

}  // namespace vex
