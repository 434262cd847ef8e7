// Screenshots of the models drawn by the engine's own OpenGL renderer: each
// enemy walking and halted at the end of its death as the game halts it, and
// each weapon where the game holds it. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 800x600x24" models_shots RUNDIR OUTDIR
// Not a test: the pictures are for looking at.
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "common/DataFiles.h"
#include "game/engine/TTVActor2.h"
#include "game/engine/TTVAtmosphere.h"
#include "game/engine/TTVCamera.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVMesh.h"
#include "game/engine/TTVScene.h"

namespace {

using namespace vex::tv;

// Adapts a QWindow and its own QOpenGLContext to the engine's GlSurface; the context copies the
// window's requested format, so that format must be set before construction.
class ShotSurface : public GlSurface {
 public:
  explicit ShotSurface(QWindow& window) : window_(window) {
    context_.setFormat(window.requestedFormat());
    context_.create();
  }
  bool makeCurrent() override { return context_.makeCurrent(&window_); }
  void swapBuffers() override { context_.swapBuffers(&window_); }
  int width() const override { return window_.width(); }
  int height() const override { return window_.height(); }
  void* procAddress(const char* name) override {
    return reinterpret_cast<void*>(context_.getProcAddress(name));
  }

 private:
  QWindow& window_;
  QOpenGLContext context_;
};

// Holds references to the engine objects main builds, plus the output directory; frame draws one
// picture and shoot saves what is on screen.
struct Stage {
  TTVEngine& engine;
  TTVScene& scene;
  TTVCamera& camera;
  TTVMesh& floor;
  TTVAtmosphere& sky;
  std::string out;

  void frame(const std::function<void()>& drawActors) {
    // Each frame clears, draws the sky, then the caller's actors, then the floor, and then
    // presents; processEvents lets the window system handle the swap.
    engine.ClearFrame(false);
    sky.RenderSky();
    drawActors();
    floor.RenderMesh();
    engine.PresentFrame();
    QCoreApplication::processEvents();
  }
  void shoot(const std::string& name) {
    // ImageMagick's import grabs the root window, cropped to the 640x480 window that main places
    // at the origin; a failure is reported but the run goes on.
    const std::string command = "import -window root -crop 640x480+0+0 " + out + "/" + name + ".png";
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "models_shots: %s failed\n", command.c_str());
  }
};

// Runs frames until `halt` says so (then halts as the game does) or `limit` frames pass.
void playUntil(Stage& s, TTVActor2& a, const std::function<bool(float)>& halt, int limit) {
  // halt sees the animation frame after each drawn frame; if it never agrees within limit frames,
  // the actor is left animating.
  for (int i = 0; i < limit; ++i) {
    s.frame([&] { a.RenderActor(); });
    if (halt(a.GetAnimationFrame())) {
      a.HaltAnimation();
      return;
    }
  }
}

void enemy(Stage& s, const char* file, const char* name, float alive, float dead, int walk, float walkSpeed,
           int die, float dieSpeed, const std::function<bool(float)>& halt) {
  TTVActor2 a(s.scene);
  a.LoadModel(file, name, true, true);
  a.SetActorPosition(0, alive, 0);
  a.SetActorRotation(0, 1.0f, 0);  // walking north (direction 1), seen from the south-west
  // The arguments read as eye, then target, as in weapon below: the eye is south-west of the
  // origin at height 45, looking at height 25.
  s.camera.SetCamera(-90, 45, -110, 0, 25, 0);
  a.SetAnimation(walk);
  a.StartAnimation(walkSpeed);
  // 25 frames of walking at the fixed frame time come before the first shot.
  for (int i = 0; i < 25; ++i) s.frame([&] { a.RenderActor(); });
  s.shoot(std::string(name) + "-walk");
  // Face to face: at turn t a model looking towards -x looks along (-cos t, sin t).
  s.camera.SetCamera(-std::cos(1.0f) * 80, 40, std::sin(1.0f) * 80, 0, 25, 0);
  s.frame([&] { a.RenderActor(); });
  s.shoot(std::string(name) + "-front");
  s.camera.SetCamera(-90, 45, -110, 0, 25, 0);
  // The dying model may need a different height from the walking one.
  a.SetActorPosition(0, dead, 0);
  a.SetAnimation(die);
  a.StartAnimation(dieSpeed);
  playUntil(s, a, halt, 2000);
  // Three more frames after halting, so the held pose is what gets captured.
  for (int i = 0; i < 3; ++i) s.frame([&] { a.RenderActor(); });
  s.shoot(std::string(name) + "-dead");
}

