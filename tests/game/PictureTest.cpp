// The game window drawing a small level, checked on a virtual display: sky
// above, ground below, and a wall where the level puts one. The pictures are
// saved beside the test for a person to look at.

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QScreen>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "Fakes.h"
#include "game/window/gameengine.h"
#include "platform/qt/IdleLoop.h"

namespace vex::testing {
namespace {

// Eye in cell (3, 2) of a 5 x 5 level, looking north at the wall on the
// north edge of cell (2, 2), 200 units away.
constexpr Vec3 kEye{0, 40, -150};

LevelData pictureLevel(bool withWall) {
  LevelData level = emptyLevel(250);
  if (withWall) level.grid[cellIndex(2, 2)] = 2;  // T: (-50, 50) - (50, 50)
  level.startPos = kEye;
  level.finishPos = {-200, 0, 200};  // out of sight, behind the wall's cell row
  return level;
}

// The same view onto a ramp climbing north from the ground to the orange
// height in the wall's cell, and a door across the cell behind it.
LevelData stairAndDoorLevel() {
  LevelData level = pictureLevel(false);
  level.stairCode[0] = 4;
  level.stairX[0] = -50;
  level.stairZ[0] = 50;
  level.doorDir[0] = 1;
  level.doorPos[0] = {-50, 0, 150};
  return level;
}

// Where the eye stands (looking north) and whether the weapon is drawn.
struct View {
  Vec3 eye = kEye;
  bool weapon = true;
};

QImage renderThroughGameWindow(const LevelData& fixture, View view = {}) {
  LevelData level = fixture;
  FakeLauncher launcher;
  CountingCursor cursor;
  IdleLoop idle;
  TForm1 form(level, launcher, cursor, idle, DataFiles({VEXHOLD_RUN_DIR}));
  form.show();
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 3000 && !(form.windowHandle() && form.windowHandle()->isExposed()))
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  form.startspel();
  idle.SetHandler({});
  GameSession& s = form.session();
  if (s.engine->IsHeadless()) return {};
  const Vec3 eye = view.eye;
  s.player.playerPos = eye;
  s.player.heading = std::numbers::pi_v<float> / 2;  // walking direction (cos, sin) = north
  s.player.pitch = 0;
  if (!view.weapon) s.weaponActor->SetActorScale(0, 0, 0);
  // Every picture at the same game time: the weapon's animation too.
  s.engine->SetFixedFrameTime(16.0f);
  bool done = true;
  for (int frame = 0; frame < 3; ++frame) {
    // No walking; a wall within the probes sends the player back to where he stands.
    s.player.playerPos = eye;
    s.player.backoffX = eye.x;
    s.player.backoffZ = eye.z;
    s.camera->SetCamera(eye.x, eye.y, eye.z, eye.x, eye.y, eye.z + 1);
    s.GameIdle(done);
    QCoreApplication::processEvents();
  }
  QImage shot = form.windowHandle()->screen()->grabWindow(form.winId()).toImage();
  return shot;
}

// Whether this display offers an OpenGL 3.3 core context at all: the only
// reason for the game window to draw nothing that is not the game's fault.
bool gl33ContextAvailable() {
  QSurfaceFormat format;
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  QOpenGLContext context;
  context.setFormat(format);
  if (!context.create()) return false;
  const QSurfaceFormat got = context.format();
  if (got.majorVersion() * 10 + got.minorVersion() < 33) return false;
  QOffscreenSurface surface;
  surface.setFormat(got);
  surface.create();
  const bool current = surface.isValid() && context.makeCurrent(&surface);
  if (current) context.doneCurrent();
  return current;
}

class GamePicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != "xcb") GTEST_SKIP() << "needs an X display (run under xvfb-run)";
    if (!gl33ContextAvailable()) GTEST_SKIP() << "no OpenGL 3.3 core context on this display";
  }
};

