// Recording and replaying: a recorded game replays into the same states, a
// replay is the same on every run, and a broken demo stops where it breaks.

#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "GameplayFixture.h"

namespace vex {
namespace {

using testing::EnemyArt;
using testing::input;

LevelData busyLevel() {
  LevelData level = testing::openLevel();
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  level.zombieStart = {350, 0, 150};
  level.snakeStart = {150, 0, 350};
  level.chickenStart = {-50, 0, 150};
  level.grid[static_cast<std::size_t>(testing::cellAt(450, 150))] = 9;
  level.stairCode[0] = 36;
  level.stairX[0] = 300;
  level.stairZ[0] = 200;
  level.doorDir[0] = 1;
  level.doorPos[0] = {500, 0, 300};
  level.triggerPos[0] = {200, 0, 200};
  return level;
}

std::vector<DemoFrame> randomFrames(int count, std::uint32_t seed) {
  std::mt19937 gen(seed);
  std::vector<DemoFrame> frames;
  int wheel = 0;
  for (int i = 0; i < count; ++i) {
    DemoFrame f = input({}, 5.0f + static_cast<float>(gen() % 2000) / 100.0f,
                        static_cast<int>(gen() % 21) - 10, static_cast<int>(gen() % 11) - 5, gen() % 4 == 0);
    for (int key : {scan::Up, scan::Down, scan::Left, scan::Right}) {
      if (gen() % 4 == 0) f.keys.set(static_cast<std::size_t>(key));
    }
    if (gen() % 50 == 0) wheel += gen() % 2 ? 1 : -1;
    f.wheel = wheel;
    frames.push_back(f);
  }
  return frames;
}

// A recorder that also notes each frame's state after the player step, where
// a replay writes its state lines.
class StateNotingRecorder : public DemoRecorder {
 public:
  using DemoRecorder::DemoRecorder;
  void inputDone(const GameSession& session) override { states += frameStateJson(session, frames()) + '\n'; }
  std::string states;
};

// Plays the frames as the window layer would feed them, with a recorder
// attached; returns the state line of every frame.
std::string recordGame(const LevelData& level, const DataFiles& files, const std::vector<DemoFrame>& frames,
                       std::ostream& demoOut) {
  HeadlessGame game(level, files);
  StateNotingRecorder recorder(demoOut);
  GameSession& s = game.session;
  s.frameDriver = &recorder;
  DemoFrame held;
  for (std::size_t n = 0; n < frames.size() && !game.over(); ++n) {
    const DemoFrame& f = frames[n];
    s.engine->SetFixedFrameTime(f.frameTime);
    for (int key : {scan::Up, scan::Down, scan::Left, scan::Right}) {
      const auto k = static_cast<std::size_t>(key);
      if (f.keys.test(k) != held.keys.test(k)) s.inputEngine->OnKey(key, f.keys.test(k));
    }
    s.inputEngine->OnMouseMotion(f.mouseDX, f.mouseDY);
    if (f.button1 != held.button1) s.inputEngine->OnButton(1, f.button1);
    if (f.wheel != held.wheel) s.inputEngine->OnWheel(f.wheel - held.wheel);
    held = f;
    bool done = true;
    s.RunIdle(done);
  }
  return recorder.states;
}

TEST(DemoReplay, aRecordedGameReplaysIntoTheSameStates) {
  EnemyArt art;
  const auto frames = randomFrames(1500, 5);
  std::ostringstream demoText;
  const std::string recorded = recordGame(busyLevel(), art.files(), frames, demoText);

  const Demo demo = readDemo(demoText.str());
  ASSERT_FALSE(demo.error) << *demo.error;
  ASSERT_EQ(demo.frames.size(), 1500u);
  // Each frame reads the length of the frame before; the first reads 0.
  std::vector<DemoFrame> read = frames;
  for (std::size_t n = 0; n < read.size(); ++n) read[n].frameTime = n == 0 ? 0.0f : frames[n - 1].frameTime;
  EXPECT_EQ(demo.frames, read);

  HeadlessGame replay(busyLevel(), art.files());
  std::ostringstream states;
  const ReplayResult result = replay.play(demo, &states);
  EXPECT_EQ(result.frames, 1500u);
  // Compared line by line, so a failure names the first frame that differs.
  std::istringstream a(states.str()), b(recorded);
  std::string lineA, lineB;
  for (int n = 1; std::getline(b, lineB); ++n) {
    ASSERT_TRUE(std::getline(a, lineA)) << "replay ended before frame " << n;
    if (lineA != lineB) {
      std::size_t at = 0;
      while (at < lineA.size() && at < lineB.size() && lineA[at] == lineB[at]) ++at;
      const std::size_t from = at > 120 ? at - 120 : 0;
      FAIL() << "frame " << n << " differs:\nreplay:   " << lineA.substr(from, 240)
             << "\nrecorded: " << lineB.substr(from, 240);
    }
  }
  EXPECT_FALSE(std::getline(a, lineA));
}

TEST(DemoReplay, everyRunGivesTheSameStates) {
  EnemyArt art;
  const Demo demo{randomFrames(2000, 9), std::nullopt};
  std::string runs[2];
  for (std::string& run : runs) {
    HeadlessGame game(busyLevel(), art.files());
    std::ostringstream states;
    game.play(demo, &states);
    run = states.str();
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0].find("\"frame\":2000,"), std::string::npos);
}

TEST(DemoReplay, stateLinesHoldEveryField) {
  HeadlessGame game(busyLevel());
  std::ostringstream states;
  game.play(Demo{{input({scan::Up}, 16)}, std::nullopt}, &states);
  const std::string line = states.str();
  for (const char* key :
       {"\"frame\":1,", "\"playerPos\":[159.6", "\"lookAt\":[", "\"heading\":0,", "\"pitch\":0,",
        "\"forwardSpeed\":0.5999999", "\"health\":932,", "\"ammo\":50000,", "\"score\":0,",
        "\"currentWeapon\":3,", "\"shotDamage\":15,", "\"shotRange\":250,", "\"spawnCount\":0,",
        "\"outcome\":\"playing\"", "\"doorDrop\":[0,0,0,0,0,0,0,0]",
        "{\"kind\":\"zombie\",\"slot\":1,\"spawned\":false,\"pos\":[5,23,0],\"dir\":0,\"speed\":5,"
        "\"health\":800,",
        "{\"kind\":\"snake\",\"slot\":3,", "{\"kind\":\"chicken\",\"slot\":1,"}) {
    EXPECT_NE(line.find(key), std::string::npos) << key << "\n" << line;
  }
  EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1);
}

