#pragma once
// The command-line actions that need no window.

#include <iosfwd>
#include <string>

#include "common/DataFiles.h"

namespace vex {

// Prints the level's one-line summary, whether the finish can be reached and
// the level check's findings: 0 when the finish is reachable and nothing is
// wrong, 2 with warnings or no way to the finish; on failure to load the error
// on `err` and 1.
// `files` gives the world the check builds its pictures and models, so that
// none is reported missing.
int runCheck(const std::string& levelPath, std::ostream& out, std::ostream& err,
             const DataFiles& files = DataFiles());

// Loads IN and writes OUT; OUT is not touched unless the whole level was read,
// and the writer replaces it only once complete.
int runResave(const std::string& inPath, const std::string& outPath, std::ostream& err);

}  // namespace vex
