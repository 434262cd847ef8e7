#pragma once

#include <filesystem>

namespace vex::artgen {

// Writes the enemy and weapon models with their skins under outDir. A file
// that cannot be written is reported on stderr and the rest are still
// written; the result is false then.
bool writeModels(const std::filesystem::path& outDir);

}  // namespace vex::artgen
