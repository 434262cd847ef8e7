// Draws small hand-built scenes with the OpenGL renderer into an offscreen
// framebuffer and checks robust pixels: sky above, ground below, walls where
// they stand, textures applied. The pictures are saved beside the test binary.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <utility>

#include "common/VecMath.h"
#include "game/engine/TTVActor2.h"
#include "game/engine/TTVAtmosphere.h"
#include "game/engine/TTVCamera.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"
#include "tests/engine/Md2Writer.h"

namespace vex::tv {
namespace {

constexpr int kWidth = 320, kHeight = 240;

// An offscreen GL 3.3 core context drawing into a framebuffer object.
class TestSurface : public GlSurface {
 public:
  bool create() {
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setDepthBufferSize(24);
    context_.setFormat(format);
    if (!context_.create()) return false;
    const QSurfaceFormat got = context_.format();
    if (got.majorVersion() * 10 + got.minorVersion() < 33) return false;
    surface_.setFormat(context_.format());
    surface_.create();
    if (!surface_.isValid() || !context_.makeCurrent(&surface_)) return false;
    fbo_ = std::make_unique<QOpenGLFramebufferObject>(kWidth, kHeight, QOpenGLFramebufferObject::Depth);
    return fbo_->isValid();
  }
  bool makeCurrent() override { return context_.makeCurrent(&surface_) && fbo_->bind(); }
  void swapBuffers() override { ++swaps; }
  int width() const override { return kWidth; }
  int height() const override { return kHeight; }
  void* procAddress(const char* name) override {
    return reinterpret_cast<void*>(context_.getProcAddress(name));
  }
  QImage grab() {
    context_.makeCurrent(&surface_);
    return fbo_->toImage();
  }
  int swaps = 0;

 private:
  QOpenGLContext context_;
  QOffscreenSurface surface_;
  std::unique_ptr<QOpenGLFramebufferObject> fbo_;
};

pictures::Image solid(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  pictures::Image image{w, h, {}};
  for (int i = 0; i < w * h; ++i) image.rgba.insert(image.rgba.end(), {r, g, b, 255});
  return image;
}

// Red and yellow stripes running up the picture: a wall shows both.
pictures::Image stripes() {
  pictures::Image image = solid(16, 16, 200, 20, 20);
  for (int y = 0; y < 16; ++y)
    for (int x = 8; x < 16; ++x) {
      std::uint8_t* p = &image.rgba[static_cast<std::size_t>(y * 16 + x) * 4];
      p[0] = 230, p[1] = 210, p[2] = 20;
    }
  return image;
}

bool reddish(QColor c) {
  return c.red() > 120 && c.green() < 60 && c.blue() < 60;
}
bool yellowish(QColor c) {
  return c.red() > 120 && c.green() > 100 && c.blue() < 60;
}
bool skyBlue(QColor c) {
  return c.blue() > 150 && c.red() < 120;
}
bool grassGreen(QColor c) {
  return c.green() > 100 && c.red() < 80 && c.blue() < 80;
}

// Pixels whose colours differ by more than rounding between two pictures.
int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
      differing +=
          std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 6;
    }
  return differing;
}

