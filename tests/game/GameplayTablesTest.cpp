// The fixed tables of play, row by row.

#include "game/GameplayTables.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/GameState.h"

namespace vex {
namespace {

// --- stairs ----------------------------------------------------------------

struct BandCase {
  int code;
  bool alongZ;          // rises along z (codes 1..16) or along x (21..36)
  float low, high;      // band relative to the corner
  float atLow, atHigh;  // eye height approached at the two bounds
};

// Corner of the stair cell used by the band cases; not a round number, so a
// formula that forgets the corner shows.
constexpr float kSx = -300, kSz = 700;

class StairBands : public ::testing::TestWithParam<BandCase> {};

// A point inside the band along the rising coordinate, centred across it.
Vec3 inBand(const BandCase& c, float along) {
  // For a z-rising code the point sits 50 units east of the corner, mid-cell across; for an
  // x-rising code it sits 50 units south, because the cell runs from kSz - 100 to kSz. Example:
  // code 1 at along -52.5 gives (-250, 0, 647.5).
  return c.alongZ ? Vec3{kSx + 50, 0, kSz + along} : Vec3{kSx + along, 0, kSz - 50};
}

TEST_P(StairBands, heightFollowsTheBandFormula) {
  const BandCase c = GetParam();
  // The midpoint must give the mean of the two end heights, which only holds if height is linear
  // along the band. Code 1: mid -52.5, expected (35 + 70) / 2 = 52.5.
  const float mid = (c.low + c.high) / 2;
  const Vec3 p = inBand(c, mid);
  const auto h = stairEyeHeight(c.code, kSx, kSz, p.x, p.z);
  ASSERT_TRUE(h.has_value());
  EXPECT_NEAR(*h, (c.atLow + c.atHigh) / 2, 1e-3);
  // Just inside each bound the height approaches the table's range ends.
  const Vec3 nearLow = inBand(c, c.low + 0.01f);
  // Every row rises or falls one unit of height per unit of band (code 6: 85 over 85), so 0.01
  // inside a bound moves the height by 0.01, within the 0.02 tolerance.
  const Vec3 nearHigh = inBand(c, c.high - 0.01f);
  EXPECT_NEAR(*stairEyeHeight(c.code, kSx, kSz, nearLow.x, nearLow.z), c.atLow, 0.02);
  EXPECT_NEAR(*stairEyeHeight(c.code, kSx, kSz, nearHigh.x, nearHigh.z), c.atHigh, 0.02);
}

// Exactly on a bound gives no height, and neither does one unit past either bound.
TEST_P(StairBands, boundsAreStrict) {
  const BandCase c = GetParam();
  const Vec3 low = inBand(c, c.low), high = inBand(c, c.high);
  EXPECT_FALSE(stairEyeHeight(c.code, kSx, kSz, low.x, low.z));
  EXPECT_FALSE(stairEyeHeight(c.code, kSx, kSz, high.x, high.z));
  const Vec3 before = inBand(c, c.low - 1), after = inBand(c, c.high + 1);
  EXPECT_FALSE(stairEyeHeight(c.code, kSx, kSz, before.x, before.z));
  EXPECT_FALSE(stairEyeHeight(c.code, kSx, kSz, after.x, after.z));
}

// The cell spans 100 units across the rise: offsets 0 and 100 are its open edges, -20 and 130 lie
// outside, and 0.5 and 99.5 lie just inside.
TEST_P(StairBands, appliesOnlyWithinItsStrip) {
  const BandCase c = GetParam();
  const float mid = (c.low + c.high) / 2;
  Vec3 p = inBand(c, mid);
  // The strip across the rise is the stair's own cell, strict at both edges.
  for (float across : {0.0f, 100.0f, -20.0f, 130.0f}) {
    if (c.alongZ) {
      p.x = kSx + across;
    } else {
      p.z = kSz - across;
    }
    EXPECT_FALSE(stairEyeHeight(c.code, kSx, kSz, p.x, p.z)) << "across " << across;
  }
  for (float across : {0.5f, 99.5f}) {
    if (c.alongZ) {
      p.x = kSx + across;
    } else {
      p.z = kSz - across;
    }
    EXPECT_TRUE(stairEyeHeight(c.code, kSx, kSz, p.x, p.z)) << "across " << across;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryCode, StairBands,
    ::testing::Values(BandCase{1, true, -70, -35, 35, 70}, BandCase{2, true, -75, -30, 65, 110},
                      BandCase{3, true, -70, -50, 100, 120}, BandCase{4, true, -140, -75, 35, 100},
                      BandCase{5, true, -140, -80, 65, 125}, BandCase{6, true, -140, -55, 35, 120},
                      BandCase{11, true, -70, -35, 75, 40}, BandCase{12, true, -70, -35, 105, 70},
                      BandCase{13, true, -70, -50, 125, 105}, BandCase{14, true, -30, 35, 105, 40},
                      BandCase{15, true, -20, 30, 120, 70}, BandCase{16, true, -50, 35, 125, 40},
                      BandCase{21, false, 20, 55, 85, 50}, BandCase{22, false, 20, 55, 110, 75},
                      BandCase{23, false, 30, 50, 125, 105}, BandCase{24, false, 75, 135, 100, 40},
                      BandCase{25, false, 85, 135, 120, 70}, BandCase{26, false, 50, 135, 125, 40},
                      BandCase{31, false, 45, 80, 50, 85}, BandCase{32, false, 45, 80, 80, 115},
                      BandCase{33, false, 50, 70, 105, 125}, BandCase{34, false, -35, 25, 40, 100},
                      BandCase{35, false, -35, 25, 65, 125}, BandCase{36, false, -35, 50, 40, 125}),
    [](const ::testing::TestParamInfo<BandCase>& row) { return "code" + std::to_string(row.param.code); });

// The grid runs from 200 below to 300 above kSx and from 300 below to 200 above kSz, in steps of
// 5. That is 101 by 101 points per code, wide enough to hold every band in the table. ASSERT stops
// at the first hit.
TEST(StairEyeHeight, codesOutsideTheTableHaveNoBand) {
  for (int code : {0, -1, 7, 10, 17, 20, 27, 30, 37, 99, 1000000}) {
    for (float x = kSx - 200; x <= kSx + 300; x += 5) {
      for (float z = kSz - 300; z <= kSz + 200; z += 5) {
        ASSERT_FALSE(stairEyeHeight(code, kSx, kSz, x, z)) << code;
      }
    }
  }
}

// A NaN position fails every comparison, so no band matches. With a corner near the float limit,
// the point (1, 1) lies far outside the cell.
TEST(StairEyeHeight, extremeValuesStayFinite) {
  EXPECT_FALSE(stairEyeHeight(6, kSx, kSz, NAN, NAN));
  EXPECT_FALSE(stairEyeHeight(6, 3e38f, 3e38f, 1, 1));
  // At 1e7 float spacing is 1, so +50 and -100 stay exact. The point is mid-cell across and at
  // -100 inside code 6's band of -140..-55.
  const auto h = stairEyeHeight(6, 1e7f, 1e7f, 1e7f + 50, 1e7f - 100);
  ASSERT_TRUE(h);
  EXPECT_TRUE(std::isfinite(*h));
}

// --- triggers and the finish --------------------------------------------------

TEST(OnTrigger, theCellBelowTheCornerWithStrictBounds) {
  // The trigger cell matches the stair cell: x in (cornerX, cornerX + 100) and z in (cornerZ -
  // 100, cornerZ), both strict.
  EXPECT_TRUE(onTrigger(100, 200, 150, 150));
  EXPECT_TRUE(onTrigger(100, 200, 100.01f, 199.99f));
  EXPECT_FALSE(onTrigger(100, 200, 100, 150));
  EXPECT_FALSE(onTrigger(100, 200, 200, 150));
  EXPECT_FALSE(onTrigger(100, 200, 150, 200));
  EXPECT_FALSE(onTrigger(100, 200, 150, 100));
  EXPECT_FALSE(onTrigger(100, 200, 150, 250));  // the cell north of the corner
}

// The finish is the open square of half-side 80 around the finish point, here x in (-30, 130) and
// z in (-130, 30). The point 0.01 inside a corner still counts.
TEST(AtFinish, strictSquareOf80) {
  EXPECT_TRUE(atFinish(50, -50, 50, -50));
  EXPECT_TRUE(atFinish(50, -50, 129.99f, -129.99f));
  EXPECT_FALSE(atFinish(50, -50, 130, -50));
  EXPECT_FALSE(atFinish(50, -50, -30, -50));
  EXPECT_FALSE(atFinish(50, -50, 50, 30));
  EXPECT_FALSE(atFinish(50, -50, 50, -130));
}

// --- weapons --------------------------------------------------------------------

TEST(WeaponTable, rows) {
  struct Row {
    int weapon;
    const char* model;
    int damage, range, cost;
  };
  // The doubled backslashes are C++ escapes; each model path holds single backslashes.
  for (const Row& r :
       {Row{1, "geweer\\chain\\tris.md2", 50, 250, 150}, Row{2, "geweer\\shotg\\tris.md2", 100, 100, 500},
        Row{3, "geweer\\blast\\tris.md2", 250, 300, 100}}) {
    const auto row = weaponRow(r.weapon);
    ASSERT_TRUE(row) << r.weapon;
    EXPECT_EQ(row->model, r.model);
    EXPECT_EQ(row->shotDamage, r.damage);
    EXPECT_EQ(row->shotRange, r.range);
    EXPECT_EQ(row->ammoPerShot, r.cost);
    // ammoCost must agree with the row's ammoPerShot for every weapon.
    EXPECT_EQ(ammoCost(r.weapon), r.cost);
  }
  // Weapons 0 and 4 have no row, and a weapon without a row costs nothing to fire.
  EXPECT_FALSE(weaponRow(0));
  EXPECT_FALSE(weaponRow(4));
  EXPECT_EQ(ammoCost(0), 0);
}

// Any positive or negative step moves exactly one weapon in that direction, clamped to 1..3. A
// step of 0 keeps the weapon.
TEST(WeaponTable, wheelMovesOneStepWithinOneToThree) {
  EXPECT_EQ(nextWeapon(3, +1), 3);
  EXPECT_EQ(nextWeapon(2, +5), 3);
  EXPECT_EQ(nextWeapon(1, +1), 2);
  EXPECT_EQ(nextWeapon(3, -1), 2);
  EXPECT_EQ(nextWeapon(1, -7), 1);
  EXPECT_EQ(nextWeapon(2, 0), 2);
}

// --- enemies ---------------------------------------------------------------------

TEST(DirectionTable, stepsAndRotations) {
  struct Row {
    int dir, dx, dz;
    float rotation;
  };
  // Directions 0..3 step +x, +z, -x and -z in turn; the rotation values are checked only as the
  // table holds them.
  for (const Row& r : {Row{0, 1, 0, 3.0f}, Row{1, 0, 1, 1.0f}, Row{2, -1, 0, 0.0f}, Row{3, 0, -1, 5.0f}}) {
    const auto row = directionRow(r.dir);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->dx, r.dx);
    EXPECT_EQ(row->dz, r.dz);
    EXPECT_EQ(row->rotationY, r.rotation);
  }
  EXPECT_FALSE(directionRow(-1));
  EXPECT_FALSE(directionRow(4));
}

// The snake and the chicken share probe range and contact damage and differ in score, animations
// and placement height. The chicken's halt tests false.
TEST(EnemyRules, perKind) {
  const EnemyRules& z = enemyRules(EnemyKind::Zombie);
  EXPECT_EQ(z.probeFirst, 1);
  EXPECT_EQ(z.probeLast, 5);
  EXPECT_EQ(z.contactDamage, 15);
  EXPECT_EQ(z.scorePerHit, 3741);
  EXPECT_EQ(z.hitAnimation, 3);
  EXPECT_EQ(z.deathAnimation, 15);
  EXPECT_EQ(z.placeHeight, 23.0f);
  EXPECT_EQ(z.halt, 183.0f);
  const EnemyRules& s = enemyRules(EnemyKind::Snake);
  EXPECT_EQ(s.probeFirst, 2);
  EXPECT_EQ(s.probeLast, 6);
  EXPECT_EQ(s.contactDamage, 5);
  EXPECT_EQ(s.scorePerHit, 1575);
  EXPECT_EQ(s.hitAnimation, 4);
  EXPECT_EQ(s.deathAnimation, 5);
  EXPECT_EQ(s.placeHeight, 28.0f);
  EXPECT_EQ(s.halt, 145.0f);
  const EnemyRules& c = enemyRules(EnemyKind::Chicken);
  EXPECT_EQ(c.probeFirst, 2);
  EXPECT_EQ(c.probeLast, 6);
  EXPECT_EQ(c.contactDamage, 5);
  EXPECT_EQ(c.scorePerHit, 37241);
  EXPECT_EQ(c.hitAnimation, 2);
  EXPECT_EQ(c.deathAnimation, 1);
  EXPECT_EQ(c.deathSpeed, 10.0f);
  EXPECT_EQ(c.placeHeight, -3.0f);
  EXPECT_FALSE(c.halt);
  // Harmful animations.
  EXPECT_EQ(std::pair(z.harmfulA, z.harmfulB), std::pair(1, 3));
  EXPECT_EQ(std::pair(s.harmfulA, s.harmfulB), std::pair(3, 4));
  EXPECT_EQ(std::pair(c.harmfulA, c.harmfulB), std::pair(2, 4));
}

// This computes hits independently as a ceiling division, with no game code involved. For example,
// 1600 / 15 = 106.7 gives 107, and 1600 / 250 = 6.4 gives 7. Damage 15 equals the zombie's contact
// damage.
TEST(HitsToKill, asTheWeaponsDealThem) {
  // Hits needed by damage 50, 100, 250 and the starting 15.
  const std::pair<int, std::array<int, 4>> cases[] = {
      {800, {16, 8, 4, 54}}, {500, {10, 5, 2, 34}}, {1600, {32, 16, 7, 107}}};
  for (const auto& [health, hits] : cases) {
    const int damages[] = {50, 100, 250, 15};
    for (int k = 0; k < 4; ++k) {
      int h = health, n = 0;
      while (h > 0) {
        h -= damages[k];
        ++n;
      }
      EXPECT_EQ(n, hits[static_cast<std::size_t>(k)]) << health << " at " << damages[k];
    }
  }
}

TEST(ProbeTables, offsets) {
  EXPECT_EQ(kPlayerProbeOffsets[0], (Vec3{10, -20, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[1], (Vec3{-10, 20, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[2], (Vec3{-10, -20, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[3], (Vec3{10, -35, 10}));
  EXPECT_EQ(kPlayerProbeOffsets[4], (Vec3{-10, -35, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[5], (Vec3{-10, -35, 10}));
  EXPECT_EQ(kPlayerProbeOffsets[6], (Vec3{10, -35, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[7], (Vec3{10, -35, 0}));
  EXPECT_EQ(kPlayerProbeOffsets[8], (Vec3{-10, -35, 0}));
  EXPECT_EQ(kPlayerProbeOffsets[9], (Vec3{0, -35, -10}));
  EXPECT_EQ(kPlayerProbeOffsets[10], (Vec3{0, -35, 10}));
  // Enemy wall probes from height 85: four to 86, three at 85.
  const Vec3 ends[] = {{4, 86, 4}, {4, 86, -4}, {-4, 86, -4}, {-4, 86, 4},
                       {4, 85, 0}, {0, 85, -5}, {-4, 85, -5}};
  // Each enemy offset is added to kEnemyProbeHeight on y only; x and z pass through unchanged.
  for (std::size_t k = 0; k < 7; ++k) {
    const Vec3& d = kEnemyProbeOffsets[k];
    EXPECT_EQ((Vec3{d.x, kEnemyProbeHeight + d.y, d.z}), ends[k]) << k;
  }
}

// --- heads-up display ---------------------------------------------------------------

TEST(HeadsUp, barWidths) {
  // These points fit a health width of health / 4 truncated: 932 gives 233, 7 gives 1, 1 gives 0.
  // Ammo needs 214 for one pixel and never goes below zero.
  EXPECT_EQ(healthBarWidth(932), 233);
  EXPECT_EQ(healthBarWidth(1), 0);
  EXPECT_EQ(healthBarWidth(7), 1);
  EXPECT_EQ(ammoBarWidth(50000), 233);
  EXPECT_EQ(ammoBarWidth(213), 0);
  EXPECT_EQ(ammoBarWidth(214), 1);
  EXPECT_EQ(ammoBarWidth(-150), 0);
  EXPECT_EQ(ammoBarWidth(-100000), 0);
}

// --- the random generator --------------------------------------------------------------

TEST(RandomGenerator, followsTheLinearCongruence) {
  // The generator starts at seed 0. Each draw first advances seed = seed * 134775813 + 1 modulo
  // 2^32, then returns the high 32 bits of seed * n, which always lands in [0, n).
  RandomGenerator r;
  std::uint32_t seed = 0;
  for (int i = 0; i < 1000; ++i) {
    const std::int32_t n = 1 + i * 37;
    seed = seed * 134775813u + 1u;
    const auto expected = static_cast<std::int32_t>((std::uint64_t{seed} * std::uint64_t(n)) >> 32);
    ASSERT_EQ(r.Random(n), expected);
    ASSERT_EQ(r.seed(), seed);
  }
}

TEST(RandomGenerator, firstWavesOfAnEmptyLevel) {
  // One draw of Random(5000) a frame: 60 comes first at frames 1400, 5231 and 5283.
  RandomGenerator r;
  std::vector<int> waves;
  // The 100000-frame cap ends the loop even when fewer than three waves come.
  for (int frame = 1; waves.size() < 3 && frame < 100000; ++frame) {
    if (r.Random(kSpawnRoll) == kSpawnHit) waves.push_back(frame);
  }
  EXPECT_EQ(waves, (std::vector<int>{1400, 5231, 5283}));
}

TEST(RandomGenerator, firstDrawsFromSeedZero) {
  RandomGenerator r;
  // Seed 1 times 4 is far below 2^32, so the high word is 0.
  EXPECT_EQ(r.Random(4), 0);  // seed 1
  EXPECT_EQ(r.seed(), 1u);
  // The second seed is 134775813 + 1 = 134775814. Times 2^30, shifted right by 32, that is
  // 134775814 / 4 truncated = 33693953.
  EXPECT_EQ(r.Random(1 << 30), static_cast<std::int32_t>((134775814ull << 30) >> 32));
}

}  // namespace
}  // namespace vex
