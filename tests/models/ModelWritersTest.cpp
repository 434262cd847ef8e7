// The generator's own pieces on small inputs: the PCX and MD2 writers, the
// mesh builder's winding and skin mapping, and the weapon placement.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

#include "tests/models/Md2Probe.h"
#include "tests/models/PcxProbe.h"
#include "tools/artgen/Models.h"
#include "tools/artgen/models/Md2File.h"
#include "tools/artgen/models/MeshBuilder.h"
#include "tools/artgen/models/PcxFile.h"
#include "tools/artgen/models/WeaponView.h"

namespace vex::artgen {
namespace {

TEST(PcxWriter, keepsEveryPixelOfAPictureWithUpTo256Colours) {
  // 203 colours, so palette indices above 0xbf (which must always be written as runs)
  // occur; an odd width; rows with runs longer than 63.
  QImage img(201, 4, QImage::Format_RGB32);
  // Row 0 holds 201 distinct colours, row 1 one colour 201 pixels wide (more than one run byte can
  // count), row 2 reuses row 0's colour at x = 199 and adds black, and row 3 repeats row 0's
  // colours in reverse; with (10, 20, 30) and black that makes 203.
  for (int x = 0; x < 201; ++x) {
    img.setPixel(x, 0, qRgb(x, 255 - x, (x * 7) % 256));
    img.setPixel(x, 1, qRgb(10, 20, 30));
    img.setPixel(x, 2, x < 100 ? qRgb(199, 56, 113) : qRgb(0, 0, 0));
    img.setPixel(x, 3, qRgb(200 - x, 55 + x, ((200 - x) * 7) % 256));  // row 0 backwards
  }
  const auto bytes = encodePcx(img);
  std::string error;
  const QImage back = modeltest::readPcx8(bytes, &error);
  ASSERT_FALSE(back.isNull()) << error;
  ASSERT_EQ(back.size(), img.size());
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) ASSERT_EQ(back.pixel(x, y), img.pixel(x, y)) << x << "," << y;
  // Bytes 66-67 are the little-endian bytes-per-line field; the odd width 201 has to be padded to
  // the even 202.
  EXPECT_EQ(bytes[66] | (bytes[67] << 8), 202) << "bytes per line are even";
}

TEST(PcxWriter, reducesAPictureWithManyColoursToAFaithfulPalette) {
  // Red and green step by 4 over 64 values and blue is x*y mod 256, giving far more than 256
  // colours, so the writer has to choose a palette.
  QImage img(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) img.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) % 256));
  const QImage back = modeltest::readPcx8(encodePcx(img));
  ASSERT_FALSE(back.isNull());
  double error = 0;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const QColor a = img.pixelColor(x, y), b = back.pixelColor(x, y);
      error += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    }
  // The mean absolute difference per channel, over 64 × 64 pixels and 3 channels, must stay below
  // 24 of 255 levels.
  EXPECT_LT(error / (64.0 * 64.0 * 3.0), 24.0);
}

TEST(PcxWriter, isDeterministic) {
  QImage img(32, 32, QImage::Format_RGB32);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) img.setPixel(x, y, qRgb(x * 8, y * 8, x ^ y));
  // Two encodings of the same picture must be byte-identical, so the palette choice must come out
  // the same every time.
  EXPECT_EQ(encodePcx(img), encodePcx(img));
}

// Builds a one-part box on a 64 × 32 skin and poses it in two frames, one Affine per part per
// frame, named box01 and box02.
Md2Model twoFrameBox() {
  MeshBuilder b(64, 32);
  const int part = b.newPart();
  // Half-sizes 1, 2, 3 about the part origin; with the first frame's translate the box spans x
  // -1..1, y -25..-21 and z -3..3.
  b.box(part, translate(0, 0, 0), {1, 2, 3}, QRectF(0, 0, 60, 30));
  const Mesh mesh = b.take();
  Md2Model m = md2FromMesh(mesh, "models/test/skin.pcx");
  // The second frame moves and turns the box, so the two frames need different per-frame scale and
  // translate values.
  const Affine frames[2] = {translate(0, -23, 0), translate(5, 10, -4) * rotateY(0.5f)};
  for (int f = 0; f < 2; ++f)
    m.frames.push_back({"box0" + std::to_string(f + 1), posed(mesh, {&frames[f], 1})});
  return m;
}

