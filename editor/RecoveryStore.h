#pragma once
// The recovery folder on disk: copies written atomically (a kill during a
// write leaves the previous copy), read back, removed, and an unreadable
// copy renamed aside rather than deleted.

#include <filesystem>
#include <optional>
#include <string>

#include "level/LevelData.h"

namespace vex {

class RecoveryStore {
 public:
  explicit RecoveryStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // Makes the folder when needed; the error text when it cannot be written.
  std::optional<std::string> write(const std::string& name, const LevelData& level);
  void remove(const std::string& name);
  bool exists(const std::string& name) const;

  struct Found {
    std::optional<LevelData> level;   // the copy, when it could be read
    std::string error;                // else the reader's message
    std::filesystem::path keptAside;  // and where the copy now is
  };
  // Nothing when there is no copy. `startValues` is the level the copy is
  // read over (flags a file leaves out keep these).
  std::optional<Found> read(const std::string& name, const LevelData& startValues);

  std::filesystem::path pathOf(const std::string& name) const { return folder_ / name; }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace vex
