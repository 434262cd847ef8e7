/*
 * Runs the reachability check. A start outside the play area ends it at once. Otherwise a headless
 * world of the level is built without enemies, an Explorer walks it, and the exploration becomes a
 * CheckResult. reachOf gathers the stair bands and triggers touched and marks the reached grid
 * cells; the door, stair and spawn findings read those marks, so they run after reachOf and after
 * the finish cell is marked. cellAt maps a world x, z to a grid cell whose west and north edges
 * belong to it.
 */
#include "game/check/LevelCheck.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "game/HeadlessGame.h"
#include "game/check/Explorer.h"
#include "game/check/RouteDemo.h"

namespace vex::check {

namespace {

bool insidePlayArea(const LevelData& level, const Vec3& p) {
  const double size = level.levelSize;
  // The comparisons are strict, so a point exactly on the border counts as outside, and a NaN
  // coordinate fails isfinite.
  return std::isfinite(p.x) && std::isfinite(p.z) && -size < p.x && p.x < size && -size < p.z && p.z < size;
}

// A trigger is stored at its cell's north-west corner: the cell must overlap the play area.
bool triggerCellInPlayArea(const LevelData& level, const Vec3& corner) {
  const double size = level.levelSize;
  // The cell spans x from corner.x to corner.x + kCellSize and z from corner.z down to corner.z -
  // kCellSize; a cell that only touches the border does not count.
  return std::isfinite(corner.x) && std::isfinite(corner.z) && corner.x < size &&
         corner.x + kCellSize > -size && corner.z > -size && corner.z - kCellSize < size;
}

bool insideGrid(CellPos cell) {
  return cell.row >= 0 && cell.row < kGridSide && cell.column >= 0 && cell.column < kGridSide;
}

// The doors the exploration can open: a door whose orientation builds no
// panel stands in nobody's way.
std::array<tv::TTVMesh*, kDoorSlots> doorPanels(HeadlessGame& game) {
  std::array<tv::TTVMesh*, kDoorSlots> doors{};
  for (std::size_t d = 0; d < kDoorSlots; ++d) {
    const std::int32_t dir = game.level.doorDir[d];
    // Any other orientation leaves a null pointer in that slot.
    if (dir == 1 || dir == 2) doors[d] = game.session.doorMesh[d].get();
  }
  return doors;
}

struct Reach {
  std::uint8_t bands = 0;     // stair slots whose band was entered
  std::uint8_t triggers = 0;  // door slots whose trigger was stood on
};

Reach reachOf(const Explorer& explorer, const Exploration& found, const LevelData& level,
              CheckResult& result) {
  Reach reach;
  const Lattice& lattice = explorer.lattice();
  for (std::size_t p = 0; p < found.reached.size(); ++p) {
    if (found.reached[p] == 0) continue;
    const int point = static_cast<int>(p);
    // Masks are ORed over every reached point, so bit s is set once any reached point touches slot
    // s.
    reach.bands = static_cast<std::uint8_t>(reach.bands | explorer.bandsAt(point));
    reach.triggers = static_cast<std::uint8_t>(reach.triggers | explorer.triggersAt(point));
    const CellPos cell = cellAt(level, lattice.x(point), lattice.z(point));
    // A reached point that falls outside the grid marks no cell.
    if (insideGrid(cell))
      result.reachableCells[static_cast<std::size_t>(cellIndex(cell.row, cell.column))] = true;
  }
  return reach;
}

void doorFindings(const LevelData& level, Explorer& explorer, const Reach& reach, CheckResult& result) {
  for (std::size_t d = 0; d < kDoorSlots; ++d) {
    // A non-positive direction means the slot holds no door.
    if (level.doorDir[d] <= 0) continue;
    const int slot = static_cast<int>(d) + 1;
    const CellPos doorCell = cellAt(level, level.doorPos[d].x, level.doorPos[d].z);
    // A trigger outside the play area is reported before reachability is asked, so such a door
    // never gets a reachability finding.
    if (!triggerCellInPlayArea(level, level.triggerPos[d])) {
      result.findings.push_back({FindingKind::DoorWithoutTrigger, doorCell, slot});
      continue;
    }
    if ((reach.triggers & (1u << d)) != 0) continue;
    // This is asked only for a trigger that was not reached. It separates a trigger lying behind
    // its own door from one that nothing leads to.
    if (explorer.triggerReachableThroughOwnDoor(d)) {
      result.findings.push_back({FindingKind::DoorOpensFromBehind, doorCell, slot});
    } else {
      const CellPos triggerCell = cellAt(level, level.triggerPos[d].x, level.triggerPos[d].z);
      result.findings.push_back({FindingKind::TriggerUnreachable, triggerCell, slot});
    }
  }
}

void stairFindings(const LevelData& level, const Reach& reach, CheckResult& result) {
  for (std::size_t s = 0; s < kStairSlots; ++s) {
    // A slot with stairCode <= 0 holds no stair; otherwise bit s of bands tells whether its band
    // was entered.
    if (level.stairCode[s] <= 0 || (reach.bands & (1u << s)) != 0) continue;
    result.findings.push_back({FindingKind::StairBandUnreachable,
                               cellAt(level, level.stairX[s], level.stairZ[s]), static_cast<int>(s) + 1});
  }
}

void spawnFindings(const LevelData& level, CheckResult& result) {
  const struct {
    bool placed;
    Vec3 at;
    EnemySpawn kind;
  } spawns[] = {{level.hasZombie, level.zombieStart, EnemySpawn::Zombie},
                {level.hasChicken, level.chickenStart, EnemySpawn::Chicken},
                {level.hasSnake, level.snakeStart, EnemySpawn::Snake}};
  for (const auto& spawn : spawns) {
    if (!spawn.placed) continue;
    const CellPos cell = cellAt(level, spawn.at.x, spawn.at.z);
    // A spawn is reported when it lies outside the grid or in a cell that no reached point fell
    // in. Its slot carries the EnemySpawn value.
    if (insideGrid(cell) && result.reachableCells[static_cast<std::size_t>(cellIndex(cell.row, cell.column))])
      continue;
    result.findings.push_back({FindingKind::SpawnNeverMet, cell, static_cast<int>(spawn.kind)});
  }
}

}  // namespace

bool CheckResult::hasWarnings() const {
  return std::any_of(findings.begin(), findings.end(), [](const Finding& f) { return f.warning(); });
}

CellPos cellAt(const LevelData& level, float x, float z) {
  // Because of floor, the west edge x = -levelSize gives column 0 and the north edge z = levelSize
  // gives row 0; rows grow southward.
  const double column = std::floor((double{x} + level.levelSize) / kCellSize);
  const double row = std::floor((double{level.levelSize} - z) / kCellSize);
  const auto whole = [](double v) {
    // NaN becomes -1, which lies outside the grid, and huge values are clamped before the cast so
    // the int cannot overflow.
    return std::isfinite(v) ? static_cast<int>(std::clamp(v, -1.0e6, 1.0e6)) : -1;
  };
  return {whole(row), whole(column)};
}

CheckResult checkLevel(const LevelData& level, const DataFiles& files, CheckOptions options) {
  CheckResult result;
  const bool hasFinish = insidePlayArea(level, level.finishPos);
  const bool hasStart = insidePlayArea(level, level.startPos);
  // This is the state before exploring: Unreachable when a finish lies in the play area, Missing
  // otherwise; only the explorer's result can raise it to Reachable.
  result.finish = hasFinish ? FinishState::Unreachable : FinishState::Missing;
  if (!hasStart) {
    result.findings.push_back({FindingKind::NoStart, cellAt(level, level.startPos.x, level.startPos.z), 0});
    // With no start nothing is explored: the result holds only this finding, and every cell stays
    // unreached.
    return result;
  }

  // The enemies neither block nor open anything; the world is built without them.
  auto game = std::make_unique<HeadlessGame>(withoutEnemies(level), files);
  Explorer explorer(game->level, *game->session.scene, doorPanels(*game), options.shortcuts);
  const Exploration found = explorer.run();
  result.placesExplored = found.places;
  if (found.startStuck)
    result.findings.push_back(
        {FindingKind::StartStuck, cellAt(level, level.startPos.x, level.startPos.z), 0});
  // The route is copied only for a finish that lies in the play area and was reached.
  if (hasFinish && found.finishReached) {
    result.finish = FinishState::Reachable;
    result.route = found.route;
  }
  const Reach reach = reachOf(explorer, found, level, result);
  // The finish block fills its cell; the cell counts as reached with the finish.
  const CellPos finishCell = cellAt(level, level.finishPos.x, level.finishPos.z);
  // A reached finish may not be hit by any lattice point, so its cell is marked here, before the
  // spawn findings read the marks.
  if (result.finish == FinishState::Reachable && insideGrid(finishCell))
    result.reachableCells[static_cast<std::size_t>(cellIndex(finishCell.row, finishCell.column))] = true;
  doorFindings(level, explorer, reach, result);
  stairFindings(level, reach, result);
  spawnFindings(level, result);
  return result;
}

}  // namespace vex::check
