#include "game/engine/SkyPieces.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace vex::tv {
namespace {

using Sight = SkyPieces::Sight;

// The squares of every size are numbered once each, and a larger square
// reaches exactly as far as the smallest squares it stands for.
TEST(SkyPieces, everySquareHasItsOwnNumberAndAParentCoversItsChildren) {
  const SkyPieces pieces;
  std::set<std::size_t> seen;
  for (int size = 0; size < SkyPieces::kSizes; ++size)
    for (int face = 0; face < SkyPieces::kFaces; ++face)
      for (int row = 0; row < (1 << size); ++row)
        for (int column = 0; column < (1 << size); ++column) {
          const std::size_t index = SkyPieces::square(size, face, row, column);
          EXPECT_LT(index, SkyPieces::kSquares);
          EXPECT_TRUE(seen.insert(index).second) << size << " " << face << " " << row << " " << column;
          const int span = SkyPieces::kFinest >> size, last = SkyPieces::kSizes - 1;
          const SkyCorners& whole = pieces.corners(index);
          EXPECT_EQ(whole[0], pieces.corners(SkyPieces::square(last, face, row * span, column * span))[0]);
          EXPECT_EQ(whole[2], pieces.corners(SkyPieces::square(last, face, row * span + span - 1,
                                                               column * span + span - 1))[2]);
        }
  EXPECT_EQ(seen.size(), SkyPieces::kSquares);
  EXPECT_EQ(SkyPieces::smallest(0), SkyPieces::square(SkyPieces::kSizes - 1, 0, 0, 0));
  const std::vector<float> twice = pieces.vertices(2);
  ASSERT_EQ(twice.size(), 2 * SkyPieces::kSquares * 6 * 5);
  EXPECT_TRUE(std::equal(twice.begin(), twice.begin() + static_cast<std::ptrdiff_t>(twice.size() / 2),
                         twice.begin() + static_cast<std::ptrdiff_t>(twice.size() / 2)));
}

// How many times the chosen squares of `face` cover each of its smallest squares.
std::vector<int> cover(int face, const std::vector<SkyPieces::Drawn>& drawn) {
  std::vector<int> times(SkyPieces::kFinest * SkyPieces::kFinest, 0);
  for (const SkyPieces::Drawn& d : drawn)
    for (int size = 0; size < SkyPieces::kSizes; ++size) {
      const int n = 1 << size, span = SkyPieces::kFinest / n;
      for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column) {
          if (SkyPieces::square(size, face, row, column) != d.square) continue;
          for (int r = 0; r < span; ++r)
            for (int c = 0; c < span; ++c)
              ++times[static_cast<std::size_t>((row * span + r) * SkyPieces::kFinest + column * span + c)];
        }
    }
  return times;
}

// Whatever the sights and cuts: every smallest square that may show is drawn
// exactly once, none that the faces hide is drawn, each square drawn carries
// its own cut, and without merging only smallest squares are drawn.
TEST(SkyPieces, whatMayShowIsDrawnOnceAndWhatIsHiddenNever) {
  std::mt19937 random(5);
  const int face = 3;
  for (int trial = 0; trial < 400; ++trial) {
    std::vector<Sight> sights(SkyPieces::kSmallest, Sight::MayShow);
    std::vector<SkyPieceCut> cuts(SkyPieces::kSquares);
    const int hiddenOdds = trial % 4, unseenOdds = trial % 3;
    for (Sight& s : sights) {
      const unsigned roll = random() % 16;
      s = roll < static_cast<unsigned>(hiddenOdds)                    ? Sight::Hidden
          : roll < static_cast<unsigned>(hiddenOdds + unseenOdds * 3) ? Sight::Unseen
                                                                      : Sight::MayShow;
    }
    for (std::size_t i = 0; i < cuts.size(); ++i) {
      cuts[i].exact = random() % 5 != 0;
      cuts[i].planes[0].d = static_cast<float>(i);  // tells the squares' cuts apart
    }
    for (const bool merge : {true, false}) {
      std::vector<SkyPieces::Drawn> drawn;
      SkyPieces::choose(face, cuts, sights, merge, drawn);
      const std::vector<int> times = cover(face, drawn);
      for (int k = 0; k < SkyPieces::kFinest * SkyPieces::kFinest; ++k) {
        const Sight s = sights[static_cast<std::size_t>(face * 64 + k)];
        const int t = times[static_cast<std::size_t>(k)];
        const int most = s == Sight::MayShow ? 1 : s == Sight::Unseen && merge ? 1 : 0;
        const int least = s == Sight::MayShow ? 1 : 0;
        ASSERT_GE(t, least) << "trial " << trial << " piece " << k;
        ASSERT_LE(t, most) << "trial " << trial << " piece " << k;
      }
      for (const SkyPieces::Drawn& d : drawn) {
        EXPECT_EQ(d.cut, cuts[d.square]);
        if (!merge) {
          EXPECT_GE(d.square, SkyPieces::smallest(0));
        }
        if (d.square < SkyPieces::smallest(0)) {
          EXPECT_TRUE(d.cut.exact);
        }
      }
    }
  }
}

TEST(SkyPieces, aFaceSeenWholeIsOneSquareAndAHiddenCornerSplitsIt) {
  std::vector<Sight> sights(SkyPieces::kSmallest, Sight::MayShow);
  const std::vector<SkyPieceCut> cuts(SkyPieces::kSquares);
  std::vector<SkyPieces::Drawn> drawn;
  SkyPieces::choose(2, cuts, sights, true, drawn);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].square, SkyPieces::square(0, 2, 0, 0));

  // One smallest square hidden in the top-left corner: three quarters whole,
  // and the fourth as three halves of it and three smallest squares.
  sights[static_cast<std::size_t>(2 * 64)] = Sight::Hidden;
  drawn.clear();
  SkyPieces::choose(2, cuts, sights, true, drawn);
  EXPECT_EQ(drawn.size(), 3u + 3u + 3u);

  // A cut by the walls that must be followed square by square keeps them apart.
  std::vector<SkyPieceCut> inexact = cuts;
  inexact[SkyPieces::square(0, 2, 0, 0)].exact = false;
  sights[static_cast<std::size_t>(2 * 64)] = Sight::MayShow;
  drawn.clear();
  SkyPieces::choose(2, inexact, sights, true, drawn);
  EXPECT_EQ(drawn.size(), 4u);
}

}  // namespace
}  // namespace vex::tv
