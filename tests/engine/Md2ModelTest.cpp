/*
 * Tests loadMd2 on files made by writeMd2, some with single header fields or bytes patched
 * afterwards. The tests check that frames group into animations by base name, that vertices are
 * scaled, offset and turned Y-up, and that skins, texture coordinates and triangles are read. They
 * also check that each broken header, oversized count, out-of-range index, unusable scale and
 * truncation fails with its own message.
 */
#include "game/engine/Md2Model.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "tests/engine/Md2Writer.h"

namespace vex::tv {
namespace {

using testing::boxFrame;
using testing::kFieldAt;
using testing::Md2File;
using testing::putFloat;
using testing::putInt;
using testing::writeMd2;

// The frame names group as stand, run, stand, so a base name can come back after another
// animation.
Md2File threeAnimations() {
  Md2File m;
  m.skins = {"models/kip/kipskin.pcx"};
  m.frames = {boxFrame("stand01", 10), boxFrame("stand02", 10), boxFrame("run1", 20),
              boxFrame("run2", 20),    boxFrame("run3", 20),    boxFrame("stand03", 30)};
  return m;
}

TEST(Md2Model, framesGroupIntoAnimationsByNameWithoutTrailingDigits) {
  const auto result = loadMd2(writeMd2(threeAnimations()));
  ASSERT_TRUE(result.model) << result.error;
  const auto& a = result.model->animations;
  ASSERT_EQ(a.size(), 3u);
  EXPECT_EQ(a[0].name, "stand");
  EXPECT_EQ(a[0].first, 0);
  EXPECT_EQ(a[0].last, 1);
  EXPECT_EQ(a[1].name, "run");
  EXPECT_EQ(a[1].first, 2);
  EXPECT_EQ(a[1].last, 4);
  EXPECT_EQ(a[2].name, "stand");  // a later run of the same name is an animation of its own
  EXPECT_EQ(a[2].first, 5);
  EXPECT_EQ(a[2].last, 5);
}

TEST(Md2Model, baseNamesDropOnlyTrailingDigits) {
  EXPECT_EQ(animationBaseName("pain101"), "pain");
  // Only digits at the end are dropped: "a1b2" keeps its inner 1, and a name made only of digits
  // stays whole.
  EXPECT_EQ(animationBaseName("a1b2"), "a1b");
  EXPECT_EQ(animationBaseName("death"), "death");
  EXPECT_EQ(animationBaseName("123"), "123");
  EXPECT_EQ(animationBaseName(""), "");
}

TEST(Md2Model, fileVerticesTurnYUpWithScaleAndOffset) {
  Md2File m;
  testing::Md2Frame f;
  f.name = "frame1";
  f.scale[0] = 2;
  f.scale[1] = 3;
  f.scale[2] = 0.5f;
  f.translate[0] = -10;
  f.translate[1] = 1;
  f.translate[2] = 4;
  f.vertices = {{1, 2, 4}, {0, 0, 0}, {3, 3, 3}};
  m.frames = {f};
  const auto result = loadMd2(writeMd2(m));
  ASSERT_TRUE(result.model) << result.error;
  const Vec3 v = result.model->frames[0].vertices[0];
  // file x = 1*2-10 = -8, file y = 2*3+1 = 7, file z = 4*0.5+4 = 6 -> model (x, z, y)
  EXPECT_EQ(v, (Vec3{-8, 6, 7}));
  // lo is the per-axis minimum of the converted vertices. Here it comes from byte (0, 0, 0), which
  // maps to the offset turned to (x, z, y).
  EXPECT_EQ(result.model->frames[0].lo, (Vec3{-10, 4, 1}));
  EXPECT_EQ(result.model->skins.size(), 0u);
}

TEST(Md2Model, skinsAndTextureCoordinatesAreRead) {
  const auto result = loadMd2(writeMd2(threeAnimations()));
  ASSERT_TRUE(result.model);
  ASSERT_EQ(result.model->skins.size(), 1u);
  EXPECT_EQ(result.model->skins[0], "models/kip/kipskin.pcx");
  ASSERT_EQ(result.model->texCoords.size(), 3u);
  // Texture coordinates are divided by the skin width: the writer stores (8, 0) with width 8,
  // giving 1.
  EXPECT_FLOAT_EQ(result.model->texCoords[1][0], 1.0f);
  // writeMd2 adds one triangle by default.
  ASSERT_EQ(result.model->triangles.size(), 1u);
}

// A plain shape: one frame, no skins, no texture coordinates, no triangles.
std::vector<std::uint8_t> bareModel(std::int32_t skinWidth, std::int32_t skinHeight) {
  Md2File m;
  m.skinWidth = skinWidth;
  m.skinHeight = skinHeight;
  // No triangles, so the texture-coordinate count can be zeroed without any triangle pointing at a
  // coordinate.
  m.triangleCount = 0;
  m.frames = {boxFrame("shape", 4)};
  auto bytes = writeMd2(m);
  putInt(bytes, kFieldAt(5), 0);  // no texture coordinates
  return bytes;
}

// The skin's sides matter only to texture coordinates: without any, a zero
// (or any) skin size is no fault.
TEST(Md2Model, skinSizeIsCheckedOnlyWhereTextureCoordinatesUseIt) {
  // Skin sizes of zero, negative and very large are all accepted while there are no coordinates.
  for (const auto& [width, height] : {std::pair{0, 0}, std::pair{-3, 0}, std::pair{100000, 7}}) {
    const auto result = loadMd2(bareModel(width, height));
    ASSERT_TRUE(result.model) << width << " x " << height << ": " << result.error;
    EXPECT_EQ(result.model->frames.size(), 1u);
    EXPECT_TRUE(result.model->texCoords.empty());
    EXPECT_TRUE(result.model->triangles.empty());
    EXPECT_TRUE(result.model->skins.empty());
    // Even with a width of -3 in the file, the loaded model reports a width that is not negative.
    EXPECT_GE(result.model->skinWidth, 0);
  }
  auto withCoordinates = bareModel(0, 0);
  // Putting back three coordinates makes the 0 x 0 skin a fault.
  putInt(withCoordinates, kFieldAt(5), 3);
  EXPECT_EQ(loadMd2(withCoordinates).error, "skin size out of range");
}

// One header patch and the exact message the loader must give for it.
struct BrokenCase {
  const char* what;
  std::size_t at;  // byte to overwrite with `value` as a 32-bit integer
  std::int32_t value;
  const char* error;
};

TEST(Md2Model, brokenHeadersAreRejectedWithAReason) {
  // A good frame size is 40 + 4 * 3 = 52 bytes, so 12 mismatches; 900 frames of 52 bytes run far
  // past the file's end.
  const BrokenCase cases[] = {
      {"ident", 0, 0x12345678, "not an MD2 file"},
      {"version", 4, 7, "unsupported MD2 version 7"},
      {"skin width", kFieldAt(0), 0, "skin size out of range"},
      {"frame size", kFieldAt(2), 12, "frame size does not match the vertex count"},
      {"skins", kFieldAt(3), 1000, "skin count out of range"},
      {"vertices", kFieldAt(4), 1 << 30, "vertex count out of range"},
      {"negative triangles", kFieldAt(6), -1, "triangle count out of range"},
      {"frames", kFieldAt(8), 0, "frame count out of range"},
      {"frames beyond", kFieldAt(8), 900, "frames lie outside the file"},
      {"skin offset", kFieldAt(9), 1 << 30, "skin names lie outside the file"},
      {"st offset", kFieldAt(10), -4, "texture coordinates lie outside the file"},
      {"triangle offset", kFieldAt(11), 0x7fffffff, "triangles lie outside the file"},
      {"frame offset", kFieldAt(12), 10, "frames lie outside the file"},
  };
  const auto good = writeMd2(threeAnimations());
  for (const BrokenCase& c : cases) {
    // Each case patches a fresh copy of the good file, so exactly one field is wrong at a time.
    auto bytes = good;
    putInt(bytes, c.at, c.value);
    const auto result = loadMd2(bytes);
    EXPECT_FALSE(result.model) << c.what;
    EXPECT_EQ(result.error, c.error) << c.what;
  }
}

TEST(Md2Model, tooManyFramesTimesTrianglesIsRejectedBeforeReading) {
  auto bytes = writeMd2(threeAnimations());
  // 8000 triangles in each of 1000 frames is refused as too large before the loader checks whether
  // the data fits in the file.
  putInt(bytes, kFieldAt(6), 8000);  // triangles
  putInt(bytes, kFieldAt(8), 1000);  // frames
  EXPECT_EQ(loadMd2(bytes).error, "model too large");
}

TEST(Md2Model, triangleNamingAMissingVertexIsRejected) {
  auto bytes = writeMd2(threeAnimations());
  // The triangles start after the 68-byte header, one 64-byte skin name and three 4-byte texture
  // coordinates, at byte 144. Byte 2 there is the low byte of the second vertex index.
  const std::size_t triangles = 68 + 64 + 12;
  bytes[triangles + 2] = 9;  // the file has three vertices
  EXPECT_EQ(loadMd2(bytes).error, "triangle 0 refers to a missing vertex");
}

TEST(Md2Model, unusableFrameScaleIsRejected) {
  auto bytes = writeMd2(threeAnimations());
  // The frames start after one 12-byte triangle, at byte 156. The second frame begins 52 bytes
  // later, and its x scale is its first float.
  const std::size_t frames = 68 + 64 + 12 + 12;
  putFloat(bytes, frames + 40 + 4 * 3, std::numeric_limits<float>::quiet_NaN());  // second frame's x scale
  EXPECT_EQ(loadMd2(bytes).error, "frame 1 has an unusable scale or offset");
}

TEST(Md2Model, everyTruncationFailsCleanly) {
  const auto good = writeMd2(threeAnimations());
  // Every proper prefix of the file, down to zero bytes, must fail with a message.
  for (std::size_t size = 0; size < good.size(); ++size) {
    const auto result = loadMd2(std::span(good.data(), size));
    EXPECT_FALSE(result.model) << size;
    EXPECT_FALSE(result.error.empty());
  }
}

}  // namespace
}  // namespace vex::tv
