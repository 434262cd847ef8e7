// Every art file the game and the editor open exists after the build and decodes,
// at the size stated where the game depends on one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/art/ArtRunDirectory.h"
#include "tools/artgen/EditorPictures.h"

namespace vex::arttest {
namespace {

bool isPowerOfTwo(int v) {
  return v > 0 && (v & (v - 1)) == 0;
}

struct PictureCase {
  std::string path;
  int width = 0, height = 0;  // 0: any size
  bool powerOfTwo = false;
};

std::vector<PictureCase> namedPictures() {
  return {
      {"menu/0.bmp", 100, 100},
      {"menu/0g.bmp", 100, 100},
      {"menu/0o.bmp", 100, 100},
      {"menu/0r.bmp", 100, 100},
      {"menu/deurhori.bmp", 100, 100},
      {"menu/deurvert.bmp", 100, 100},
      {"textures/muur.jpg", 0, 0, true},
      {"textures/deur.jpg", 0, 0, true},
      {"textures/2.jpg", 0, 0, true},
      {"textures/23.bmp", 0, 0, true},
      {"textures/floor.jpg", 0, 0, true},
      {"textures/Goal/goal.jpg", 0, 0, true},
      {"textures/umpanorama/deel1.jpg", 0, 0, true},
      {"textures/umpanorama/deel2.jpg", 0, 0, true},
      {"textures/umpanorama/deel3.jpg", 0, 0, true},
      {"textures/umpanorama/deel4.jpg", 0, 0, true},
      {"textures/umpanorama/top.jpg", 0, 0, true},
      {"textures/umpanorama/zandbodem.jpg", 0, 0, true},
  };
}

TEST(ArtFiles, namedPicturesDecodeAtTheirSizes) {
  for (const PictureCase& c : namedPictures()) {
    const QImage image = loadRunPicture(c.path);
    ASSERT_FALSE(image.isNull()) << c.path;
    if (c.width) {
      EXPECT_EQ(image.width(), c.width) << c.path;
      EXPECT_EQ(image.height(), c.height) << c.path;
    }
    if (c.powerOfTwo) {
      EXPECT_TRUE(isPowerOfTwo(image.width()) && isPowerOfTwo(image.height()))
          << c.path << " is " << image.width() << " x " << image.height();
    }
  }
}

TEST(ArtFiles, everyWallPictureOfTheFourFloorColoursDecodes) {
  // The names are spelled out here, apart from the generator's own table.
  const std::vector<std::string> pieces = {"1 muur/1?a", "1 muur/1?b", "1 muur/1?e", "1 muur/1?f",
                                           "2 muur/2?a", "2 muur/2?b", "2 muur/2?c", "2 muur/2?g",
                                           "3 muur/3?a", "3 muur/3?b", "2 muur/2?d"};
  int count = 0;
  for (char colour : std::string("wgor")) {
    for (std::string name : pieces) {
      name[name.find('?')] = colour;
      const QImage image = loadRunPicture("menu/" + name + ".bmp");
      ASSERT_FALSE(image.isNull()) << name;
      EXPECT_EQ(image.size(), QSize(100, 100)) << name;
      ++count;
    }
  }
  EXPECT_EQ(count, 44);
}

TEST(ArtFiles, allTwentyFourStairPicturesDecodeWithTheMarkersShape) {
  const std::vector<std::string> prefixes = {"trap1w", "trap1g", "trap1o", "trap2w", "trap2g", "trap4r"};
  const std::vector<std::string> words = {"boven", "Onder", "Links", "Rechts"};
  for (const std::string& prefix : prefixes) {
    for (const std::string& word : words) {
      const std::string path = "menu/trap/" + prefix + word + ".bmp";
      const QImage image = loadRunPicture(path);
      ASSERT_FALSE(image.isNull()) << path;
      // Shown stretched into 25 x 40: keep that shape so the arrow is not distorted.
      EXPECT_EQ(image.width() * 40, image.height() * 25) << path;
    }
  }
}

TEST(ArtFiles, endPicturesFillTheEndScreen) {
  for (const char* path : {"textures/win.jpg", "textures/game-over.jpg"}) {
    const QImage image = loadRunPicture(path);
    ASSERT_FALSE(image.isNull()) << path;
    EXPECT_GE(image.width(), 1009) << path;
    EXPECT_GE(image.height(), 760) << path;
  }
}

TEST(ArtFiles, endPicturesAreNotPlain) {
  // A readable, striking picture has real contrast: dark and bright parts both.
  for (const char* path : {"textures/win.jpg", "textures/game-over.jpg"}) {
    const QImage image = loadRunPicture(path);
    ASSERT_FALSE(image.isNull());
    int darkest = 255, brightest = 0;
    for (int y = 0; y < image.height(); y += 4) {
      for (int x = 0; x < image.width(); x += 4) {
        const int grey = qGray(image.pixel(x, y));
        darkest = std::min(darkest, grey);
        brightest = std::max(brightest, grey);
      }
    }
    EXPECT_LT(darkest, 40) << path;
    EXPECT_GT(brightest, 150) << path;
  }
}

TEST(ArtFiles, brokenPathGivesNoPicture) {
  // The loader used by these tests must fail visibly, or every check above could pass on nothing.
  EXPECT_TRUE(loadRunPicture("menu/no-such-picture.bmp").isNull());
}

}  // namespace
}  // namespace vex::arttest
