#pragma once
// Textures by name, whatever the letter case of the name asked for. A texture
// is registered at once; its picture is read and decoded only when a renderer
// first needs it, so a headless game never decodes pictures.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/DataFiles.h"
#include "pictures/Picture.h"

namespace vex::tv {

enum class TextureWrap { Repeat, ClampToEdge };

struct TextureEntry {
  std::string name;
  std::string file;  // as the game wrote it; empty for pictures handed over directly
  TextureWrap wrap = TextureWrap::Repeat;
  // Decoded on first use: a cache of what `file` holds, so it may be filled
  // through a const registry (renderers only read the scene).
  mutable std::optional<pictures::Image> image;
  mutable bool failed = false;  // missing or broken: drawn as the placeholder
  std::uint32_t version = 0;    // bumped whenever the picture changes
};

class TextureRegistry {
 public:
  // Registers (or re-registers) `name`; a file that cannot be found is
  // reported on stderr now. Returns the index.
  int load(std::string_view file, int option, std::string_view name, const DataFiles& files);
  // A picture made in memory (generated art, tests).
  int add(std::string_view name, pictures::Image image, TextureWrap wrap);

  int indexOf(std::string_view name) const;  // -1 if none
  int count() const { return static_cast<int>(entries_.size()); }
  const TextureEntry* at(int index) const;

  // The decoded picture of a texture, read on first use; nothing (reported
  // once on stderr) when the file is missing or broken.
  const pictures::Image* picture(int index, const DataFiles& files) const;

 private:
  int slotFor(std::string_view name);
  std::vector<TextureEntry> entries_;
};

// Option -1 repeats the picture across a face, 1 clamps it at its edges.
TextureWrap wrapFromOption(int option);
std::string lowerCase(std::string_view text);

}  // namespace vex::tv
