#include "FrameRate.h"

#include <chrono>

#include <QCoreApplication>
#include <QElapsedTimer>

#include "BenchFakes.h"
#include "game/gameengine.h"
#include "platform/CursorControl.h"
#include "platform/IdleLoop.h"

namespace vex::bench {

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kMaxFrames = 400;
constexpr double kMeasureSeconds = 3.0;

// The window maps asynchronously; frames drawn before that are not shown.
bool waitUntilShown(TForm1& form) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 3000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    if (form.isVisible() && form.windowHandle() && form.windowHandle()->isExposed()) return true;
  }
  return false;
}

}  // namespace

std::optional<FrameRate> measureFrameRate(const LevelData& fixture, const DataFiles& files,
                                          bool naiveDrawing) {
  LevelData level = fixture;
  NullLauncher launcher;
  CountingCursor cursor;
  IdleLoop idle;
  TForm1 form(level, launcher, cursor, idle, files);
  form.show();
  if (!waitUntilShown(form)) return std::nullopt;
  form.startspel();
  idle.SetHandler({});  // the benchmark runs the frames itself
  GameSession& session = form.session();
  if (session.engine->IsHeadless()) return std::nullopt;
  session.engine->SetNaiveDrawing(naiveDrawing);

  // Until the first player step has run, look from the start along the level.
  const Vec3 eye = session.player.playerPos;
  session.camera->SetCamera(eye.x, eye.y, eye.z, eye.x + 1, eye.y, eye.z);
  bool done = true;
  for (int frame = 0; frame < kWarmUpFrames; ++frame) session.GameIdle(done);

  int frames = 0;
  const auto start = std::chrono::steady_clock::now();
  double seconds = 0;
  while (frames < kMaxFrames && seconds < kMeasureSeconds) {
    session.GameIdle(done);
    ++frames;
    if (frames % 16 == 0) QCoreApplication::processEvents();
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  FrameRate out;
  out.framesPerSecond = frames / seconds;
  out.drawCalls = session.engine->DrawCallsLastFrame();
  return out;
}

}  // namespace vex::bench