TEST(Md2Writer, writesAFileThatReadsBackWithinTheCompressionStep) {
  const Md2Model m = twoFrameBox();
  const auto bytes = encodeMd2(m);
  const auto read = modeltest::readMd2(bytes);
  ASSERT_TRUE(read.model) << read.error;
  const auto& r = *read.model;
  EXPECT_EQ(r.skinWidth, 64);
  EXPECT_EQ(r.skinHeight, 32);
  ASSERT_EQ(r.skins.size(), 1u);
  EXPECT_EQ(r.skins[0], "models/test/skin.pcx");
  // Six faces of two triangles each.
  EXPECT_EQ(r.triangles.size(), 12u);
  ASSERT_EQ(r.frames.size(), 2u);
  EXPECT_EQ(r.frames[1].name, "box02");
  for (std::size_t f = 0; f < 2; ++f) {
    for (std::size_t v = 0; v < m.frames[f].vertices.size(); ++v) {
      const V3 want = m.frames[f].vertices[v];
      const auto got = r.frames[f].vertices[v];
      // Each frame spans at most about 8 units: 8 / 255 per step, half a step of error.
      EXPECT_NEAR(got.x, want.x, 0.02f);
      EXPECT_NEAR(got.y, want.y, 0.02f);
      EXPECT_NEAR(got.z, want.z, 0.02f);
    }
  }
  // The names differ only in their trailing digits, so they read back as a single animation named
  // box.
  const auto anims = modeltest::animationsOf(r);
  ASSERT_EQ(anims.size(), 1u);
  EXPECT_EQ(anims[0].name, "box");
}

TEST(Md2Writer, storesModelUpAsTheFilesThirdAxis) {
  const auto bytes = encodeMd2(twoFrameBox());
  std::int32_t ofsFrames;
  // Offset 56 of the MD2 header holds where the first frame starts; a frame begins with a 3-float
  // scale, then the 3-float translate read here.
  std::memcpy(&ofsFrames, bytes.data() + 56, 4);
  float translate[3];
  std::memcpy(translate, bytes.data() + ofsFrames + 12, 12);
  // First frame: the box spans y -25..-21 and z -3..3 in model space.
  EXPECT_FLOAT_EQ(translate[0], -1.0f);
  EXPECT_FLOAT_EQ(translate[1], -3.0f);
  EXPECT_FLOAT_EQ(translate[2], -25.0f);
  // The four magic bytes that open every MD2 file.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), 4), "IDP2");
}

TEST(Md2Writer, refusesModelsItCannotWrite) {
  Md2Model empty;
  // A model with no frames.
  EXPECT_THROW(encodeMd2(empty), std::invalid_argument);
  Md2Model m = twoFrameBox();
  // All frames must have the same vertex count; dropping one vertex from the second frame breaks
  // that.
  m.frames[1].vertices.pop_back();
  EXPECT_THROW(encodeMd2(m), std::invalid_argument);
  m = twoFrameBox();
  // 21 characters, longer than the 16-byte name field of an MD2 frame.
  m.frames[0].name = "averyveryverylongname";
  EXPECT_THROW(encodeMd2(m), std::invalid_argument);
}

TEST(Md2Writer, picksNormalsFrom162DistinctUnitDirections) {
  const auto& table = md2NormalTable();
  ASSERT_EQ(table.size(), 162u);
  std::set<std::tuple<int, int, int>> seen;
  for (const V3& n : table) {
    EXPECT_NEAR(length(n), 1.0f, 1e-5f);
    // Rounding to thousandths keeps entries that differ only by float noise from counting as
    // distinct.
    seen.insert({static_cast<int>(std::lround(n.x * 1000)), static_cast<int>(std::lround(n.y * 1000)),
                 static_cast<int>(std::lround(n.z * 1000))});
  }
  EXPECT_EQ(seen.size(), 162u);
  // The top face of an upright box gets the direction nearest file +z (model up).
  const auto read = modeltest::readMd2(encodeMd2(twoFrameBox()));
  ASSERT_TRUE(read.model);
  const auto& frame = read.model->frames[0];
  const V3 up = table[frame.normals[0]];
  (void)up;
  // The box's top face faces model +y, which is file +z, so at least one normal of the upright
  // first frame must be the table entry with the greatest z.
  float best = -2;
  for (const V3& n : table) best = std::max(best, n.z);
  int upward = 0;
  for (auto n : frame.normals)
    if (table[n].z == best) ++upward;
  EXPECT_GT(upward, 0);
}

// Every triangle's (b - a) x (c - a) must point away from the shape's centre.
void expectOutward(const Mesh& mesh, V3 centre) {
  // One default-constructed Affine for each part of the mesh.
  std::vector<Affine> none(static_cast<std::size_t>(mesh.partCount));
  const auto v = posed(mesh, none);
  int bad = 0;
  for (const auto& t : mesh.triangles) {
    const V3 a = v[t[0].vertex], b = v[t[1].vertex], c = v[t[2].vertex];
    const V3 n = cross(b - a, c - a);
    // Triangles with a near-zero cross product have no direction to test and are skipped.
    if (length(n) < 1e-6f) continue;
    const V3 mid = (a + b + c) * (1.0f / 3.0f);
    // A zero dot product counts as bad as well as a negative one.
    if (dot(n, mid - centre) <= 0) ++bad;
  }
  EXPECT_EQ(bad, 0);
}

