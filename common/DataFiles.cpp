/*
 * Turns game-style paths into files on disk. A path is normalised to forward slashes, tried as
 * given (that is, against the working directory), then tried under each root in order, and the
 * first match wins. find and findFolder differ only in the test they pass to lookUp; read uses
 * find and loads the whole file.
 */
#include "common/DataFiles.h"

#include <fstream>
#include <system_error>

namespace vex {

namespace fs = std::filesystem;

DataFiles::DataFiles(std::vector<fs::path> extraRoots) : roots_(std::move(extraRoots)) {}

DataFiles DataFiles::forProgram(const fs::path& programPath) {
  std::error_code ec;
  // On error, the directory is taken from the path as given.
  fs::path dir = fs::weakly_canonical(programPath, ec).parent_path();
  if (ec) dir = programPath.parent_path();
  return DataFiles({dir, dir / ".." / "share" / "vexhold"});
}

std::string DataFiles::normalise(std::string_view gamePath) {
  std::string out(gamePath);
  for (char& c : out)
    if (c == '\\') c = '/';
  return out;
}

std::optional<fs::path> DataFiles::lookUp(std::string_view gamePath,
                                          bool (*isWanted)(const fs::path&, std::error_code&)) const {
  const fs::path relative(normalise(gamePath));
  std::error_code ec;
  // Error codes are ignored, so any failure counts as not found. An absolute path is never joined
  // to a root.
  if (isWanted(relative, ec)) return relative;
  if (relative.is_absolute()) return std::nullopt;
  for (const fs::path& root : roots_) {
    fs::path candidate = root / relative;
    if (isWanted(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<fs::path> DataFiles::find(std::string_view gamePath) const {
  return lookUp(gamePath, [](const fs::path& p, std::error_code& ec) { return fs::is_regular_file(p, ec); });
}

std::optional<fs::path> DataFiles::findFolder(std::string_view gamePath) const {
  return lookUp(gamePath, [](const fs::path& p, std::error_code& ec) { return fs::is_directory(p, ec); });
}

std::optional<std::vector<std::uint8_t>> DataFiles::read(std::string_view gamePath,
                                                         std::size_t maxBytes) const {
  const auto path = find(gamePath);
  if (!path) return std::nullopt;
  std::error_code ec;
  const auto size = fs::file_size(*path, ec);
  // The size limit is checked before any reading. A read that returns fewer bytes than the file
  // size gives nothing.
  if (ec || size > maxBytes) return std::nullopt;
  std::ifstream in(*path, std::ios::binary);
  if (!in) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (static_cast<std::size_t>(in.gcount()) != bytes.size()) return std::nullopt;
  return bytes;
}

}  // namespace vex
