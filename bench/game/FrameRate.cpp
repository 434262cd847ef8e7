#include "FrameRate.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "BenchFakes.h"
#include "BenchLevels.h"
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
  double round() {
    form_.show();
    waitUntilShown();
    GameSession& session = form_.session();
    bool done = true;
    for (int frame = 0; frame < kWarmUpFrames; ++frame) session.GameIdle(done);
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    double seconds = 0;
    while (seconds < kRoundSeconds) {
      session.GameIdle(done);
      ++frames;
      if (frames % 16 == 0) QCoreApplication::processEvents();
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    drawCalls_ = session.engine->DrawCallsLastFrame();
    if (!screenshot_.empty()) save(screenshot_);
    form_.hide();
    return frames / seconds;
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
  for (int r = 0; r < kRounds; ++r) {
    out.full = std::max(out.full, full.round());
    out.empty = std::max(out.empty, empty.round());
    out.naive = std::max(out.naive, naive.round());
  }
  out.drawCalls = full.drawCalls();
  return out;
}

}  // namespace vex::bench
