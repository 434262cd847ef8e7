/*
 * Writes each generated model and its skin under an output folder, creating folders as needed.
 * writeModels encodes every entry of allModels as MD2 bytes, then writes its skin as PCX when the
 * skin path ends in .pcx and as PNG otherwise. A failure on one model is printed to stderr and the
 * loop moves on to the next; the result is false if any model failed.
 */
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "tools/artgen/Models.h"
#include "tools/artgen/models/ModelArt.h"
#include "tools/artgen/models/PcxFile.h"

namespace vex::artgen {

namespace {

void writeBytes(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // The stream state is checked only after the write, so a failed open throws here too.
  if (!out) throw std::runtime_error("cannot write " + file.string());
}

void writeSkin(const std::filesystem::path& file, const QImage& skin) {
  if (file.extension() == ".pcx") {
    writeBytes(file, encodePcx(skin));
    return;
  }
  std::filesystem::create_directories(file.parent_path());
  if (!skin.save(QString::fromStdString(file.string()), "PNG"))
    throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

bool writeModels(const std::filesystem::path& outDir) {
  bool ok = true;
  for (const ModelArt& art : allModels()) {
    try {
      // If the model write throws, the skin for that model is skipped as well.
      writeBytes(outDir / art.modelPath, encodeMd2(art.model));
      writeSkin(outDir / art.skinPath, art.skin);
    } catch (const std::exception& e) {  // also filesystem errors from creating the folders
      std::fprintf(stderr, "vexhold_artgen: model %s: %s\n", art.modelPath.c_str(), e.what());
      ok = false;
    }
  }
  return ok;
}

}  // namespace vex::artgen
