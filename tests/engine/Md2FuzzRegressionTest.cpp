// Every input the fuzzer ever crashed the MD2 loader with, loaded again: a
// model whose indices stay inside its tables, or a message. And the fuzzer's
// seeds, which must load whole or the fuzzer starts outside the format.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/engine/Md2Model.h"

namespace vex::tv {
namespace {

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Md2FuzzRegressions, storedCrashersLoadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / "fuzz_md2";
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() == ".gitkeep") continue;
    const Md2Result result = loadMd2(readBytes(entry.path()));
    if (!result.model) {
      EXPECT_NE(result.error, "") << entry.path();
      continue;
    }
    ASSERT_FALSE(result.model->frames.empty()) << entry.path();
    const std::size_t vertices = result.model->frames.front().vertices.size();
    for (const auto& triangle : result.model->triangles) {
      for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_LT(triangle.vertex[k], vertices) << entry.path();
        EXPECT_LT(triangle.texCoord[k], result.model->texCoords.size()) << entry.path();
      }
    }
  }
}

struct Md2Seed {
  const char* file;
  std::size_t frames, skins, triangles;
};

TEST(Md2FuzzSeeds, loadWhole) {
  const std::filesystem::path folder = std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-seeds" / "fuzz_md2";
  for (const Md2Seed& seed : {Md2Seed{"one-frame.md2", 1, 1, 1}, Md2Seed{"four-frames.md2", 4, 2, 2},
                              Md2Seed{"bare.md2", 1, 0, 0}}) {
    const Md2Result result = loadMd2(readBytes(folder / seed.file));
    ASSERT_TRUE(result.model) << seed.file << ": " << result.error;
    EXPECT_EQ(result.model->frames.size(), seed.frames) << seed.file;
    EXPECT_EQ(result.model->skins.size(), seed.skins) << seed.file;
    EXPECT_EQ(result.model->triangles.size(), seed.triangles) << seed.file;
  }
}

}  // namespace
}  // namespace vex::tv
