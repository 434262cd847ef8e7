// Any bytes as a level file: the reader must not fault, and whatever it
// accepts must write out and read back to the same record.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/LevelText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  vex::LevelData level;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (vex::readLevelText(text, level)) {
    if (!(level == vex::LevelData{})) std::abort();  // a failed read changes nothing
    return 0;
  }
  vex::LevelData again;
  if (vex::readLevelText(vex::writeLevelText(level), again) || !(again == level)) std::abort();
  return 0;
}
