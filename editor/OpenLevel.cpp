// Opening a level into the editor: everything the grid and the panel show is
// read back from the level record.
#include <algorithm>
#include <cmath>

#include "editor/EditorRules.h"
#include "editor/LevelObjects.h"
#include "editor/PanelChoices.h"
#include "level/CellPictures.h"
#include "level/LevelSizes.h"

namespace vex {

namespace {

// Rows and columns in play: the size's own side, or for a levelSize that is
// none of the three sizes the cells its half width covers (all of them when
// it covers none).
int sideOf(float levelSize) {
  for (const LevelSize& size : kLevelSizes)
    if (size.halfExtent == levelSize) return size.side;
  if (!std::isfinite(levelSize) || levelSize <= 0) return kGridSide;
  return static_cast<int>(
      std::clamp(std::ceil(levelSize / (kCellSize / 2)), 1.0f, static_cast<float>(kGridSide)));
}

std::string sizeTextOf(float levelSize) {
  for (const LevelSize& size : kLevelSizes)
    if (size.halfExtent == levelSize) return std::string(size.text);
  return kSizePrompt;
}

}  // namespace

void EditorRules::openLevel(const LevelData& level) {
  if (&level != &level_) level_ = level;
  const float h = level_.levelSize;

  EditorState fresh;
  fresh.cellMouseX = state_.cellMouseX;
  fresh.cellMouseY = state_.cellMouseY;
  fresh.halfExtent = h;
  // Requests take the first free slot of the level, so no counter carries
  // over from before.
  state_ = fresh;

  view_.panel.sizeText = sizeTextOf(h);
  const int side = sideOf(h);
  for (int index = 0; index < kCellCount; ++index) {
    const CellPos cell = cellOf(index);
    CellView& shown = view_.cells[index];
    shown.visible = cell.row < side && cell.column < side;
    shown.unknown = !isValidCellCode(level_.grid[index]);
    showPicture(shown.picture, cellPicturePath(level_.grid[index]));
  }

  GridMarkers& m = view_.markers;
  m = EditorView::parkedMarkers();
  placeCentreMarker(m.start, level_.startPos.x, level_.startPos.z, h);
  m.start.visible = true;
  placeCentreMarker(m.finish, level_.finishPos.x, level_.finishPos.z, h);
  m.finish.visible = true;
  const auto spawn = [h](MarkerView& marker, bool present, const Vec3& at) {
    if (!present) return;
    placeCentreMarker(marker, at.x, at.z, h);
    marker.visible = true;
  };
  spawn(m.zombiespawn, level_.hasZombie, level_.zombieStart);
  spawn(m.kipspawn, level_.hasChicken, level_.chickenStart);
  spawn(m.slangspawn, level_.hasSnake, level_.snakeStart);

  for (int slot = 0; slot < kStairSlots; ++slot) {
    if (!stairSlotUsed(level_, slot)) continue;
    MarkerView& marker = m.trap[slot];
    placeCornerMarker(marker, level_.stairX[slot], level_.stairZ[slot], h);
    marker.visible = true;
    const int code = level_.stairCode[slot];
    marker.unknown = !isValidStairCode(code);
    if (marker.unknown)
      marker.picture.clear();
    else
      showPicture(marker.picture, stairPicturePath(stairDirectionOf(code), stairKindOf(code)));
  }
  for (int slot = 0; slot < kBoxSlots; ++slot) {
    if (!boxPlaced(level_, slot)) continue;
    placeCornerMarker(m.doos[slot], level_.boxPos[slot].x, level_.boxPos[slot].z, h);
    m.doos[slot].visible = true;
  }
  for (int slot = 0; slot < kDoorSlots; ++slot) {
    if (!doorSlotUsed(level_, slot)) continue;
    MarkerView& door = m.deur[slot];
    placeCornerMarker(door, level_.doorPos[slot].x, level_.doorPos[slot].z, h);
    door.visible = true;
    const int dir = level_.doorDir[slot];
    door.unknown = dir != 1 && dir != 2;
    if (door.unknown)
      door.picture.clear();
    else
      showPicture(door.picture,
                  doorPicturePath(dir == 1 ? ObjectChoice::DoorHorizontal : ObjectChoice::DoorVertical));
    MarkerView& trigger = m.deurtrigger[slot];
    placeCornerMarker(trigger, level_.triggerPos[slot].x, level_.triggerPos[slot].z, h);
    trigger.visible = true;
  }
  // The opened level is where undo stops.
  history_.reset(model());
}

}  // namespace vex
