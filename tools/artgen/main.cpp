// Makes every art file of the game.
//   vexhold_artgen RUNDIR           pictures, sky, textures, models and music of the run directory
//   vexhold_artgen --window DIR     the pictures compiled into the program, flat in DIR
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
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

// Runs one stage and prints the processor time it took (the build machines are
// shared, so wall time says little).
template <class Stage>
void timed(const char* name, Stage stage) {
  const std::clock_t started = std::clock();
  stage();
  std::printf("  %-16s %6.2f s\n", name, static_cast<double>(std::clock() - started) / CLOCKS_PER_SEC);
}

void writeRunDirectory(vex::artgen::ArtSink& sink, const std::filesystem::path& out) {
  timed("editor pictures", [&] { vex::artgen::writeEditorPictures(sink); });
  timed("textures", [&] { vex::artgen::writeTextures(sink); });
  timed("sky", [&] { vex::artgen::writeSky(sink); });
  timed("end pictures", [&] { vex::artgen::writeEndPictures(sink); });
  timed("music", [&] { vex::artgen::writeMusic(sink); });
  timed("models", [&] { vex::artgen::writeModels(out); });
}

}  // namespace

int main(int argc, char** argv) {
  const bool windowArt = argc == 3 && std::strcmp(argv[1], "--window") == 0;
  if (argc != 2 && !windowArt) return usage();
  QGuiApplication app(argc, argv);
  const auto started = std::chrono::steady_clock::now();
  const std::clock_t processorStart = std::clock();
  const std::filesystem::path out(windowArt ? argv[2] : argv[1]);
  vex::artgen::ArtSink sink(out);
  if (windowArt) {
    vex::artgen::writeWindowArt(sink);
  } else {
    writeRunDirectory(sink, out);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
  std::printf("vexhold_artgen: %d files in %s, %.2f s (%.2f s processor)\n", sink.fileCount(),
              out.string().c_str(), took.count(), processor);
  return sink.ok() ? 0 : 1;
}