TEST(MeshBuilder, windsEveryShapeOutwardsAndMapsItIntoItsSkinRectangle) {
  MeshBuilder b(128, 128);
  const int p = b.newPart();
  const QRectF rect(10, 20, 60, 40);
  // Rotated about z and moved to (1, 2, 3), so that point is the centre the windings are checked
  // against.
  b.box(p, translate(1, 2, 3) * rotateZ(0.3f), {2, 3, 4}, rect);
  expectOutward(b.take(), {1, 2, 3});
  MeshBuilder c(128, 128);
  c.frustum(c.newPart(), translate(0, -5, 0), 3, 1, 10, 8, rect);
  expectOutward(c.take(), {0, 0, 0});
  MeshBuilder d(128, 128);
  d.ellipsoid(d.newPart(), translate(4, 0, 0), {3, 5, 2}, 6, 10, rect);
  const Mesh e = d.take();
  expectOutward(e, {4, 0, 0});
  // Every skin coordinate must fall inside rect: s in 10..70 (x plus width 60), t in 20..60 (y
  // plus height 40).
  for (const auto& t : e.triangles)
    for (const auto& corner : t) {
      EXPECT_GE(corner.skin.s, 10.0f);
      EXPECT_LE(corner.skin.s, 70.0f);
      EXPECT_GE(corner.skin.t, 20.0f);
      EXPECT_LE(corner.skin.t, 60.0f);
    }
}

TEST(MeshBuilder, standOnPutsTheLowestVertexOnTheGround) {
  std::vector<V3> v = {{0, 5, 0}, {1, 9, 2}, {3, 7, 1}};
  // The lowest vertex is v[0] at y 5, so every vertex moves down by 28: 5 becomes -23 and 9
  // becomes -19.
  standOn(v, -23);
  EXPECT_FLOAT_EQ(v[0].y, -23);
  EXPECT_FLOAT_EQ(v[1].y, -19);
}

TEST(WeaponPlacement, aGunPointAheadOfTheOriginLandsAlongTheViewAfterTheGamesTurn) {
  // The three arguments reappear below as the expected forward distance, sideways distance and
  // height.
  const Affine place = gunInView(5, 6.5f, -7.5f);
  for (float heading : {0.0f, 1.2f, -2.0f}) {
    // t plus heading is the same for every heading, so the combined turn is fixed and the
    // projections below must not change with heading; the three headings check that.
    const float t = -heading - 91.0f;
    for (float ahead : {0.0f, 10.0f}) {
      const V3 m = place.apply({-ahead, 0, 0});  // gun space looks towards -x
      // Turns the placed point about y by t; f and r are the unit directions the expectations
      // project onto for this heading.
      const float wx = m.x * std::cos(t) + m.z * std::sin(t), wz = -m.x * std::sin(t) + m.z * std::cos(t);
      const V3 f{std::cos(heading), 0, std::sin(heading)}, r{std::sin(heading), 0, -std::cos(heading)};
      // The forward distance grows with ahead: 5 for the origin, 15 for a point 10 ahead.
      EXPECT_NEAR(wx * f.x + wz * f.z, 5 + ahead, 1e-3f);
      EXPECT_NEAR(wx * r.x + wz * r.z, 6.5f, 1e-3f);
      EXPECT_NEAR(m.y, -7.5f, 1e-5f);
    }
  }
}

namespace fs = std::filesystem;

// Six models, each an .md2 with its skin, as paths under the output directory.
const char* const kAllFiles[] = {"models/zombie/zombie.md2", "models/zombie/doctorblood3.pcx",
                                 "models/slang/tris.md2",    "models/slang/vis13.png",
                                 "models/kip/tris.md2",      "models/kip/kipskin.png",
                                 "geweer/chain/tris.md2",    "geweer/chain/skin.pcx",
                                 "geweer/shotg/tris.md2",    "geweer/shotg/skin.pcx",
                                 "geweer/blast/tris.md2",    "geweer/blast/skin.pcx"};

TEST(WriteModels, writesEveryModelAndSkinIntoAFreshDirectory) {
  const fs::path out = fs::path(::testing::TempDir()) / "models-fresh";
  // Clearing first keeps files from an earlier run from satisfying the checks.
  fs::remove_all(out);
  EXPECT_TRUE(writeModels(out));
  // A missing file makes file_size throw and fails the test; a present one must exceed 100 bytes.
  for (const char* file : kAllFiles) EXPECT_GT(fs::file_size(out / file), 100u) << file;
}

TEST(WriteModels, reportsAFolderItCannotMakeAndStillWritesTheRest) {
  const fs::path out = fs::path(::testing::TempDir()) / "models-blocked";
  fs::remove_all(out);
  fs::create_directories(out);
  // A plain file named models stops a directory of that name from being made, so nothing under
  // models/ can be written.
  std::ofstream(out / "models") << "a file where the enemies' folder should go";
  // The failure shows as false, yet the files under geweer/ are still written.
  EXPECT_FALSE(writeModels(out));
  EXPECT_TRUE(fs::exists(out / "geweer/blast/tris.md2"));
  EXPECT_TRUE(fs::exists(out / "geweer/chain/skin.pcx"));
}

}  // namespace
}  // namespace vex::artgen
