// Makes every art file of the game under the directory given on the command line.
#include <cstdio>
#include <filesystem>

#include <QGuiApplication>

#include "tools/artgen/Models.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vexhold_artgen OUTDIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const std::filesystem::path out(argv[1]);
  vex::artgen::writeModels(out);
  return 0;
}
