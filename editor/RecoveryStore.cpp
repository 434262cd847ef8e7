/*
 * Reads and writes recovery copies as files in folder_, each addressed through pathOf. Filesystem
 * calls take an error_code, so their failures do not throw: write returns them as text, while
 * remove and exists swallow them.
 */
#include "editor/RecoveryStore.h"

#include <system_error>

#include "editor/RecoveryPolicy.h"
#include "level/LevelFileIo.h"

namespace vex {

std::optional<std::string> RecoveryStore::write(const std::string& name, const LevelData& level) {
  std::error_code ec;
  // Succeeds without change when the folder already exists.
  std::filesystem::create_directories(folder_, ec);
  if (ec) return folder_.string() + ": " + ec.message();
  if (auto error = saveLevelFile(pathOf(name), level)) return pathOf(name).string() + ": " + *error;
  return std::nullopt;
}

void RecoveryStore::remove(const std::string& name) {
  std::error_code ec;
  // A missing copy or a failed removal is ignored.
  std::filesystem::remove(pathOf(name), ec);
}

bool RecoveryStore::exists(const std::string& name) const {
  std::error_code ec;
  // A failed query counts as no copy.
  return std::filesystem::exists(pathOf(name), ec);
}

std::optional<RecoveryStore::Found> RecoveryStore::read(const std::string& name,
                                                        const LevelData& startValues) {
  if (!exists(name)) return std::nullopt;
  Found found;
  // The copy is read into a local level, so on failure found.level stays empty.
  LevelData level = startValues;
  if (auto error = loadLevelFile(pathOf(name), level)) {
    found.error = *error;
    // Kept aside under a free name, so the next copy cannot overwrite it.
    for (int attempt = 1; attempt < 1000; ++attempt) {
      const std::filesystem::path aside = pathOf(asideName(name, attempt));
      std::error_code ec;
      // A taken name moves on to the next attempt; at most 999 names are tried.
      if (std::filesystem::exists(aside, ec)) continue;
      std::filesystem::rename(pathOf(name), aside, ec);
      // A failed rename leaves keptAside empty and the copy where it was; either way the loop ends
      // at the first free name.
      if (!ec) found.keptAside = aside;
      break;
    }
    return found;
  }
  found.level = level;
  return found;
}

}  // namespace vex
