// The check's findings as the command line prints them.
#include <string>

#include "game/check/LevelCheck.h"

namespace vex::check {

namespace {

// Prints the column before the row, e.g. column 3, row 7 gives "(3, 7)".
std::string cellText(CellPos cell) {
  return "(" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

// Snake breaks out of the switch, so it and any kind that matches no case share the final "the
// snakes" text.
std::string spawnName(int kind) {
  switch (static_cast<EnemySpawn>(kind)) {
    case EnemySpawn::Zombie:
      return "the zombies";
    case EnemySpawn::Chicken:
      return "the chicken";
    case EnemySpawn::Snake:
      break;
  }
  return "the snakes";
}

// The slot number is the door or stair number in most texts, but for SpawnNeverMet it is passed to
// spawnName as the spawn kind; that kind and any unlisted one fall through to the spawn text.
std::string describe(const Finding& f) {
  const std::string n = std::to_string(f.slot);
  switch (f.kind) {
    case FindingKind::NoStart:
      return "no start: the start lies outside the play area";
    case FindingKind::StartStuck:
      return "the start is inside a wall or raised floor: the player is stuck";
    case FindingKind::DoorWithoutTrigger:
      return "door " + n + " has no trigger";
    case FindingKind::TriggerUnreachable:
      return "the trigger of door " + n + " cannot be reached";
    case FindingKind::DoorOpensFromBehind:
      return "door " + n + " opens only from behind itself";
    case FindingKind::StairBandUnreachable:
      return "stair " + n + " cannot be entered";
    case FindingKind::SpawnNeverMet:
      break;
  }
  return spawnName(f.slot) + " appear where the player never comes";
}

}  // namespace

// Missing, and any value outside the listed cases, falls through to "finish: missing".
std::string finishLine(FinishState finish) {
  switch (finish) {
    case FinishState::Reachable:
      return "finish: reachable";
    case FinishState::Unreachable:
      return "finish: unreachable";
    case FinishState::Missing:
      break;
  }
  return "finish: missing";
}

// Findings whose warning() is true get the "warning: " prefix; all others get "note: ".
std::string findingLine(const Finding& finding) {
  return std::string(finding.warning() ? "warning: " : "note: ") + "cell " + cellText(finding.cell) + ": " +
         describe(finding);
}

}  // namespace vex::check
