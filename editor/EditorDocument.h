#pragma once
// The level being edited as a document: the file it came from (or was last
// saved to) and the bytes that file holds. "Unsaved" is a comparison of
// bytes, not a flag set by edits, so an edit undone back to the saved state
// clears it by itself.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace vex {

class EditorDocument {
 public:
  // A fresh level: no file yet, and its start bytes count as saved, so a
  // level nobody touched is not "unsaved".
  void startFresh(std::string startBytes);
  // A level read from `file`, or written to it: its bytes are the saved ones.
  void opened(std::filesystem::path file, std::string bytes);
  void saved(std::filesystem::path file, std::string bytes);

  bool dirty(std::string_view currentBytes) const { return currentBytes != savedBytes_; }
  const std::optional<std::filesystem::path>& file() const { return file_; }
  const std::string& savedBytes() const { return savedBytes_; }
  // "NAME.lvl" for a level with a file, "naamloos" for a fresh one.
  std::string displayName() const;

 private:
  std::optional<std::filesystem::path> file_;
  std::string savedBytes_;
};

// The grid window's title: "Menu — NAME.lvl", with "*" after the name while
// there are unsaved changes.
std::string gridWindowTitle(const EditorDocument& document, bool dirty);

}  // namespace vex
