// The committed walkthrough: a level and a demo that walk a corridor, shoot
// the first zombie, climb a stair, open a door and reach the finish. Replayed
// headless, the demo reaches the same states on every run.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "GameplayFixture.h"
#include "game/DemoCommands.h"
#include "level/LevelFileIo.h"

namespace vex {
namespace {

const std::filesystem::path kData = std::filesystem::path(VEXHOLD_TEST_DATA) / "game";

struct Walkthrough {
  testing::EnemyArt art;
  LevelData level;
  Demo demo;
  Walkthrough() {
    resetToStartValues(level);
    const auto error = loadLevelFile(kData / "walkthrough.lvl", level);
    EXPECT_FALSE(error) << *error;
    std::string demoError;
    demo = loadDemoFile(kData / "walkthrough.demo", demoError).value_or(Demo{});
    EXPECT_TRUE(demoError.empty()) << demoError;
    EXPECT_FALSE(demo.error) << *demo.error;
  }
};

TEST(Walkthrough, reachesTheFinishAfterKillingTheZombieAndOpeningTheDoor) {
  Walkthrough w;
  HeadlessGame game(w.level, w.art.files());
  GameSession& s = game.session;
  std::size_t spawnFrame = 0, killFrame = 0, climbFrame = 0, doorFrame = 0;
  for (const DemoFrame& f : w.demo.frames) {
    if (!game.frame(f)) break;
    const std::size_t n = game.framesPlayed();
    if (!spawnFrame && s.enemies.spawnCount > 0) spawnFrame = n;
    if (!killFrame && s.enemies.zombieHealth[0] <= 0) killFrame = n;
    if (!climbFrame && s.player.playerPos.y > 60) climbFrame = n;
    if (!doorFrame && s.doorDrop[0] > 50) doorFrame = n;
  }
  std::cout << "spawn " << spawnFrame << " kill " << killFrame << " climb " << climbFrame << " door "
            << doorFrame << " end " << game.framesPlayed() << "\n"
            << frameStateJson(s, game.framesPlayed()) << "\n";
  EXPECT_EQ(spawnFrame, 1307u);
  EXPECT_GT(killFrame, spawnFrame);
  EXPECT_LE(killFrame, spawnFrame + 6);
  EXPECT_EQ(s.zombieActor[0]->GetAnimation(), 15);
  EXPECT_EQ(s.values.score, 4 * 3741);
  EXPECT_GT(climbFrame, killFrame);
  EXPECT_GT(doorFrame, climbFrame);
  EXPECT_EQ(s.outcome(), Outcome::Won);
  EXPECT_EQ(game.framesPlayed(), 1580u);
  EXPECT_EQ(s.doorDrop[0], 127.0f);
  EXPECT_EQ(s.values.health, 932);
  EXPECT_EQ(game.launcher.endPicture, "textures/win.jpg");
}

TEST(Walkthrough, headlessReplayCommandWritesOneStateLineAFrame) {
  Walkthrough w;
  const auto out =
      std::filesystem::temp_directory_path() / ("vexhold-walkthrough-" + std::to_string(::getpid()));
  std::ostringstream summary, errors;
  const int code = runHeadlessReplay(kData / "walkthrough.demo", kData / "walkthrough.lvl", out,
                                     w.art.files(), summary, errors);
  EXPECT_EQ(code, 0) << errors.str();
  std::ifstream in(out);
  std::string line, last;
  std::size_t count = 0;
  while (std::getline(in, line)) {
    ++count;
    last = line;
  }
  std::filesystem::remove(out);
  EXPECT_EQ(count, 1580u);
  EXPECT_NE(last.find("\"outcome\":\"won\""), std::string::npos);
  EXPECT_EQ(summary.str(), "frames: " + std::to_string(count) + ", outcome: won, score: 14964\n");
}

TEST(Walkthrough, commandReportsMissingFilesAndBrokenDemos) {
  std::ostringstream summary, errors;
  EXPECT_EQ(runHeadlessReplay("/nonexistent.demo", kData / "walkthrough.lvl", std::nullopt, DataFiles(),
                              summary, errors),
            1);
  EXPECT_NE(errors.str().find("cannot read the demo"), std::string::npos);
  const auto broken =
      std::filesystem::temp_directory_path() / ("vexhold-broken-" + std::to_string(::getpid()));
  std::ofstream(broken) << "vexhold-demo 1\n10 - 0 0 0 0\n10 - x 0 0 0\n";
  std::ostringstream summary2, errors2;
  EXPECT_EQ(
      runHeadlessReplay(broken, kData / "walkthrough.lvl", std::nullopt, DataFiles(), summary2, errors2), 2);
  std::filesystem::remove(broken);
  EXPECT_EQ(summary2.str(), "frames: 1, outcome: playing, score: 0\n");
  EXPECT_NE(errors2.str().find("demo line 3: bad mouse motion; replay stopped there"), std::string::npos);
}

}  // namespace
}  // namespace vex
