#pragma once
// Art and music paths are written as the game has always written them:
// relative to the working directory, with "\" or "/" as separators. A file
// that is not found there is looked up in the program's data directories, so
// the program runs from any directory.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vex {

class DataFiles {
 public:
  DataFiles() = default;  // the working directory only
  explicit DataFiles(std::vector<std::filesystem::path> extraRoots);

  // The standard roots: the working directory, the program's own directory
  // and ../share/vexhold beside it.
  static DataFiles forProgram(const std::filesystem::path& programPath);

  // "textures\Goal\goal.jpg" -> an existing file, or nothing.
  std::optional<std::filesystem::path> find(std::string_view gamePath) const;
  // "levels" -> an existing folder, looked up the same way, or nothing.
  std::optional<std::filesystem::path> findFolder(std::string_view gamePath) const;

  // Reads at most maxBytes; nothing when the file is missing, unreadable or larger.
  std::optional<std::vector<std::uint8_t>> read(std::string_view gamePath,
                                                std::size_t maxBytes = 64u << 20) const;

  // "a\b/c" -> "a/b/c"
  static std::string normalise(std::string_view gamePath);

 private:
  std::optional<std::filesystem::path> lookUp(std::string_view gamePath,
                                              bool (*isWanted)(const std::filesystem::path&,
                                                               std::error_code&)) const;
  std::vector<std::filesystem::path> roots_;
};

}  // namespace vex