TEST_F(GamePicture, skyAboveGroundBelowAndTheWallWhereTheLevelPutsIt) {
  const QImage withWall = renderThroughGameWindow(pictureLevel(true));
  const QImage without = renderThroughGameWindow(pictureLevel(false));
  // A GL 3.3 context exists (see SetUp): drawing nothing is the renderer's fault.
  ASSERT_FALSE(withWall.isNull() || without.isNull()) << "the game window drew nothing";
  withWall.save(VEXHOLD_PICTURE_DIR "/game-wall.png");
  without.save(VEXHOLD_PICTURE_DIR "/game-open.png");
  ASSERT_EQ(withWall.size(), without.size());
  const int w = withWall.width(), h = withWall.height();
  const QPoint skyPoint(w / 2, h / 20);
  const QPoint groundPoint(w / 20, h - h / 20);
  const QPoint wallPoint(w / 2, h / 2);
  // The wall changes the middle of the picture and nothing far above or below it.
  EXPECT_NE(withWall.pixel(wallPoint), without.pixel(wallPoint));
  EXPECT_EQ(withWall.pixel(skyPoint), without.pixel(skyPoint));
  EXPECT_EQ(withWall.pixel(groundPoint), without.pixel(groundPoint));
  // Sky and ground are different pictures.
  EXPECT_NE(without.pixel(skyPoint), without.pixel(groundPoint));
}

TEST_F(GamePicture, aRampAndADoorStandWhereTheLevelPutsThem) {
  const QImage built = renderThroughGameWindow(stairAndDoorLevel());
  const QImage open = renderThroughGameWindow(pictureLevel(false));
  ASSERT_FALSE(built.isNull() || open.isNull()) << "the game window drew nothing";
  built.save(VEXHOLD_PICTURE_DIR "/game-stair-door.png");
  const int w = built.width(), h = built.height();
  // The ramp rises to 60 at 200 units: it covers the horizon in the middle.
  EXPECT_NE(built.pixel(w / 2, h / 2), open.pixel(w / 2, h / 2));
  // The door, 250 units away and 100 high, shows above the ramp (about 10 degrees up).
  EXPECT_NE(built.pixel(w / 2, h / 2 - h * 15 / 100), open.pixel(w / 2, h / 2 - h * 15 / 100));
  // Far to the side nothing changed.
  EXPECT_EQ(built.pixel(w / 20, h / 2), open.pixel(w / 20, h / 2));
}

// Standing one unit from a wall and facing it, the weapon is drawn whole:
// every pixel it covers in open ground it covers, the same, at the wall.
TEST_F(GamePicture, theWeaponStaysWholeInFrontOfAWall) {
  const View atWall{{0, 40, 49}, true};  // the wall runs along z = 50
  const QImage wall = renderThroughGameWindow(pictureLevel(true), atWall);
  const QImage open = renderThroughGameWindow(pictureLevel(false), atWall);
  const QImage bare = renderThroughGameWindow(pictureLevel(false), {atWall.eye, false});
  ASSERT_FALSE(wall.isNull() || open.isNull() || bare.isNull()) << "the game window drew nothing";
  wall.save(VEXHOLD_PICTURE_DIR "/game-weapon-at-wall.png");
  open.save(VEXHOLD_PICTURE_DIR "/game-weapon-open.png");
  ASSERT_EQ(wall.size(), open.size());
  ASSERT_EQ(bare.size(), open.size());
  int weaponPixels = 0, whole = 0;
  QRect missing;
  for (int y = 0; y < open.height(); ++y) {
    for (int x = 0; x < open.width(); ++x) {
      if (open.pixel(x, y) == bare.pixel(x, y)) continue;  // not the weapon's
      ++weaponPixels;
      if (wall.pixel(x, y) == open.pixel(x, y)) {
        ++whole;
      } else {
        missing |= QRect(x, y, 1, 1);
      }
    }
  }
  ASSERT_GT(weaponPixels, 1000) << "no weapon in the picture";
  EXPECT_EQ(whole, weaponPixels) << "pixels of the weapon hidden or changed by the wall, within "
                                 << missing.x() << "," << missing.y() << " " << missing.width() << "x"
                                 << missing.height();
  // The wall is there: away from the weapon the picture is the wall's.
  EXPECT_NE(wall.pixel(wall.width() / 2, wall.height() / 10),
            open.pixel(open.width() / 2, open.height() / 10));
}

}  // namespace
}  // namespace vex::testing

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
