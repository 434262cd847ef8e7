#pragma once

#include <filesystem>

namespace vex::artgen {

// Writes the enemy and weapon models with their skins under outDir.
void writeModels(const std::filesystem::path& outDir);

}  // namespace vex::artgen