class GlPicture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!surface.create()) GTEST_SKIP() << "no OpenGL 3.3 core context here";
    engine.InitWindowed(&surface, true);
    // With a GL 3.3 context at hand, a renderer that does not start (a shader
    // that no longer compiles, say) is a fault, not a reason to skip.
    if (engine.IsHeadless()) FAIL() << "the renderer did not start on a GL 3.3 core context";
    scene = std::make_unique<TTVScene>(engine);
    camera = std::make_unique<TTVCamera>(*scene);
    atmosphere = std::make_unique<TTVAtmosphere>(*scene);
    scene->SetViewFrustum(60, 10000);
    const int side = scene->LoadTextureImage("Side", solid(8, 8, 60, 120, 230), 1);
    const int top = scene->LoadTextureImage("Top", solid(8, 8, 40, 80, 200), -1);
    const int bottom = scene->LoadTextureImage("Bottom", solid(8, 8, 90, 60, 30), 1);
    atmosphere->SetSkyBoxTextures(side, side, side, side, top, bottom);
    atmosphere->EnableSkyBox(true, true);
    wallTexture = scene->LoadTextureImage("HallTexture", stripes(), -1);
    floorTexture = scene->LoadTextureImage("vloer", solid(8, 8, 30, 160, 40), -1);
  }
  void TearDown() override {
    meshes.clear();
    atmosphere.reset();
    camera.reset();
    scene.reset();
  }

  TTVMesh& mesh(const std::string& name) {
    meshes.push_back(std::make_unique<TTVMesh>(*scene));
    meshes.back()->AttachMesh(scene->CreateNamedMesh(name));
    return *meshes.back();
  }
  // The ground drawn in squares meets what stands on it at another rounding
  // of the depth than drawn whole: where a frame drawn so is compared with one
  // drawn whole, the ground lies a little lower (`altitude`), touching nothing.
  void ground(float altitude = 0) {
    mesh("floor").AddFloor(floorTexture, -1000, -1000, 1000, 1000, altitude, 20, 20, -1, false);
  }
  QImage frame(const std::string& name, const std::vector<TTVActor2*>& actors = {}) {
    engine.ClearFrame(false);
    atmosphere->RenderSky();
    for (TTVActor2* a : actors) a->RenderActor();
    for (auto& m : meshes) m->RenderMesh();
    engine.PresentFrame();
    QImage image = surface.grab();
    image.save(QString::fromStdString(std::string(VEXHOLD_PICTURE_DIR) + "/" + name + ".png"));
    return image;
  }

  TestSurface surface;
  TTVEngine engine;
  std::unique_ptr<TTVScene> scene;
  std::unique_ptr<TTVCamera> camera;
  std::unique_ptr<TTVAtmosphere> atmosphere;
  std::vector<std::unique_ptr<TTVMesh>> meshes;
  int wallTexture = -1, floorTexture = -1;
};

TEST_F(GlPicture, skyAboveGroundBelowAndTheWallToTheEastOnTheRight) {
  ground();
  // Looking north from the origin; the wall stands north-east, right of the view's middle.
  mesh("userwalltek1")
      .AddWall(wallTexture,
               {.from = {40, 300}, .to = {240, 300}, .height = 100, .altitude = 0, .tiles = {4, 2}});
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  const QImage image = frame("north-with-wall-east");
  EXPECT_TRUE(skyBlue(image.pixelColor(kWidth / 2, 5)))
      << image.pixelColor(kWidth / 2, 5).name().toStdString();
  EXPECT_TRUE(grassGreen(image.pixelColor(kWidth / 2, kHeight - 5)));
  // At eye height: left of the middle open sky far away, right of it the wall.
  int wallLeft = 0, wallRight = 0;
  bool red = false, yellow = false;
  for (int x = 0; x < kWidth; ++x) {
    const QColor c = image.pixelColor(x, kHeight / 2 - 10);
    const bool wall = reddish(c) || yellowish(c);
    (x < kWidth / 2 ? wallLeft : wallRight) += wall ? 1 : 0;
    red = red || reddish(c);
    yellow = yellow || yellowish(c);
  }
  EXPECT_EQ(wallLeft, 0);
  EXPECT_GT(wallRight, kWidth / 4);
  EXPECT_TRUE(red && yellow) << "the striped texture is applied";
  EXPECT_EQ(surface.swaps, 1);
}

