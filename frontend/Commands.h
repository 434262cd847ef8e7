#pragma once
// The command-line actions that need no window.

#include <iosfwd>
#include <string>

namespace vex {

// Prints the level's one-line summary; on failure the error on `err` and 1.
int runCheck(const std::string& levelPath, std::ostream& out, std::ostream& err);

// Loads IN and writes OUT; OUT is not touched unless the whole level was read,
// and the writer replaces it only once complete.
int runResave(const std::string& inPath, const std::string& outPath, std::ostream& err);

}  // namespace vex
