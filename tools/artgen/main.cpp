// Makes every art file of the game.
//   vexhold_artgen RUNDIR           pictures, sky, textures, models and music of the run directory
//   vexhold_artgen --window DIR     the pictures compiled into the program, flat in DIR
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include <QGuiApplication>

#include "tools/artgen/ArtSink.h"
#include "tools/artgen/EditorPictures.h"
#include "tools/artgen/Models.h"
#include "tools/artgen/Music.h"
#include "tools/artgen/Posters.h"
#include "tools/artgen/Sky.h"
#include "tools/artgen/Textures.h"
#include "tools/artgen/WindowArt.h"

namespace {

int usage() {
  std::fprintf(stderr, "usage: vexhold_artgen RUNDIR | vexhold_artgen --window DIR\n");
  return 2;
}

void writeRunDirectory(vex::artgen::ArtSink& sink, const std::filesystem::path& out) {
  vex::artgen::writeEditorPictures(sink);
  vex::artgen::writeTextures(sink);
  vex::artgen::writeSky(sink);
  vex::artgen::writeEndPictures(sink);
  vex::artgen::writeMusic(sink);
  vex::artgen::writeModels(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bool windowArt = argc == 3 && std::strcmp(argv[1], "--window") == 0;
  if (argc != 2 && !windowArt) return usage();
  QGuiApplication app(argc, argv);
  const auto started = std::chrono::steady_clock::now();
  const std::filesystem::path out(windowArt ? argv[2] : argv[1]);
  vex::artgen::ArtSink sink(out);
  if (windowArt) {
    vex::artgen::writeWindowArt(sink);
  } else {
    writeRunDirectory(sink, out);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  std::printf("vexhold_artgen: %d files in %s, %.2f s\n", sink.fileCount(), out.string().c_str(),
              took.count());
  return sink.ok() ? 0 : 1;
}
