// The models the art generator wrote into the run directory, read back as the
// game will read them: animation numbers and key-frame ranges, heights where
// the game places each enemy, weapons in view, skins that decode.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <string>

#include "tests/models/Md2Probe.h"
#include "tests/models/PcxProbe.h"

namespace vex::modeltest {
namespace {

// This is the run directory from the build, where the generated models and skins are read from.
const std::string kRun = VEXHOLD_RUN_DIR;

// On a read failure it records a non-fatal test failure and returns an empty model, so callers
// that index frames must check or assert first.
Md2Data load(const std::string& path) {
  const auto bytes = readFile(kRun + "/" + path);
  auto read = readMd2(bytes);
  if (!read.model) ADD_FAILURE() << path << ": " << read.error;
  return read.model ? *read.model : Md2Data{};
}

QImage loadSkin(const std::string& path) {
  const auto bytes = readFile(kRun + "/" + path);
  // PCX skins go through readPcx8, which gives an error text. Other formats go through
  // QImage::loadFromData, which picks the format from the bytes and leaves a null image on
  // failure.
  if (path.ends_with(".pcx")) {
    std::string error;
    QImage img = readPcx8(bytes, &error);
    if (img.isNull()) ADD_FAILURE() << path << ": " << error;
    return img;
  }
  QImage img;
  img.loadFromData(bytes.data(), static_cast<int>(bytes.size()));
  return img;
}

float height(const Box& b) {
  return b.high.y - b.low.y;
}

struct ModelRow {
  const char* model;
  const char* skin;
  int minAnimations;
};

class EveryModel : public ::testing::TestWithParam<ModelRow> {};

TEST_P(EveryModel, namesItsSkinWhichExistsAndDecodesAtTheStatedSize) {
  const ModelRow row = GetParam();
  const Md2Data m = load(row.model);
  // The model must name exactly one skin, the one the row expects, and that skin must decode to
  // the size the header states. Every skin point must lie inside it, edges included.
  ASSERT_FALSE(m.frames.empty());
  ASSERT_EQ(m.skins.size(), 1u);
  EXPECT_EQ(m.skins[0], row.skin);
  const QImage skin = loadSkin(row.skin);
  ASSERT_FALSE(skin.isNull()) << row.skin;
  EXPECT_EQ(skin.width(), m.skinWidth);
  EXPECT_EQ(skin.height(), m.skinHeight);
  for (const auto& st : m.skinPoints) {
    EXPECT_GE(st[0], 0);
    EXPECT_LE(st[0], m.skinWidth);
    EXPECT_GE(st[1], 0);
    EXPECT_LE(st[1], m.skinHeight);
  }
}

TEST_P(EveryModel, hasItsAnimationsWithDistinctNamesAndValidNormals) {
  const ModelRow row = GetParam();
  const Md2Data m = load(row.model);
  const auto anims = animationsOf(m);
  EXPECT_GE(static_cast<int>(anims.size()), row.minAnimations);
  for (std::size_t i = 0; i < anims.size(); ++i)
    for (std::size_t j = i + 1; j < anims.size(); ++j) EXPECT_NE(anims[i].name, anims[j].name);
  for (const auto& f : m.frames)
    for (auto n : f.normals) EXPECT_LT(n, 162);
}

INSTANTIATE_TEST_SUITE_P(Models, EveryModel,
                         ::testing::Values(ModelRow{"models/zombie/zombie.md2",
                                                    "models/zombie/doctorblood3.pcx", 16},
                                           ModelRow{"models/slang/tris.md2", "models/slang/vis13.png", 6},
                                           ModelRow{"models/kip/tris.md2", "models/kip/kipskin.png", 5},
                                           ModelRow{"geweer/chain/tris.md2", "geweer/chain/skin.pcx", 2},
                                           ModelRow{"geweer/shotg/tris.md2", "geweer/shotg/skin.pcx", 2},
                                           ModelRow{"geweer/blast/tris.md2", "geweer/blast/skin.pcx", 2}));

// World heights every living enemy must fill: the shot flies at the eye
// (y = 40) and the contact probes reach down to y = 5.
void expectCoversShotAndProbes(const Md2Data& m, const Animation& a, float placedAt) {
  // Every frame of the animation, placed at placedAt, must reach from y = 5 or lower up to 42 or
  // higher, 2 above the eye line.
  for (int f = a.first; f <= a.last; ++f) {
    const Box b = boundsOf(m.frames[f]);
    EXPECT_LE(b.low.y + placedAt, 5.0f) << m.frames[f].name;
    EXPECT_GE(b.high.y + placedAt, 42.0f) << m.frames[f].name;
    // Reaching the origin's column, so a shot aimed at the middle meets it.
    EXPECT_LT(b.low.x, 0.0f);
    EXPECT_GT(b.high.x, 0.0f);
    EXPECT_LT(b.low.z, 0.0f);
    EXPECT_GT(b.high.z, 0.0f);
  }
}

TEST(Zombie, walksOnAnimationOneIsHitOnThreeAndDiesOnFifteenPastKeyFrame183) {
  const Md2Data m = load("models/zombie/zombie.md2");
  const auto a = animationsOf(m);
  ASSERT_GE(a.size(), 16u);
  EXPECT_EQ(a[1].name, "walk");
  EXPECT_EQ(a[3].name, "pain");
  EXPECT_EQ(a[15].name, "death");
  EXPECT_LE(a[1].last, 183);
  EXPECT_LE(a[3].last, 183);
  // The death must start by 183 and run past it, so the game's halt on passing 183 is always
  // reached, at most six frames before the death ends.
  EXPECT_LE(a[15].first, 183);
  EXPECT_GT(a[15].last, 183);
  EXPECT_LE(a[15].last, 183 + 6) << "the death should pass 183 shortly before its end";
  for (int n : {1, 3}) expectCoversShotAndProbes(m, a[n], 23.0f);
}

TEST(Zombie, standsOnTheGroundAboutFiftySixTallAndLiesFlatOnceHalted) {
  const Md2Data m = load("models/zombie/zombie.md2");
  const auto a = animationsOf(m);
  for (int f = a[1].first; f <= a[1].last; ++f) {
    const Box b = boundsOf(m.frames[f]);
    // Feet at -23 cancel the placement at y = 23, so the walking zombie stands on the ground.
    EXPECT_NEAR(b.low.y, -23.0f, 0.5f) << m.frames[f].name;
    EXPECT_NEAR(height(b), 56.0f, 5.0f) << m.frames[f].name;
  }
  // The hit throws the arms up, above the head.
  for (int f = a[3].first; f <= a[3].last; ++f) {
    const Box b = boundsOf(m.frames[f]);
    EXPECT_NEAR(b.low.y, -23.0f, 0.5f) << m.frames[f].name;
    EXPECT_GT(height(b), 50.0f) << m.frames[f].name;
    EXPECT_LT(height(b), 72.0f) << m.frames[f].name;
  }
  // The game halts the death once the key frame exceeds 183; from 183 on it must lie down.
  for (int f = 183; f <= a[15].last; ++f) {
    const Box b = boundsOf(m.frames[f]);
    EXPECT_NEAR(b.low.y, -23.0f, 0.5f) << m.frames[f].name;
    EXPECT_LT(height(b), 20.0f) << m.frames[f].name;
  }
}

TEST(Snake, slithersOnThreeIsHitOnFourAndDiesOnFivePastKeyFrame145) {
  const Md2Data m = load("models/slang/tris.md2");
  const auto a = animationsOf(m);
  ASSERT_GE(a.size(), 6u);
  EXPECT_EQ(a[3].name, "slither");
  EXPECT_EQ(a[4].name, "pain");
  EXPECT_EQ(a[5].name, "death");
  EXPECT_LE(a[3].last, 145);
  EXPECT_LE(a[4].last, 145);
  EXPECT_LE(a[5].first, 145);
  EXPECT_GT(a[5].last, 145);
  EXPECT_LE(a[5].last, 183) << "the other halt, above 183, must not be needed";
  for (int n : {3, 4}) expectCoversShotAndProbes(m, a[n], 28.0f);
}

TEST(Snake, rearsFromTheGroundAndDropsTwentyFiveUnitsToLieOnTheGroundWhenDead) {
  const Md2Data m = load("models/slang/tris.md2");
  const auto a = animationsOf(m);
  for (int n : {3, 4}) {
    const Box b = boundsOf(m, a[n].first, a[n].last);
    // Placed at 28, the living snake's lowest point, between -25 and -28.5, ends between 3 above
    // and 0.5 below the ground. It rears to at least 15, which is 43 in the world.
    EXPECT_LE(b.low.y, -25.0f);
    EXPECT_GE(b.low.y, -28.5f);
    EXPECT_GE(b.high.y, 15.0f);
  }
  // Alive at y = 28, dead at y = 3: the first dying frame is the living pose 25 units up.
  const Box alive = boundsOf(m.frames[a[3].first]);
  const Box dying = boundsOf(m.frames[a[5].first]);
  EXPECT_NEAR(dying.low.y, alive.low.y + 25.0f, 0.5f);
  EXPECT_NEAR(dying.high.y, alive.high.y + 25.0f, 0.5f);
  // Frames after 145 must lie at -3, which is the ground once the snake is placed at y = 3, and
  // must stay under 12 tall.
  for (int f = 146; f <= a[5].last; ++f) {
    const Box b = boundsOf(m.frames[f]);
    EXPECT_NEAR(b.low.y, -3.0f, 0.5f) << m.frames[f].name;
    EXPECT_LT(height(b), 12.0f) << m.frames[f].name;
  }
}

TEST(BigChicken, walksOnFourIsHitOnTwoAndOnlyItsDeathHoldsKeyFrames80And81) {
  const Md2Data m = load("models/kip/tris.md2");
  const auto a = animationsOf(m);
  ASSERT_GE(a.size(), 5u);
  EXPECT_EQ(a[4].name, "walk");
  EXPECT_EQ(a[2].name, "pain");
  EXPECT_EQ(a[1].name, "death");
  EXPECT_LE(a[1].first, 80);
  EXPECT_GE(a[1].last, 81);
  EXPECT_LE(a[1].last, 81 + 4) << "the halt should come near the end of the death";
  // Every other animation must avoid key frames 80 to 81 entirely, so the game's halt in that
  // window can only fire during the death.
  for (std::size_t n = 0; n < a.size(); ++n) {
    if (n == 1) continue;
    EXPECT_TRUE(a[n].last < 80 || a[n].first > 81) << a[n].name;
  }
  for (int n : {2, 4}) expectCoversShotAndProbes(m, a[n], -3.0f);
}

TEST(BigChicken, standsOnTheGroundAboutEightyTallAndLiesDownWhenHalted) {
  const Md2Data m = load("models/kip/tris.md2");
  const auto a = animationsOf(m);
  for (int n : {2, 4}) {
    const Box b = boundsOf(m, a[n].first, a[n].last);
    // A lowest point at 3 cancels the placement at y = -3, so the chicken stands on the ground.
    EXPECT_NEAR(b.low.y, 3.0f, 0.5f);
    EXPECT_NEAR(height(b), 80.0f, 6.0f);
  }
  const float standing = height(boundsOf(m.frames[a[4].first]));
  for (int f = 80; f <= 81; ++f) {
    const Box b = boundsOf(m.frames[f]);
    EXPECT_NEAR(b.low.y, 3.0f, 0.5f);
    // On its back with its legs in the air: lower, and longer than high.
    EXPECT_LT(height(b), 0.9f * standing) << m.frames[f].name;
    EXPECT_GT(b.high.x - b.low.x, height(b)) << m.frames[f].name;
  }
}

// The game turns the weapon by -heading - 91 radians about y with its origin
// at the eye. In the view's own terms a model point lands at
//   forward = x cos a + z sin a, right = x sin a - z cos a, with a = -91.
struct InView {
  float forward, right, up;
};
InView inView(const P3& p) {
  const double a = -91.0;
  return {static_cast<float>(p.x * std::cos(a) + p.z * std::sin(a)),
          static_cast<float>(p.x * std::sin(a) - p.z * std::cos(a)), p.y};
}

// Cross-checks the formula above against the rotation the game applies.
TEST(Weapons, theViewFormulaAgreesWithTheGamesTurnForAnyHeading) {
  for (double heading : {0.0, 0.7, 2.5, -4.0}) {
    const double t = -heading - 91.0;
    const P3 p{3, -2, 5};
    // (wx, wz) is p turned by t about y into the world. forward and right then project it onto the
    // heading's direction (cos h, sin h) and onto its right. The heading cancels out and leaves
    // the fixed -91 turn of inView, at every tested heading.
    const double wx = p.x * std::cos(t) + p.z * std::sin(t), wz = -p.x * std::sin(t) + p.z * std::cos(t);
    const double forward = wx * std::cos(heading) + wz * std::sin(heading);
    const double right = wx * std::sin(heading) - wz * std::cos(heading);  // (sin h, -cos h) is the right
    EXPECT_NEAR(inView(p).forward, forward, 1e-4);
    EXPECT_NEAR(inView(p).right, right, 1e-4);
  }
}

class EveryWeapon : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryWeapon, idlesOnZeroFiresOnOneAndSitsLowRightAheadOfTheEye) {
  const Md2Data m = load(GetParam());
  const auto a = animationsOf(m);
  ASSERT_GE(a.size(), 2u);
  EXPECT_EQ(a[0].name, "idle");
  EXPECT_EQ(a[1].name, "fire");
  for (const auto& f : m.frames) {
    // These are the vertex extremes and the mean sideways offset of one frame, in view terms. The
    // limits below keep the weapon in front of the near plane, under 40 ahead, below the eye,
    // right of centre and longer forward than across.
    float minForward = 1e9f, maxForward = -1e9f, minRight = 1e9f, maxRight = -1e9f, maxUp = -1e9f,
          sumRight = 0;
    for (const P3& p : f.vertices) {
      const InView v = inView(p);
      minForward = std::min(minForward, v.forward);
      maxForward = std::max(maxForward, v.forward);
      minRight = std::min(minRight, v.right);
      maxRight = std::max(maxRight, v.right);
      maxUp = std::max(maxUp, v.up);
      sumRight += v.right;
    }
    EXPECT_GT(minForward, 2.0f) << f.name << ": behind or at the near plane";
    EXPECT_LT(maxForward, 40.0f) << f.name;
    EXPECT_LT(maxUp, -1.0f) << f.name << ": should sit below the eye";
    EXPECT_GT(sumRight / static_cast<float>(f.vertices.size()), 3.0f)
        << f.name << ": should sit on the right";
    EXPECT_GT(maxForward - minForward, 2.5f * (maxRight - minRight)) << f.name << ": should point ahead";
  }
}

INSTANTIATE_TEST_SUITE_P(Weapons, EveryWeapon,
                         ::testing::Values("geweer/chain/tris.md2", "geweer/shotg/tris.md2",
                                           "geweer/blast/tris.md2"));

float meanForward(const Md2Data::Frame& f) {
  float sum = 0;
  for (const P3& p : f.vertices) sum += inView(p).forward;
  // This is the mean forward distance of a frame's vertices, in view terms.
  return sum / static_cast<float>(f.vertices.size());
}

TEST(Weapons, theChainGunsBarrelsTurnWhileItFiresAndTheOthersRecoil) {
  const Md2Data chain = load("geweer/chain/tris.md2");
  const auto a = animationsOf(chain);
  ASSERT_GE(a.size(), 2u);
  // Successive firing frames differ; a turn leaves the barrels' distance from the axis alone.
  for (int f = a[1].first; f < a[1].last; ++f) {
    // Counts the vertices whose summed axis distance between two successive firing frames exceeds
    // 0.3. More than 50 must move in every pair, so the barrels keep turning throughout the
    // firing.
    int moved = 0;
    for (std::size_t v = 0; v < chain.frames[f].vertices.size(); ++v) {
      const P3 p = chain.frames[f].vertices[v], q = chain.frames[f + 1].vertices[v];
      if (std::fabs(p.x - q.x) + std::fabs(p.y - q.y) + std::fabs(p.z - q.z) > 0.3f) ++moved;
    }
    EXPECT_GT(moved, 50) << chain.frames[f].name;
  }
  for (const char* path : {"geweer/shotg/tris.md2", "geweer/blast/tris.md2"}) {
    const Md2Data m = load(path);
    const auto b = animationsOf(m);
    ASSERT_GE(b.size(), 2u);
    // Recoil: the first firing frame must sit, on average, at least 0.5 nearer the eye than the
    // first idle frame.
    EXPECT_LT(meanForward(m.frames[b[1].first]), meanForward(m.frames[b[0].first]) - 0.5f) << path;
  }
}

}  // namespace
}  // namespace vex::modeltest
