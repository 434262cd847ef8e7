// Every input the fuzzer ever crashed the MD2 loader with, loaded again: a
// model whose indices stay inside its tables, or a message.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/engine/Md2Model.h"

namespace vex::tv {
namespace {

TEST(Md2FuzzRegressions, storedCrashersLoadWithoutFault) {
  const std::filesystem::path folder =
      std::filesystem::path(VEXHOLD_TEST_DATA) / "fuzz-regressions" / "fuzz_md2";
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename() == ".gitkeep") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    const Md2Result result = loadMd2(bytes);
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

}  // namespace
}  // namespace vex::tv
