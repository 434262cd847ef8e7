/*
 * Keeps the file a level belongs to and the bytes last read or written. saved does the same as
 * opened, and startFresh clears the file, so displayName falls back to "naamloos".
 */
#include "editor/EditorDocument.h"

namespace vex {

void EditorDocument::startFresh(std::string startBytes) {
  file_.reset();
  savedBytes_ = std::move(startBytes);
}

void EditorDocument::opened(std::filesystem::path file, std::string bytes) {
  file_ = std::move(file);
  savedBytes_ = std::move(bytes);
}

void EditorDocument::saved(std::filesystem::path file, std::string bytes) {
  opened(std::move(file), std::move(bytes));
}

std::string EditorDocument::displayName() const {
  return file_ ? file_->filename().string() : std::string("naamloos");
}

std::string gridWindowTitle(const EditorDocument& document, bool dirty) {
  return "Menu \u2014 " + document.displayName() + (dirty ? "*" : "");
}

}  // namespace vex
