#pragma once
// The one-line description of a level that `vexhold --check` prints.

#include <string>

#include "level/LevelData.h"

namespace vex {

std::string describeLevel(const LevelData& level);

}  // namespace vex
