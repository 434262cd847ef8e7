/*
 * Writes no models: writeModels ignores the directory it is given.
 */
#include "tools/artgen/Models.h"

namespace vex::artgen {

void writeModels(const std::filesystem::path&) {}

}  // namespace vex::artgen
