#include "frontend/Commands.h"

#include <ostream>

#include "game/check/LevelCheck.h"
#include "level/LevelData.h"
#include "level/LevelFileIo.h"
#include "level/LevelSummary.h"

namespace vex {

namespace {

// A level as the program has it right after start, before a file is read:
// flags the file does not set keep these values, as they do in the launcher.
LevelData freshLevel() {
  LevelData level;
  resetToStartValues(level);
  return level;
}

}  // namespace

int runCheck(const std::string& levelPath, std::ostream& out, std::ostream& err, const DataFiles& files) {
  LevelData level = freshLevel();
  if (const auto error = loadLevelFile(levelPath, level)) {
    err << levelPath << ": " << *error << '\n';
    return 1;
  }
  out << describeLevel(level) << '\n';
  const check::CheckResult result = check::checkLevel(level, files);
  out << check::finishLine(result.finish) << '\n';
  for (const check::Finding& finding : result.findings) out << check::findingLine(finding) << '\n';
  const bool clean = result.finish == check::FinishState::Reachable && !result.hasWarnings();
  return clean ? 0 : 2;
}

int runResave(const std::string& inPath, const std::string& outPath, std::ostream& err) {
  LevelData level = freshLevel();
  if (const auto error = loadLevelFile(inPath, level)) {
    err << inPath << ": " << *error << '\n';
    return 1;
  }
  if (const auto error = saveLevelFile(outPath, level)) {
    err << outPath << ": " << *error << '\n';
    return 1;
  }
  return 0;
}

}  // namespace vex