TEST(DemoReplay, aMalformedLineStopsTheReplayThere) {
  const Demo demo =
      readDemo("vexhold-demo 1\n10 200 0 0 0 0\n10 200 0 0 0 0\n10 200 zero 0 0 0\n10 200 0 0 0 0\n");
  ASSERT_TRUE(demo.error);
  HeadlessGame game(busyLevel());
  const ReplayResult result = game.play(demo);
  EXPECT_EQ(result.frames, 2u);
  EXPECT_EQ(*result.error, "demo line 4: bad mouse motion");
  EXPECT_EQ(result.outcome, Outcome::Playing);
}

TEST(DemoReplay, escapeInADemoEndsIt) {
  HeadlessGame game(busyLevel());
  const ReplayResult result =
      game.play(Demo{{input(), input({scan::Escape}), input(), input()}, std::nullopt});
  EXPECT_EQ(result.frames, 2u);
  EXPECT_TRUE(result.windowClosed);
}

// A key and the button pressed and released between two frames are held
// for the one frame after, and the demo's line of that frame holds them: the
// replay sees the tap in the same frame.
TEST(DemoReplay, aTapBetweenTwoFramesIsInThatOneFramesLine) {
  HeadlessGame game(testing::openLevel());
  std::ostringstream demoText;
  DemoRecorder recorder(demoText);
  GameSession& s = game.session;
  s.frameDriver = &recorder;
  s.engine->SetFixedFrameTime(10.0f);
  const auto run = [&s] {
    bool done = true;
    s.RunIdle(done);
  };
  run();
  s.inputEngine->OnKey(scan::Left, true);
  s.inputEngine->OnKey(scan::Left, false);
  s.inputEngine->OnButton(1, true);
  s.inputEngine->OnButton(1, false);
  run();
  run();
  const Demo demo = readDemo(demoText.str());
  ASSERT_EQ(demo.frames.size(), 3u);
  const auto left = static_cast<std::size_t>(scan::Left);
  EXPECT_FALSE(demo.frames[0].keys.test(left));
  EXPECT_TRUE(demo.frames[1].keys.test(left));
  EXPECT_TRUE(demo.frames[1].button1);
  EXPECT_FALSE(demo.frames[2].keys.test(left));
  EXPECT_FALSE(demo.frames[2].button1);
  EXPECT_LT(s.values.ammo, GameValues{}.ammo);  // the tap fired a shot
  // The replay turns and fires in frame 2 alone, as the game did.
  HeadlessGame replay(testing::openLevel());
  replay.play(demo);
  EXPECT_EQ(replay.session.player.heading, s.player.heading);
  EXPECT_EQ(replay.session.values.ammo, s.values.ammo);
}

}  // namespace
}  // namespace vex