TEST_F(GlPicture, levelDrawsAsOneCallPerTextureAndMovedDoorsFollow) {
  ground();
  for (int i = 0; i < 40; ++i)
    mesh("userwalltek" + std::to_string(i + 1))
        .AddWall(wallTexture, {.from = {-1000 + 50.0f * float(i), 600},
                               .to = {-950 + 50.0f * float(i), 600},
                               .height = 100,
                               .altitude = 0,
                               .tiles = {1, 1}});
  TTVMesh& door = mesh("deur1");
  door.AddWall(wallTexture,
               {.from = {-50, 150}, .to = {50, 150}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  const QImage closed = frame("door-closed");
  // Sky: the one face in view (looking level to the north, the others lie
  // beyond the view's sides); level: one call for the walls and door, one for the ground.
  EXPECT_EQ(engine.DrawCallsLastFrame(), 1 + 2);
  const QColor doorway = closed.pixelColor(kWidth / 2 - 30, kHeight / 4);
  EXPECT_TRUE(reddish(doorway) || yellowish(doorway)) << doorway.name().toStdString();
  for (int i = 0; i < 100; ++i) door.MoveMesh(0, -1, 0);
  const QImage open = frame("door-sunk");
  EXPECT_EQ(engine.DrawCallsLastFrame(), 1 + 2);
  // Through the doorway now: the far row of walls, smaller, higher up the screen is sky.
  EXPECT_TRUE(skyBlue(open.pixelColor(kWidth / 2, kHeight / 4)));
  engine.SetNaiveDrawing(true);
  frame("naive");
  EXPECT_EQ(engine.DrawCallsLastFrame(), 6 + 42);
}

// What the culling leaves out could not have been seen: the frame equals the
// one drawn mesh by mesh with nothing left out. A wall beside the eye reaches
// behind it and hides a box; the ground hides the lower half of the sky.
TEST_F(GlPicture, leavingOutHiddenFacesAndSkyChangesNoPixel) {
  ground();
  mesh("userwalltek1")
      .AddWall(wallTexture,
               {.from = {-30, -200}, .to = {-30, 900}, .height = 100, .altitude = 0, .tiles = {8, 2}});
  mesh("userwalltek2")
      .AddWall(wallTexture,
               {.from = {-200, 500}, .to = {200, 500}, .height = 100, .altitude = 0, .tiles = {4, 2}});
  TTVMesh& box = mesh("box");
  box.SetMeshTexture(floorTexture, 1);
  box.AddBox(40, 40, 40, false);
  box.SetMeshPosition(-200, 20, 300);
  camera->SetCamera(0, 40, 0, -60, 30, 100);
  const QImage culled = frame("culled");
  const int culledCalls = engine.DrawCallsLastFrame();
  engine.SetNaiveDrawing(true);
  const QImage whole = frame("drawn-whole");
  ASSERT_EQ(culled.size(), whole.size());
  EXPECT_EQ(differingPixels(culled, whole), 0);
  // Something was left out: the box behind the wall, and sky faces under the ground.
  EXPECT_LT(culledCalls, engine.DrawCallsLastFrame() - 1);
}

// Seen from above, rows of walls hide most of each other: cut off below the
// walls in front, and with a door half sunk among them, they look as when
// drawn whole.
TEST_F(GlPicture, wallsCutOffBelowTheWallsInFrontLookTheSame) {
  ground();
  int n = 0;
  for (int row = 1; row <= 8; ++row)
    for (int cell = -3; cell < 3; ++cell) {
      if ((row * 7 + cell) % 5 == 0) continue;  // gaps to look through
      const auto x = static_cast<float>(cell * 100), z = static_cast<float>(row * 100);
      mesh("userwalltek" + std::to_string(++n))
          .AddWall(wallTexture,
                   {.from = {x, z}, .to = {x + 100, z}, .height = 100, .altitude = 0, .tiles = {1, 1}});
      if (row % 3 == 0)
        mesh("userwalltek" + std::to_string(++n))
            .AddWall(
                wallTexture,
                {.from = {x, z}, .to = {x + 100, z + 100}, .height = 100, .altitude = 0, .tiles = {1, 1}});
    }
  TTVMesh& door = mesh("deur1");
  door.AddWall(wallTexture,
               {.from = {-50, 250}, .to = {50, 250}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  camera->SetCamera(20, 190, -120, 0, 40, 500);
  for (const float sunk : {0.0f, -40.0f}) {
    door.SetMeshPosition(0, sunk, 0);
    engine.SetNaiveDrawing(false);
    const QImage cut = frame("cut-walls" + std::to_string(static_cast<int>(-sunk)));
    engine.SetNaiveDrawing(true);
    const QImage whole = frame("whole-walls" + std::to_string(static_cast<int>(-sunk)));
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(differingPixels(cut, whole), 0) << "door sunk " << -sunk;
  }
}

// Walled in like a level, the sky is drawn only through the opening above
// the walls (or, from above, beside it), and the frame equals the one with the
// whole sky drawn. Before each cut frame comes one of nothing but ground, so
// a pixel that neither the walls nor the sky filled would keep its green.
TEST_F(GlPicture, aWalledInSkyLooksTheSameAsTheWholeSky) {
  TTVMesh& box = mesh("floor");
  const float L = 1000;
  for (const auto& [from, to] :
       {std::pair{GroundPoint{L, -L}, GroundPoint{-L, -L}},
        std::pair{GroundPoint{-L, -L}, GroundPoint{-L, L}}, std::pair{GroundPoint{-L, L}, GroundPoint{L, L}},
        std::pair{GroundPoint{L, L}, GroundPoint{L, -L}}})
    box.AddWall(wallTexture, {.from = from, .to = to, .height = 110, .altitude = 0, .tiles = {10, 2}});
  box.AddFloor(floorTexture, -L, -L, L, L, 0, 20, 20, -1, false);
  mesh("userwalltek1")
      .AddWall(wallTexture,
               {.from = {-300, 400}, .to = {300, 400}, .height = 100, .altitude = 0, .tiles = {6, 1}});
  atmosphere->SetWalledIn({.lo = {-L, 0, -L}, .hi = {L, 110, L}});
  struct Eye {
    const char* name;
    Vec3 from, to;
  };
  const Eye eyes[] = {
      {"inside-north", {0, 40, -600}, {0, 60, 400}},
      {"inside-corner-high", {-900, 100, -900}, {1000, 110, 1000}},
      {"inside-by-a-wall-up", {0, 30, 990}, {0, 300, 900}},
      {"inside-along-a-wall", {995, 60, 0}, {995, 70, 600}},
      {"above-over-a-corner", {-950, 250, -950}, {0, 0, 0}},
      {"above-along-the-rim", {0, 160, 0}, {0, 120, 1000}},
  };
  for (const Eye& eye : eyes) {
    camera->SetCamera(eye.from.x, eye.from.y, eye.from.z, eye.to.x, eye.to.y, eye.to.z);
    engine.SetNaiveDrawing(true);
    const QImage whole = frame(std::string("walled-whole-") + eye.name);
    camera->SetCamera(0, 30, 0, 0, -1000, 1);  // nothing but ground
    engine.SetNaiveDrawing(false);
    frame("walled-ground");
    camera->SetCamera(eye.from.x, eye.from.y, eye.from.z, eye.to.x, eye.to.y, eye.to.z);
    const QImage cut = frame(std::string("walled-cut-") + eye.name);
    ASSERT_EQ(cut.size(), whole.size());
    EXPECT_EQ(differingPixels(cut, whole), 0) << eye.name;
  }
}

// Inside a maze most of the ground lies behind walls and is drawn only in the
// squares that may show. From every eye the frame equals the one with the
// ground drawn whole. Before each comes a frame of nothing but sky, so a
// square of ground wrongly left out would keep the sky's colours.
TEST_F(GlPicture, theGroundDrawnInSquaresLooksTheSameAsTheWholeGround) {
  ground(-1);
  int n = 0;
  for (int row = -4; row <= 4; ++row)
    for (int cell = -4; cell < 4; ++cell) {
      if ((row * 5 + cell * 3) % 4 == 0) continue;  // gaps to look through
      const auto x = static_cast<float>(cell * 100), z = static_cast<float>(row * 100);
      const bool along = (row + cell) % 2 == 0;
      mesh("userwalltek" + std::to_string(++n))
          .AddWall(wallTexture, {.from = {x, z},
                                 .to = {along ? x + 100 : x, along ? z : z + 100},
                                 .height = 100,
                                 .altitude = 0,
                                 .tiles = {1, 1}});
      if ((row + 2 * cell) % 5 == 0)
        mesh("userfloor" + std::to_string(n))
            .AddFloor(floorTexture, x, z, x + 100, z + 100, 30, 1, 1, 0, false);
    }
  struct Eye {
    const char* name;
    Vec3 from, to;
  };
  std::vector<Eye> eyes = {
      {"facing-a-wall", {50, 50, -460}, {50, 50, 1000}},
      {"along-the-maze", {-950, 40, -950}, {1000, 20, 1000}},
      {"low-by-a-wall", {120, 8, 30}, {-400, 0, 400}},
      {"from-above", {-600, 260, -700}, {0, 0, 0}},
  };
  // And a player's eyes anywhere in the maze, looking anywhere.
  std::mt19937 random(1312);
  std::uniform_real_distribution<float> across(-480, 480), height(20, 80), turn(0, 6.2832f);
  for (int i = 0; i < 10; ++i) {
    const Vec3 from{across(random), height(random), across(random)};
    const float heading = turn(random);
    eyes.push_back({"in-the-maze", from, from + Vec3{std::sin(heading) * 100, -10, std::cos(heading) * 100}});
  }
  for (const Eye& eye : eyes) {
    camera->SetCamera(eye.from.x, eye.from.y, eye.from.z, eye.to.x, eye.to.y, eye.to.z);
    engine.SetNaiveDrawing(true);
    const QImage whole = frame(std::string("ground-whole-") + eye.name);
    camera->SetCamera(0, 40, 0, 0, 1000, 1);  // nothing but sky
    engine.SetNaiveDrawing(false);
    frame("ground-sky");
    camera->SetCamera(eye.from.x, eye.from.y, eye.from.z, eye.to.x, eye.to.y, eye.to.z);
    const QImage squares = frame(std::string("ground-squares-") + eye.name);
    ASSERT_EQ(squares.size(), whole.size());
    EXPECT_EQ(differingPixels(squares, whole), 0)
        << eye.name << " from " << eye.from.x << " " << eye.from.y << " " << eye.from.z;
  }
}

// Raised floors side by side are drawn as larger rectangles where all of
// them are drawn. From every eye the frame equals the one with each floor
// drawn alone; a checkered texture shows any floor out of place or any
// texture not running on from floor to floor. The rasteriser rounds a
// rectangle's long edge a little otherwise than the short edges of the floors
// along it, so a pixel whose centre lies all but on the line may fall to the
// other side: a few such pixels are allowed, against the hundreds that a
// floor out of place would change. The walls stand in the cells without a
// floor: where a wall passes through a floor, the depths of the two are all
// but equal along the line they share, and would add more such pixels.
TEST_F(GlPicture, floorsJoinedIntoRectanglesLookTheSameAsEachFloorAlone) {
  ground(-1);
  pictures::Image checker = solid(8, 8, 230, 230, 230);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      if ((x / 4 + y / 4) % 2) {
        std::uint8_t* p = &checker.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
        p[0] = 60, p[1] = 60, p[2] = 170;
      }
  const int tiles = scene->LoadTextureImage("tegels", checker, -1);
  // clang-format off
  const std::vector<std::string> map = {
      "XXX.YY..",
      "XXX.YYY.",
      "..X..YY.",
      "XXXX..XX",
      "X..XXXXX",
      "YY..XX..",
  };
  // clang-format on
  int n = 0;
  for (std::size_t row = 0; row < map.size(); ++row)
    for (std::size_t column = 0; column < map[row].size(); ++column) {
      const float x = -400 + 100 * float(column), z = 300 - 100 * float(row);
      if (map[row][column] != '.')
        mesh("userfloor" + std::to_string(++n))
            .AddFloor(tiles, x + 100, z, x, z - 100, map[row][column] == 'X' ? 30 : 60, 1, 1, 0, false);
      else if ((row + column) % 2 == 0)
        mesh("userwalltek" + std::to_string(++n))
            .AddWall(wallTexture, {.from = {x + 50, z - 10},
                                   .to = {x + 50, z - 90},
                                   .height = 100,
                                   .altitude = 0,
                                   .tiles = {1, 1}});
    }
  struct Eye {
    const char* name;
    Vec3 from, to;
  };
  const Eye eyes[] = {
      {"from-above", {-700, 300, -600}, {0, 0, 0}},
      {"high-overhead", {0, 700, -100}, {0, 0, 0}},
      {"on-a-floor", {-150, 70, 250}, {300, 40, -300}},
      {"low-between", {50, 15, -250}, {-300, 20, 300}},
  };
  for (const Eye& eye : eyes) {
    camera->SetCamera(eye.from.x, eye.from.y, eye.from.z, eye.to.x, eye.to.y, eye.to.z);
    engine.SetNaiveDrawing(true);
    const QImage alone = frame(std::string("floors-alone-") + eye.name);
    engine.SetNaiveDrawing(false);
    const QImage joined = frame(std::string("floors-joined-") + eye.name);
    ASSERT_EQ(joined.size(), alone.size());
    EXPECT_LE(differingPixels(joined, alone), 4) << eye.name;
  }
  // The texture loaded again, now not repeating: the floors part again.
  ASSERT_EQ(scene->LoadTextureImage("tegels", checker, 1), tiles);
  camera->SetCamera(0, 700, -100, 0, 0, 0);
  engine.SetNaiveDrawing(true);
  const QImage alone = frame("floors-alone-clamped");
  engine.SetNaiveDrawing(false);
  EXPECT_LE(differingPixels(frame("floors-joined-clamped"), alone), 4);
}

// A texture of red and blue texels side by side, seen from high above: each
// pixel covers several texels, so it must show their mean from a smaller
// level, purple, never the red or blue of a texel alone (no smaller levels)
// nor black (levels missing, the texture incomplete).
TEST_F(GlPicture, farTexturesShowTheMeanOfTheirTexels) {
  pictures::Image checker = solid(64, 64, 220, 0, 0);
  for (int y = 0; y < 64; ++y)
    for (int x = (y + 1) % 2; x < 64; x += 2) {
      std::uint8_t* p = &checker.rgba[static_cast<std::size_t>(y * 64 + x) * 4];
      p[0] = 0, p[2] = 220;
    }
  const int fine = scene->LoadTextureImage("fijn", checker, -1);
  mesh("floor").AddFloor(fine, -1000, -1000, 1000, 1000, 0, 20, 20, -1, false);
  camera->SetCamera(0, 1500, 0, 0, 0, 1);
  const QImage image = frame("far-texture");
  int notPurple = 0;
  for (int y = kHeight / 4; y < 3 * kHeight / 4; ++y)
    for (int x = kWidth / 4; x < 3 * kWidth / 4; ++x) {
      const QColor c = image.pixelColor(x, y);
      notPurple += !(c.red() > 50 && c.blue() > 50 && std::abs(c.red() - c.blue()) <= 24 && c.green() < 30);
    }
  EXPECT_EQ(notPurple, 0) << "e.g. " << image.pixelColor(kWidth / 2, kHeight / 2).name().toStdString();
}

TEST_F(GlPicture, meshesNotRenderedThisFrameAreNotDrawn) {
  ground();
  TTVMesh& wall = mesh("userwalltek1");
  wall.AddWall(wallTexture,
               {.from = {-100, 200}, .to = {100, 200}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  engine.ClearFrame(false);
  meshes[0]->RenderMesh();  // the ground only
  engine.PresentFrame();
  const QImage image = surface.grab();
  image.save(QString(VEXHOLD_PICTURE_DIR) + "/ground-only.png");
  EXPECT_TRUE(skyBlue(image.pixelColor(kWidth / 2, kHeight / 2 - 10)) ||
              image.pixelColor(kWidth / 2, kHeight / 2 - 10).red() < 40);
  EXPECT_FALSE(reddish(image.pixelColor(kWidth / 2, kHeight / 2 - 10)));
}

TEST_F(GlPicture, skyFacesStandWhereTheirNamesSay) {
  // front north, back south, left west, right east, top up, bottom down
  const int colours[6][3] = {{250, 0, 0},   {0, 250, 0},   {0, 0, 250},
                             {250, 250, 0}, {0, 250, 250}, {250, 0, 250}};
  int faces[6];
  for (int i = 0; i < 6; ++i)
    faces[i] = scene->LoadTextureImage(
        "sky" + std::to_string(i),
        solid(4, 4, std::uint8_t(colours[i][0]), std::uint8_t(colours[i][1]), std::uint8_t(colours[i][2])),
        1);
  atmosphere->SetSkyBoxTextures(faces[0], faces[1], faces[2], faces[3], faces[4], faces[5]);
  const struct {
    const char* name;
    Vec3 target;
    int face;
  } views[] = {{"sky-north", {0, 0, 100}, 0}, {"sky-south", {0, 0, -100}, 1}, {"sky-west", {-100, 0, 0}, 2},
               {"sky-east", {100, 0, 0}, 3},  {"sky-up", {0, 100, 1}, 4},     {"sky-down", {0, -100, 1}, 5}};
  for (const auto& view : views) {
    camera->SetCamera(0, 0, 0, view.target.x, view.target.y, view.target.z);
    const QColor c = frame(view.name).pixelColor(kWidth / 2, kHeight / 2);
    const int* want = colours[view.face];
    EXPECT_NEAR(c.red(), want[0], 8) << view.name;
    EXPECT_NEAR(c.green(), want[1], 8) << view.name;
    EXPECT_NEAR(c.blue(), want[2], 8) << view.name;
  }
}

TEST_F(GlPicture, missingTextureShowsThePlaceholder) {
  mesh("userwalltek1")
      .AddWall(-1, {.from = {-100, 200}, .to = {100, 200}, .height = 100, .altitude = 0, .tiles = {1, 1}});
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  const QImage image = frame("placeholder");
  bool magenta = false;
  for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x) {
    const QColor c = image.pixelColor(x, kHeight / 2);
    magenta = magenta || (c.red() > 150 && c.blue() > 150 && c.green() < 80);
  }
  EXPECT_TRUE(magenta);
}

// Writes `model` as tris.md2 in a folder of its own under the test's
// temporary folder and gives its absolute path (taken as it stands).
std::string writeModel(const std::string& folder, const testing::Md2File& model) {
  namespace fs = std::filesystem;
  const fs::path root = fs::path(::testing::TempDir()) / folder;
  fs::create_directories(root);
  const auto bytes = testing::writeMd2(model);
  std::ofstream(root / "tris.md2", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return (root / "tris.md2").string();
}

TEST_F(GlPicture, actorIsDrawnWithItsSkinWhereItStands) {
  testing::Md2File model;
  testing::Md2Frame f;
  f.name = "stand1";
  f.scale[0] = f.scale[1] = f.scale[2] = 1;
  f.translate[0] = -20;
  f.translate[1] = -20;
  f.vertices = {{0, 0, 0}, {40, 0, 0}, {0, 0, 60}};
  model.frames = {f, f};
  model.frames[1].name = "stand2";
  // An absolute path is taken as it stands.
  TTVActor2 actor(*scene);
  actor.LoadModel(writeModel("engine-gl-actor", model), "kip", true, true);
  ASSERT_TRUE(actor.HasModel());
  actor.SetActorTexture(wallTexture, 1);
  actor.SetActorPosition(0, 20, 100);
  ground();
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  const QImage image = frame("actor", {&actor});
  bool skin = false;
  for (int y = kHeight / 4; y < 3 * kHeight / 4; ++y) {
    const QColor c = image.pixelColor(kWidth / 2 - 5, y);
    skin = skin || reddish(c) || yellowish(c);
  }
  EXPECT_TRUE(skin);
}

// A cube of 40 standing on its centre, as an MD2 file in a folder of its own;
// `outwardInFile` chooses which way round its faces run.
std::string writeCube(const std::string& folder, bool outwardInFile) {
  testing::Md2File model;
  testing::Md2Frame f;
  f.name = "stand1";
  f.translate[0] = f.translate[1] = f.translate[2] = -20;
  for (std::uint8_t i = 0; i < 8; ++i)
    f.vertices.push_back({static_cast<std::uint8_t>(i & 1 ? 40 : 0),
                          static_cast<std::uint8_t>(i & 2 ? 40 : 0),
                          static_cast<std::uint8_t>(i & 4 ? 40 : 0)});
  model.frames = {f};
  // Corners by bits x = 1, y = 2, z = 4; each side as two faces turning out.
  const std::uint16_t sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                     {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
  for (const auto& q : sides) {
    model.triangles.push_back({q[0], q[1], q[2]});
    model.triangles.push_back({q[0], q[2], q[3]});
  }
  if (!outwardInFile)
    for (auto& t : model.triangles) std::swap(t[1], t[2]);
  return writeModel(folder, model);
}

// A closed model is drawn without its back faces; whichever way its faces run
// and however it is scaled, the picture equals the one drawn from both sides.
TEST_F(GlPicture, closedActorsLookTheSameWithTheirBackFacesLeftOut) {
  const struct {
    const char* name;
    bool outwardInFile;
    float scaleX;
  } cases[] = {{"cube-out", true, 1}, {"cube-in", false, 1}, {"cube-mirrored", true, -1}};
  const int red = scene->LoadTextureImage("rood", solid(8, 8, 200, 20, 20), 1);
  ground(-1);
  camera->SetCamera(50, 70, 40, 0, 20, 100);
  for (const auto& c : cases) {
    TTVActor2 actor(*scene);
    actor.LoadModel(writeCube(c.name, c.outwardInFile), "kip", true, true);
    ASSERT_TRUE(actor.HasModel()) << c.name;
    actor.SetActorTexture(red, 1);
    actor.SetActorPosition(0, 20, 100);
    actor.SetActorScale(c.scaleX, 1, 1);
    engine.SetNaiveDrawing(false);
    const QImage culled = frame(std::string(c.name) + "-culled", {&actor});
    engine.SetNaiveDrawing(true);
    const QImage whole = frame(std::string(c.name) + "-whole", {&actor});
    EXPECT_EQ(differingPixels(culled, whole), 0) << c.name;
    int cube = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) cube += reddish(culled.pixelColor(x, y));
    EXPECT_GT(cube, 1000) << c.name;
  }
}

// The weapon is drawn nearest triangles first. Where triangles of one plane
// overlap, the one first in the file must still win: here a large triangle
// nearer in the middle covers the whole of one before it in the file, their
// texture laid on differently, and a box behind the plane shows beside it.
TEST_F(GlPicture, theWeaponDrawnNearestFirstLooksAsDrawnInTheOrderOfItsFile) {
  pictures::Image quarters = solid(8, 8, 200, 20, 20);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      std::uint8_t* p = &quarters.rgba[static_cast<std::size_t>(y * 8 + x) * 4];
      if (x >= 4) p[0] = 230, p[1] = 210, p[2] = 20;
      if (y >= 4) p[2] = 200;
    }
  const int skin = scene->LoadTextureImage("kwarten", quarters, 1);
  testing::Md2File model;
  testing::Md2Frame f;
  f.name = "stand1";
  f.translate[0] = -40, f.translate[1] = 0, f.translate[2] = -20;
  // File (x, depth, up): a plane leaning away to the right, depth 10 + x / 2,
  // and a box standing behind it.
  f.vertices = {{40, 30, 0}, {80, 50, 0}, {40, 30, 40}, {0, 10, 0}};
  for (std::uint8_t i = 0; i < 8; ++i)
    f.vertices.push_back({static_cast<std::uint8_t>(i & 1 ? 70 : 10),
                          static_cast<std::uint8_t>(i & 2 ? 120 : 80),
                          static_cast<std::uint8_t>(i & 4 ? 35 : 5)});
  model.frames = {f};
  model.triangles = {{0, 1, 2}, {3, 1, 2}};
  const std::uint16_t sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 4, 6, 2},
                                     {1, 3, 7, 5}, {0, 1, 5, 4}, {2, 6, 7, 3}};
  for (const auto& q : sides) {
    const auto at = [&](int k) { return static_cast<std::uint16_t>(q[k] + 4); };
    model.triangles.push_back({at(0), at(1), at(2)});
    model.triangles.push_back({at(0), at(2), at(3)});
  }
  TTVActor2 weapon(*scene);
  weapon.LoadModel(writeModel("ordered-weapon", model), "geweer", true, true);
  ASSERT_TRUE(weapon.HasModel());
  weapon.SetActorTexture(skin, 1);
  weapon.SetViewModel(true);
  ground(-1);
  for (const float pitch : {0.0f, -60.0f}) {
    camera->SetCamera(0, 40, 0, 0, 40 + pitch, 100);
    weapon.SetActorPosition(0, 40, 60);
    engine.SetNaiveDrawing(true);
    const std::string looking = std::to_string(static_cast<int>(-pitch));
    const QImage inFileOrder = frame("weapon-file-order-" + looking, {&weapon});
    engine.SetNaiveDrawing(false);
    const QImage nearestFirst = frame("weapon-nearest-first-" + looking, {&weapon});
    EXPECT_EQ(differingPixels(nearestFirst, inFileOrder), 0) << pitch;
    int weaponPixels = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) weaponPixels += nearestFirst.pixelColor(x, y).red() > 100;
    EXPECT_GT(weaponPixels, 2000) << pitch;
  }
}

// The weapon before the eye stays whole with a wall nearer than its muzzle,
// and it covers what lies behind it.
TEST_F(GlPicture, theWeaponIsNotCutByAWallJustBeforeTheEye) {
  const int red = scene->LoadTextureImage("rood", solid(8, 8, 200, 20, 20), 1);
  ground(-1);
  mesh("userwalltek1")
      .AddWall(floorTexture,
               {.from = {-200, 3}, .to = {200, 3}, .height = 100, .altitude = 0, .tiles = {4, 2}});
  camera->SetCamera(0, 40, 0, 0, 40, 100);
  TTVActor2 weapon(*scene);
  weapon.LoadModel(writeCube("weapon", true), "geweer", true, true);
  ASSERT_TRUE(weapon.HasModel());
  weapon.SetActorTexture(red, 1);
  weapon.SetViewModel(true);
  weapon.SetActorPosition(0, 40, 90);  // 70 to 110 before the eye, the wall at 3
  const QImage image = frame("weapon-before-wall", {&weapon});
  EXPECT_TRUE(reddish(image.pixelColor(kWidth / 2, kHeight / 2)));
  EXPECT_TRUE(grassGreen(image.pixelColor(5, kHeight / 2)));  // the wall beside it
}

}  // namespace
}  // namespace vex::tv

int main(int argc, char** argv) {
  // A real X display (xvfb-run) when there is one; the offscreen platform otherwise.
  if (!std::getenv("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  else
    qputenv("QT_QPA_PLATFORM", "xcb");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
