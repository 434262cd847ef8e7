#pragma once
// Loading and saving .lvl files: the text format of LevelText with the file
// system around it, failures as the messages the user sees.

#include <filesystem>
#include <optional>
#include <string>

#include "level/LevelData.h"

namespace vex {

// Loads a file into `level`; nothing changes unless the whole load succeeds.
// Returns the error text ("File not found", "File access denied", ...).
std::optional<std::string> loadLevelFile(const std::filesystem::path& path, LevelData& level);

// Saves through a temporary file in the target's folder renamed over the
// target, so a failed save never destroys an existing file. A symbolic link
// stays a link: the file it points to is replaced. An existing file keeps
// its permissions.
std::optional<std::string> saveLevelFile(const std::filesystem::path& path, const LevelData& level);

// The message for a failed system call: "File not found", "File access
// denied", "Disk full" or "I/O error %d" with the error number.
std::string ioErrorText(int errorNumber);

}  // namespace vex
