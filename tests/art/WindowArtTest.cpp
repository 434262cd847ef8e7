// The pictures compiled into the program load from their resource paths at the
// sizes the windows use.
#include <gtest/gtest.h>

#include <QImage>

#include "tools/artgen/windowart/WindowArtResources.h"

namespace vex::windowart {
namespace {

// One expected resource. A width of 0 skips the exact-size check, and an aspect of 0 skips the
// ratio and minimum-width checks.
struct ResourceCase {
  const char* path;
  int width, height;  // 0: any size
  double aspect;      // width / height of the control, 0: any
};

TEST(WindowArt, everyResourceLoadsAtItsSize) {
  // Called at the start of each test, before any resource path is opened.
  initWindowArt();
  const ResourceCase cases[] = {
      {kStory, 500, 325, 0},
      {kBanner, 1024, 160, 0},
      {kHealthBar, 0, 0, 0},
      {kAmmoBar, 0, 0, 0},
      {kEmptyCell, 100, 100, 0},
      {kStart, 0, 0, 22.0 / 25},
      {kFinish, 0, 0, 1.0},
      {kZombieSpawn, 0, 0, 32.0 / 33},
      {kChickenSpawn, 0, 0, 25.0 / 33},
      {kSnakeSpawn, 0, 0, 25.0 / 33},
      {kBox, 0, 0, 1.0},
      {kDoorTrigger, 0, 0, 1.0},
  };
  for (const ResourceCase& c : cases) {
    const QImage image(QString::fromLatin1(c.path));
    // The assert ends the test at the first resource that fails to load, so later cases are not
    // tried.
    ASSERT_FALSE(image.isNull()) << c.path;
    if (c.width) {
      EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.path;
    }
    if (c.aspect > 0) {
      // The 0.02 tolerance allows whole-pixel sizes: with aspect 22/25 = 0.88, a 44-pixel width
      // needs a height of about 50.
      EXPECT_NEAR(static_cast<double>(image.width()) / image.height(), c.aspect, 0.02) << c.path;
      EXPECT_GE(image.width(), 2 * 22) << c.path << ": at least twice the marker's size";
    }
  }
}

TEST(WindowArt, barsAreSolidColours) {
  initWindowArt();
  const QImage health(QString::fromLatin1(kHealthBar));
  const QImage ammo(QString::fromLatin1(kAmmoBar));
  ASSERT_FALSE(health.isNull() || ammo.isNull());
  for (int y = 0; y < health.height(); ++y) {
    for (int x = 0; x < health.width(); ++x) {
      // Masking with 0xFFFFFF drops the alpha byte of the QRgb, so only the colour is compared.
      // The assert stops at the first wrong pixel rather than reporting every pixel.
      ASSERT_EQ(health.pixel(x, y) & 0xFFFFFFu, 0x00FF00u);
    }
  }
  for (int y = 0; y < ammo.height(); ++y) {
    for (int x = 0; x < ammo.width(); ++x) ASSERT_EQ(ammo.pixel(x, y) & 0xFFFFFFu, 0x000000u);
  }
}

TEST(WindowArt, emptyCellIsTheWhiteFloorWithoutWalls) {
  initWindowArt();
  const QImage cell(QString::fromLatin1(kEmptyCell));
  ASSERT_FALSE(cell.isNull());
  // The points lie near the left edge, near the top edge, at the centre and off-centre of the 100
  // x 100 cell. A grey level above 180 means near white.
  for (QPoint p : {QPoint(3, 50), QPoint(50, 3), QPoint(50, 50), QPoint(70, 30)}) {
    EXPECT_GT(qGray(cell.pixel(p)), 180) << p.x() << "," << p.y();
  }
}

}  // namespace
}  // namespace vex::windowart
