/*
 * Keeps textures as named entries whose index is their identity; a name, compared without letter
 * case, maps back to the slot it already has. load records a file path and decodes lazily on the
 * first picture request, while add stores an in-memory image at once. A missing file or failed
 * decode marks the entry failed, so it is not retried and is drawn as a placeholder.
 */
#include "game/engine/TextureRegistry.h"

#include <algorithm>
#include <cctype>
#include <iostream>

#include "game/engine/PictureDecoding.h"

namespace vex::tv {

std::string lowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Only 1 clamps; every other option, including -1, repeats.
TextureWrap wrapFromOption(int option) {
  return option == 1 ? TextureWrap::ClampToEdge : TextureWrap::Repeat;
}

int TextureRegistry::indexOf(std::string_view name) const {
  const std::string wanted = lowerCase(name);
  for (std::size_t i = 0; i < entries_.size(); ++i)
    if (lowerCase(entries_[i].name) == wanted) return static_cast<int>(i);
  return -1;
}

const TextureEntry* TextureRegistry::at(int index) const {
  if (index < 0 || index >= count()) return nullptr;
  return &entries_[static_cast<std::size_t>(index)];
}

int TextureRegistry::slotFor(std::string_view name) {
  int index = indexOf(name);
  if (index < 0) {
    entries_.emplace_back();
    index = count() - 1;
  }
  TextureEntry& entry = entries_[static_cast<std::size_t>(index)];
  // Reusing a slot resets every field but keeps the version counting up across reloads, so 3
  // becomes 4; the name takes the case of the latest call.
  const std::uint32_t version = entry.version + 1;
  entry = TextureEntry{};
  entry.name = std::string(name);
  entry.version = version;
  return index;
}

int TextureRegistry::load(std::string_view file, int option, std::string_view name, const DataFiles& files) {
  const int index = slotFor(name);
  TextureEntry& entry = entries_[static_cast<std::size_t>(index)];
  entry.file = std::string(file);
  entry.wrap = wrapFromOption(option);
  // Only existence is checked here; decoding waits for picture(), so a missing file is reported
  // once, at load.
  if (!files.find(file)) {
    entry.failed = true;
    std::cerr << "vexhold: texture \"" << name << "\": file \"" << file
              << "\" not found, drawn as a placeholder\n";
  }
  return index;
}

int TextureRegistry::add(std::string_view name, pictures::Image image, TextureWrap wrap) {
  const int index = slotFor(name);
  TextureEntry& entry = entries_[static_cast<std::size_t>(index)];
  entry.wrap = wrap;
  entry.image = std::move(image);
  return index;
}

const pictures::Image* TextureRegistry::picture(int index, const DataFiles& files) const {
  if (index < 0 || index >= count()) return nullptr;
  const TextureEntry& entry = entries_[static_cast<std::size_t>(index)];
  // The first call decodes and caches into the entry from this const method, so image and failed
  // must be mutable fields.
  if (entry.image) return &*entry.image;
  if (entry.failed || entry.file.empty()) return nullptr;
  std::string error;
  entry.image = decodePictureFile(entry.file, files, error);
  if (!entry.image) {
    entry.failed = true;
    std::cerr << "vexhold: texture \"" << entry.name << "\": " << error << ", drawn as a placeholder\n";
    return nullptr;
  }
  return &*entry.image;
}

}  // namespace vex::tv
