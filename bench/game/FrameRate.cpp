#include "FrameRate.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "BenchFakes.h"
#include "BenchLevels.h"
#include "game/engine/Renderer.h"
#include "game/window/gameengine.h"
#include "platform/CursorControl.h"
#include "platform/qt/IdleLoop.h"

namespace vex::bench {

namespace {

constexpr int kWarmUpFrames = 10;
constexpr int kRounds = 3;
constexpr double kRoundSeconds = 1.0;

// The player stands high above the south-west corner and looks down across
// the level towards the north-east, so that every cell is in view: the most
// the level can ask of the renderer. Nothing in the level reaches that high,
// so the player step leaves the eye where it is.
void lookOverTheLevel(PlayerState& player, float levelSize) {
  player.playerPos = {-levelSize + 50, 250, -levelSize + 50};
  player.heading = 0.785398f;  // north-east
  player.pitch = -0.45f;
}

// Processor time of the whole process so far, every thread counted.
double processCpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

struct Round {
  double fps = 0;
  FrameBreakdown frame;
};

// One game window running one level.
class Run {
 public:
  Run(const LevelData& fixture, const DataFiles& files, bool naive, View view)
      : level_(fixture),
        form_(level_, launcher_, cursor_, idle_, files, nullptr, TForm1::Swap::AsFastAsPossible) {
    form_.show();
    if (!waitUntilShown()) return;
    form_.startspel();
    idle_.SetHandler({});  // the benchmark runs the frames itself
    GameSession& session = form_.session();
    if (session.engine->IsHeadless()) return;
    session.engine->SetNaiveDrawing(naive);
    if (view == View::Overview) lookOverTheLevel(session.player, level_.levelSize);
    drawing_ = true;
    form_.hide();
  }
  bool drawing() const { return drawing_; }

  // Frames a second over one round, with this window alone on the screen.
  // A round lasts `roundSeconds`, or `maxFrames` frames if that comes first (0: no limit).
  Round round(double roundSeconds = kRoundSeconds, int maxFrames = 0) {
    form_.show();
    waitUntilShown();
    GameSession& session = form_.session();
    bool done = true;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) session.GameIdle(done);
    int frames = 0;
    FrameBreakdown sum;
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processCpuMilliseconds();
    double seconds = 0;
    while (seconds < roundSeconds && (maxFrames <= 0 || frames < maxFrames)) {
      session.GameIdle(done);
      const tv::RenderTimes times = session.engine->RenderTimesLastFrame();
      sum.culling += times.culling;
      sum.submission += times.submission;
      sum.swap += times.swap;
      ++frames;
      if (frames % 16 == 0) QCoreApplication::processEvents();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double cpu = processCpuMilliseconds() - cpuStart;
    drawCalls_ = session.engine->DrawCallsLastFrame();
    if (!screenshot_.empty()) save(screenshot_);
    form_.hide();
    Round out;
    out.fps = frames / seconds;
    const double n = frames;
    out.frame = {seconds * 1e3 / n - (sum.culling + sum.submission + sum.swap) / n, sum.culling / n,
                 sum.submission / n, sum.swap / n, cpu / n};
    return out;
  }
  int drawCalls() const { return drawCalls_; }
  void saveLastRoundTo(std::string path) { screenshot_ = std::move(path); }

 private:
  void save(const std::string& path) {
    form_.windowHandle()->screen()->grabWindow(form_.winId()).save(QString::fromStdString(path));
  }
  // The window maps asynchronously; frames drawn before that are not shown.
  bool waitUntilShown() {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 3000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
      if (form_.windowHandle() && form_.windowHandle()->isExposed()) return true;
    }
    return false;
  }

  LevelData level_;
  NullLauncher launcher_;
  CountingCursor cursor_;
  IdleLoop idle_;
  TForm1 form_;
  bool drawing_ = false;
  int drawCalls_ = 0;
  std::string screenshot_;
};

}  // namespace

std::optional<FrameRates> measureFrameRates(const LevelData& level, const DataFiles& files, View view,
                                            const std::string& screenshot) {
  Run full(level, files, false, view);
  LevelData emptyOne = emptyLevelOfSize(level.levelSize);
  emptyOne.startPos = level.startPos;  // the same eye
  Run empty(emptyOne, files, false, view);
  Run naive(level, files, true, view);
  if (!full.drawing() || !empty.drawing() || !naive.drawing()) return std::nullopt;
  FrameRates out;
  full.saveLastRoundTo(screenshot);
  if (const auto dot = screenshot.rfind(".png"); dot != std::string::npos)
    empty.saveLastRoundTo(screenshot.substr(0, dot) + "-empty.png");
  for (int r = 0; r < kRounds; ++r) {
    const Round f = full.round(), e = empty.round();
    if (f.fps > out.full) out.full = f.fps, out.fullFrame = f.frame;
    if (e.fps > out.empty) out.empty = e.fps, out.emptyFrame = e.frame;
    out.naive = std::max(out.naive, naive.round().fps);
  }
  out.drawCalls = full.drawCalls();
  return out;
}

}  // namespace vex::bench

namespace vex::bench {

std::optional<FrameBreakdown> drawFramesAlone(const LevelData& level, const DataFiles& files, View view,
                                              bool emptyLevel, double seconds, int maxFrames, double& fps) {
  LevelData drawn = level;
  if (emptyLevel) {
    drawn = emptyLevelOfSize(level.levelSize);
    drawn.startPos = level.startPos;
  }
  Run run(drawn, files, false, view);
  if (!run.drawing()) return std::nullopt;
  const Round round = run.round(seconds, maxFrames);
  fps = round.fps;
  return round.frame;
}

}  // namespace vex::bench