void weapon(Stage& s, const char* file, const char* name) {
  TTVActor2 w(s.scene), target(s.scene);
  // A zombie stands ahead as a target: from the eye its direction is atan(60 / 130) ≈ 0.43
  // radians, close to the 0.45 heading, so it appears near the centre.
  target.LoadModel("models/zombie/zombie.md2", "model", true, true);
  target.SetActorPosition(130, 23, 60);
  target.SetActorRotation(0, 2.0f, 0);
  w.LoadModel(file, "geweer", true, true);
  const float heading = 0.45f;
  const float eye[3] = {0, 40, 0};
  w.SetActorPosition(eye[0], eye[1], eye[2]);
  // The same turn as the preview's weaponView, placed at the eye so the weapon moves with the
  // camera.
  w.SetActorRotation(0, -heading - 91.0f, 0);
  s.camera.SetCamera(eye[0], eye[1], eye[2], eye[0] + std::cos(heading), eye[1], eye[2] + std::sin(heading));
  w.SetAnimation(0);
  w.StartAnimation(1.0f);
  for (int i = 0; i < 5; ++i)
    s.frame([&] {
      target.RenderActor();
      w.RenderActor();
    });
  s.shoot(std::string(name) + "-idle");
  w.SetAnimation(1);
  // Animation 1 at speed 15, with three frames drawn before the fire shot.
  w.StartAnimation(15.0f);
  for (int i = 0; i < 3; ++i)
    s.frame([&] {
      target.RenderActor();
      w.RenderActor();
    });
  s.shoot(std::string(name) + "-fire");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: models_shots RUNDIR OUTDIR\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  QWindow window;
  QSurfaceFormat format;
  // A 3.3 core context with a 24-bit depth buffer; ShotSurface takes this format from the window.
  format.setVersion(3, 3);
  format.setProfile(QSurfaceFormat::CoreProfile);
  format.setDepthBufferSize(24);
  window.setSurfaceType(QSurface::OpenGLSurface);
  window.setFormat(format);
  window.setGeometry(0, 0, 640, 480);
  // The window must be showing for shoot to capture it.
  window.show();
  QCoreApplication::processEvents();
  ShotSurface surface(window);

  TTVEngine engine{vex::DataFiles({argv[1]})};
  engine.InitWindowed(&surface, true);
  engine.SetFixedFrameTime(16.0f);
  TTVScene scene(engine);
  scene.SetViewFrustum(60, 10000);
  const int ground = scene.LoadTexture("textures\\2.jpg", -1, -1, "vloer");
  const int wall = scene.LoadTexture("textures\\muur.jpg", -1, -1, "HallTexture");
  const char* faces[6][2] = {
      {"textures\\umpanorama\\deel3.jpg", "Front"},      {"textures\\umpanorama\\deel1.jpg", "Back"},
      {"textures\\umpanorama\\deel2.jpg", "Right"},      {"textures\\umpanorama\\deel4.jpg", "Left"},
      {"textures\\umpanorama\\zandbodem.jpg", "Bottom"}, {"textures\\umpanorama\\top.jpg", "Top"}};
  for (const auto& f : faces) scene.LoadTexture(f[0], 1, -1, f[1]);
  TTVAtmosphere sky(scene);
  // The arguments go front, back, left, right, top, bottom, an order different from the load order
  // above.
  sky.SetSkyBoxTextures(scene.TextureIndexOf("front"), scene.TextureIndexOf("back"),
                        scene.TextureIndexOf("left"), scene.TextureIndexOf("right"),
                        scene.TextureIndexOf("top"), scene.TextureIndexOf("bottom"));
  sky.EnableSkyBox(true, true);
  TTVMesh floor(scene);
  floor.AttachMesh(scene.CreateNamedMesh("floor"));
  floor.AddFloor(ground, -400, -400, 400, 400, 0, 8, 8, -1, false);
  floor.AddWall(wall, {.from = {-400, 200}, .to = {400, 200}, .height = 100, .altitude = 0, .tiles = {8, 1}});
  floor.AddWall(wall, {.from = {250, -400}, .to = {250, 400}, .height = 100, .altitude = 0, .tiles = {8, 1}});
  TTVCamera camera(scene);
  Stage stage{engine, scene, camera, floor, sky, argv[2]};

  // Zombie: walk animation 1 and death animation 15, halted once the animation passes frame 183.
  enemy(stage, "models/zombie/zombie.md2", "zombie", 23, 23, 1, 5.0f, 15, 5.0f,
        [](float f) { return f > 183; });
  enemy(stage, "models/slang/tris.md2", "snake", 28, 3, 3, 15.0f, 5, 5.0f, [](float f) { return f > 145; });
  // The chicken halts only while its frame lies strictly between 80 and 81, so the frame value
  // must land in that band; otherwise playUntil runs all 2000 frames.
  enemy(stage, "models/kip/tris.md2", "chicken", -3, -3, 4, 15.0f, 1, 10.0f,
        [](float f) { return f > 80 && f < 81; });
  weapon(stage, "geweer\\chain\\tris.md2", "chain");
  weapon(stage, "geweer\\shotg\\tris.md2", "shotgun");
  weapon(stage, "geweer\\blast\\tris.md2", "blaster");
  return 0;
}
