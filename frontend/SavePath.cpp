/*
 * Sets up the level file dialogs and the question before an existing file is replaced. askSavePath
 * wraps the platform save dialog: a path that already exists is returned only when the user picks
 * the first answer, "Vervangen".
 */
#include "frontend/SavePath.h"

#include <filesystem>

namespace vex {

FileDialogSettings levelDialog(const char* title, const DataFiles& files) {
  std::error_code ec;
  const std::filesystem::path here = std::filesystem::current_path(ec);
  // If the working directory cannot be read, the start folder is left empty.
  FileDialogSettings settings{title, ec ? std::string() : here.string(), "Level", "*.lvl", "lvl", {}};
  if (const auto samples = files.findFolder("levels")) {
    const std::filesystem::path absolute = std::filesystem::absolute(*samples, ec);
    // If absolute fails, the sample folder is offered as findFolder gave it.
    settings.places.push_back((ec ? *samples : absolute.lexically_normal()).string());
  }
  return settings;
}

Question overwriteQuestion(const std::string& path) {
  const std::string name = std::filesystem::path(path).filename().string();
  return {"Level Opslaan",
          "\"" + name + "\" bestaat al.\nWilt u het bestand vervangen?",
          {"Vervangen", "Annuleren"},
          1};
}

std::optional<std::string> askSavePath(Dialogs& dialogs, const FileDialogSettings& settings) {
  auto path = dialogs.SaveFile(settings);
  if (!path) return std::nullopt;
  std::error_code ec;
  // Any answer other than index 0 ("Vervangen") cancels. If exists fails with an error, the path
  // counts as new and no question is asked.
  if (std::filesystem::exists(*path, ec) && dialogs.Ask(overwriteQuestion(*path)) != 0) return std::nullopt;
  return path;
}

}  // namespace vex
