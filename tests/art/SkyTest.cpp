// The six sky faces make one seamless box: the face convention joins the cube's
// edges exactly, and the written pictures agree along every shared edge.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "tests/art/ArtRunDirectory.h"
#include "tools/artgen/Sky.h"

namespace vex::arttest {
namespace {

using artgen::Direction;
using artgen::SkyFace;

enum class Edge { Top, Bottom, Left, Right };

// Face coordinates (u right, v down) along an edge at parameter s in [-1, 1].
std::pair<double, double> onEdge(Edge e, double s) {
  switch (e) {
    case Edge::Top:
      return {s, -1.0};
    case Edge::Bottom:
      return {s, 1.0};
    case Edge::Left:
      return {-1.0, s};
    case Edge::Right:
      return {1.0, s};
  }
  return {0.0, 0.0};
}

struct Seam {
  SkyFace a;
  Edge edgeA;
  SkyFace b;
  Edge edgeB;
  bool reversed;  // b runs the other way along the edge
};

// All twelve cube edges, as documented with the sky.
const Seam kSeams[] = {
    {SkyFace::Front, Edge::Right, SkyFace::Right, Edge::Left, false},
    {SkyFace::Right, Edge::Right, SkyFace::Back, Edge::Left, false},
    {SkyFace::Back, Edge::Right, SkyFace::Left, Edge::Left, false},
    {SkyFace::Left, Edge::Right, SkyFace::Front, Edge::Left, false},
    {SkyFace::Top, Edge::Bottom, SkyFace::Front, Edge::Top, false},
    {SkyFace::Top, Edge::Left, SkyFace::Left, Edge::Top, false},
    {SkyFace::Top, Edge::Top, SkyFace::Back, Edge::Top, true},
    {SkyFace::Top, Edge::Right, SkyFace::Right, Edge::Top, true},
    {SkyFace::Bottom, Edge::Top, SkyFace::Front, Edge::Bottom, false},
    {SkyFace::Bottom, Edge::Left, SkyFace::Left, Edge::Bottom, true},
    {SkyFace::Bottom, Edge::Bottom, SkyFace::Back, Edge::Bottom, true},
    {SkyFace::Bottom, Edge::Right, SkyFace::Right, Edge::Bottom, false},
};

Direction unit(Direction d) {
  const double len = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  return {d.x / len, d.y / len, d.z / len};
}

TEST(SkyBox, sharedEdgesLookAlongTheSameDirections) {
  for (const Seam& seam : kSeams) {
    for (double s = -1.0; s <= 1.0; s += 0.25) {
      const auto [ua, va] = onEdge(seam.edgeA, s);
      const auto [ub, vb] = onEdge(seam.edgeB, seam.reversed ? -s : s);
      const Direction da = unit(artgen::faceDirection(seam.a, ua, va));
      const Direction db = unit(artgen::faceDirection(seam.b, ub, vb));
      EXPECT_NEAR(da.x, db.x, 1e-12);
      EXPECT_NEAR(da.y, db.y, 1e-12);
      EXPECT_NEAR(da.z, db.z, 1e-12);
    }
  }
}

TEST(SkyBox, facesLookWhereTheirNamesSay) {
  auto centre = [](SkyFace f) { return unit(artgen::faceDirection(f, 0.0, 0.0)); };
  EXPECT_DOUBLE_EQ(centre(SkyFace::Front).z, 1.0);  // north
  EXPECT_DOUBLE_EQ(centre(SkyFace::Back).z, -1.0);  // south
  EXPECT_DOUBLE_EQ(centre(SkyFace::Right).x, 1.0);  // east
  EXPECT_DOUBLE_EQ(centre(SkyFace::Left).x, -1.0);  // west
  EXPECT_DOUBLE_EQ(centre(SkyFace::Top).y, 1.0);
  EXPECT_DOUBLE_EQ(centre(SkyFace::Bottom).y, -1.0);
  // Upright side faces: the top row looks up, and looking north, east is on the right.
  EXPECT_GT(artgen::faceDirection(SkyFace::Front, 0.0, -1.0).y, 0.0);
  EXPECT_GT(artgen::faceDirection(SkyFace::Front, 1.0, 0.0).x, 0.0);
  EXPECT_EQ(artgen::skyFaceFile(SkyFace::Front), "deel3.jpg");
  EXPECT_EQ(artgen::skyFaceFile(SkyFace::Back), "deel1.jpg");
  EXPECT_EQ(artgen::skyFaceFile(SkyFace::Right), "deel2.jpg");
  EXPECT_EQ(artgen::skyFaceFile(SkyFace::Left), "deel4.jpg");
}

double edgeDifference(const QImage& a, Edge ea, const QImage& b, Edge eb, bool reversed) {
  const int last = a.width() - 1;
  auto index = [last](Edge e) { return (e == Edge::Top || e == Edge::Left) ? 0 : last; };
  const bool rowsA = ea == Edge::Top || ea == Edge::Bottom;
  const bool rowsB = eb == Edge::Top || eb == Edge::Bottom;
  // Walk both edges pixel by pixel.
  double sum = 0.0;
  for (int k = 0; k <= last; ++k) {
    const int kb = reversed ? last - k : k;
    const QRgb pa = rowsA ? a.pixel(k, index(ea)) : a.pixel(index(ea), k);
    const QRgb pb = rowsB ? b.pixel(kb, index(eb)) : b.pixel(index(eb), kb);
    sum += colourDistance(pa, pb);
  }
  return sum / (last + 1);
}

TEST(SkyBox, writtenFacesAgreeAlongEveryEdge) {
  std::map<SkyFace, QImage> faces;
  for (SkyFace f : artgen::kSkyFaces) {
    faces[f] = loadRunPicture("textures/umpanorama/" + artgen::skyFaceFile(f));
    ASSERT_FALSE(faces[f].isNull()) << artgen::skyFaceFile(f);
    ASSERT_EQ(faces[f].width(), faces[f].height());
  }
  for (const Seam& seam : kSeams) {
    const double along = edgeDifference(faces[seam.a], seam.edgeA, faces[seam.b], seam.edgeB, seam.reversed);
    // JPEG alone moves edge pixels by a few levels; a mismatched edge differs by tens.
    EXPECT_LT(along, 6.0) << artgen::skyFaceFile(seam.a) << " / " << artgen::skyFaceFile(seam.b);
    // And the check can tell: against the opposite row of b (sky against ground) it fails clearly.
    if (seam.edgeB != Edge::Top && seam.edgeB != Edge::Bottom) continue;
    const Edge wrong = seam.edgeB == Edge::Top ? Edge::Bottom : Edge::Top;
    EXPECT_GT(edgeDifference(faces[seam.a], seam.edgeA, faces[seam.b], wrong, seam.reversed), along + 10.0)
        << artgen::skyFaceFile(seam.a) << " / " << artgen::skyFaceFile(seam.b);
  }
}

TEST(SkyBox, skyAboveGroundBelow) {
  const QImage front = loadRunPicture("textures/umpanorama/deel3.jpg");
  ASSERT_FALSE(front.isNull());
  const QRgb sky = front.pixel(front.width() / 4, front.height() / 8);
  const QRgb ground = front.pixel(front.width() / 4, front.height() * 7 / 8);
  // A toxic green-yellow sky: green leads blue clearly.
  EXPECT_GT(qGreen(sky), qBlue(sky) + 30);
  // Sandy ground: red and green over blue.
  EXPECT_GT(qRed(ground), qBlue(ground) + 30);
}

}  // namespace
}  // namespace vex::arttest
