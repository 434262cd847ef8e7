// The generated models as the game's engine sees them: loaded by TTVActor2 in
// a headless engine over the run directory, played and halted as the game
// plays them, and met by the shot and the contact probes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/DataFiles.h"
#include "game/engine/TTVActor2.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"
#include "pictures/Picture.h"

namespace vex::tv {
namespace {

// This is the run directory from the build, the root that DataFiles resolves the game's model and
// skin paths against.
const std::string kRun = VEXHOLD_RUN_DIR;

// Each test gets its own engine with a fixed frame time, so animations advance by the same amount
// every frame and the key-frame checks repeat exactly.
class EngineModels : public ::testing::Test {
 protected:
  void SetUp() override { engine.SetFixedFrameTime(kFrameMs); }
  // One frame of the engine. The animation loops below rely on it to move the key frame on.
  void frame() {
    engine.ClearFrame(false);
    engine.PresentFrame();
  }
  // Plays animation `number` at `speed` and runs frames until `halt` says
  // stop (then halts, as the game does) or `limit` frames pass.
  template <typename Halt>
  bool playUntilHalted(TTVActor2& actor, int number, float speed, Halt halt, int limit = 20000) {
    actor.SetAnimation(number);
    actor.StartAnimation(speed);
    // The halt test runs after each frame, so at least one frame always passes. A false result
    // means the limit ran out without a halt.
    for (int i = 0; i < limit; ++i) {
      frame();
      if (halt(actor.GetAnimationFrame())) {
        actor.HaltAnimation();
        return true;
      }
    }
    return false;
  }

  // About sixty frames a second, as the game runs.
  static constexpr float kFrameMs = 16.0f;
  // scene is built from engine, so it must stay declared after engine because of member
  // initialisation order.
  TTVEngine engine{DataFiles({kRun})};
  TTVScene scene{engine};
};

struct AnimationRow {
  const char* file;  // as the game writes it
  int number;
  int firstAtMost, lastAtMost;  // key frames
};

class GameAnimations : public EngineModels, public ::testing::WithParamInterface<AnimationRow> {};

TEST_P(GameAnimations, existWithinTheKeyFramesTheGameExpects) {
  const AnimationRow row = GetParam();
  TTVActor2 actor(scene);
  actor.LoadModel(row.file, "model", true, true);
  ASSERT_TRUE(actor.HasModel()) << row.file;
  // A negative first key frame means the model lacks that animation. A negative Texture() means
  // the skin the model names was not found.
  const auto [first, last] = actor.AnimationRange(row.number);
  ASSERT_GE(first, 0) << row.file << " lacks animation " << row.number;
  EXPECT_LE(first, row.firstAtMost);
  EXPECT_LE(last, row.lastAtMost);
  EXPECT_GE(actor.Texture(), 0) << "the skin named in " << row.file << " was not found";
}

// The weapon rows use backslash paths, as the game writes them, so loading must cope with both
// separators.
INSTANTIATE_TEST_SUITE_P(Rows, GameAnimations,
                         ::testing::Values(AnimationRow{"models/zombie/zombie.md2", 1, 183, 183},
                                           AnimationRow{"models/zombie/zombie.md2", 3, 183, 183},
                                           AnimationRow{"models/zombie/zombie.md2", 15, 183, 190},
                                           AnimationRow{"models/slang/tris.md2", 3, 145, 145},
                                           AnimationRow{"models/slang/tris.md2", 4, 145, 145},
                                           AnimationRow{"models/slang/tris.md2", 5, 145, 150},
                                           AnimationRow{"models/kip/tris.md2", 4, 200, 200},
                                           AnimationRow{"models/kip/tris.md2", 2, 200, 200},
                                           AnimationRow{"models/kip/tris.md2", 1, 80, 85},
                                           AnimationRow{"geweer\\chain\\tris.md2", 0, 100, 100},
                                           AnimationRow{"geweer\\chain\\tris.md2", 1, 100, 100},
                                           AnimationRow{"geweer\\shotg\\tris.md2", 0, 100, 100},
                                           AnimationRow{"geweer\\shotg\\tris.md2", 1, 100, 100},
                                           AnimationRow{"geweer\\blast\\tris.md2", 0, 100, 100},
                                           AnimationRow{"geweer\\blast\\tris.md2", 1, 100, 100}));

TEST(Skins, decodeWithTheGamesPictureReaders) {
  for (const char* path :
       {"models/zombie/doctorblood3.pcx", "models/slang/vis13.png", "models/kip/kipskin.png",
        "geweer/chain/skin.pcx", "geweer/shotg/skin.pcx", "geweer/blast/skin.pcx"}) {
    // Each skin is read through the same DataFiles and picture readers the game uses, and each
    // must decode to at least 128 pixels wide.
    const auto bytes = DataFiles({kRun}).read(path);
    ASSERT_TRUE(bytes) << path;
    const auto picture = pictures::readPicture(*bytes, path);
    ASSERT_TRUE(picture.image) << path << ": " << picture.error;
    EXPECT_GE(picture.image->width, 128);
  }
}

TEST_F(EngineModels, aKilledZombieIsLyingWhenTheGameHaltsItPastKeyFrame183) {
  TTVActor2 zombie(scene);
  zombie.LoadModel("models/zombie/zombie.md2", "model", true, true);
  // Once halted past key frame 183, the zombie must lie low, under 20 units tall. Its lowest point
  // must be at -23, so that placed at y = 23 it touches the ground.
  ASSERT_TRUE(playUntilHalted(zombie, 15, 5.0f, [](float f) { return f > 183.0f; }));
  const auto [lo, hi] = zombie.CurrentBounds();
  EXPECT_LT(hi.y - lo.y, 20.0f);
  EXPECT_NEAR(lo.y + 23.0f, 0.0f, 0.5f) << "on the ground, placed at y = 23";
}

TEST_F(EngineModels, aKilledSnakeIsLyingOnTheGroundWhenHaltedPastKeyFrame145) {
  TTVActor2 snake(scene);
  snake.LoadModel("models/slang/tris.md2", "slang", true, true);
  ASSERT_TRUE(playUntilHalted(snake, 5, 5.0f, [](float f) { return f > 145.0f; }));
  const auto [lo, hi] = snake.CurrentBounds();
  EXPECT_NEAR(lo.y + 3.0f, 0.0f, 0.5f) << "on the ground, placed at y = 3";
  EXPECT_LT(hi.y + 3.0f, 12.0f);
}

TEST_F(EngineModels, aKilledChickenIsHaltedBetweenKeyFrames80And81LyingDown) {
  TTVActor2 chicken(scene);
  chicken.LoadModel("models/kip/tris.md2", "kip", true, true);
  // Animation 4, played for one frame, gives the standing bounds that the halted death pose is
  // compared with.
  chicken.SetAnimation(4);
  chicken.StartAnimation(15.0f);
  frame();
  const auto [standLo, standHi] = chicken.CurrentBounds();
  // Played once round at most: the halt must come before the death loops.
  ASSERT_TRUE(playUntilHalted(
      chicken, 1, 10.0f, [](float f) { return f > 80.0f && f < 81.0f; }, 200));
  const auto [lo, hi] = chicken.CurrentBounds();
  EXPECT_NEAR(lo.y - 3.0f, 0.0f, 0.5f) << "on the ground, placed at y = -3";
  EXPECT_LT(hi.y - lo.y, 0.9f * (standHi.y - standLo.y));
}

TEST_F(EngineModels, livingAnimationsNeverReachTheHaltingKeyFrames) {
  TTVActor2 zombie(scene), snake(scene), chicken(scene);
  zombie.LoadModel("models/zombie/zombie.md2", "model", true, true);
  snake.LoadModel("models/slang/tris.md2", "slang", true, true);
  chicken.LoadModel("models/kip/tris.md2", "kip", true, true);
  // An upper bound of 1e9 stands for any key frame past the lower one. For the chicken, the
  // forbidden window is strictly between 80 and 81, the window its death is halted in.
  const struct {
    TTVActor2& actor;
    int number;
    float speed;
    float lo, hi;  // no frame may lie strictly between them
  } cases[] = {{zombie, 1, 5.0f, 183.0f, 1e9f},   {zombie, 3, 5.0f, 183.0f, 1e9f},
               {snake, 3, 15.0f, 145.0f, 1e9f},   {snake, 4, 5.0f, 145.0f, 1e9f},
               {chicken, 4, 15.0f, 80.0f, 81.0f}, {chicken, 2, 5.0f, 80.0f, 81.0f}};
  for (const auto& c : cases) {
    // Each case runs for 600 frames. A false result means no frame fell in the window the game
    // halts on, so that halt cannot fire during a living animation.
    EXPECT_FALSE(playUntilHalted(
        c.actor, c.number, c.speed, [&](float f) { return f > c.lo && f < c.hi; }, 600))
        << "animation " << c.number;
  }
}

// The game's turns for the four walking directions.
constexpr float kTurns[] = {3.0f, 1.0f, 0.0f, 5.0f};

// placedAt is the y at which the enemy is placed, matching the heights used in the model tests.
struct EnemyRow {
  const char* file;
  int animation;
  float placedAt;
};

class LivingEnemies : public EngineModels, public ::testing::WithParamInterface<EnemyRow> {};

TEST_P(LivingEnemies, areMetByTheShotAtEyeHeightAndByTheContactProbes) {
  const EnemyRow row = GetParam();
  TTVActor2 enemy(scene);
  enemy.LoadModel(row.file, "enemy", true, true);
  enemy.SetAnimation(row.animation);
  enemy.StartAnimation(5.0f);
  // Each of the four walking turns is checked over 40 frames, so every pose the animation reaches
  // in that time is hit-tested.
  for (float turn : kTurns) {
    enemy.SetActorRotation(0, turn, 0);
    enemy.SetActorPosition(500, row.placedAt, 300);
    for (int i = 0; i < 40; ++i) {
      frame();
      HitInfo info;
      // A shot from 150 units west, along +x at eye height; and one from the north.
      EXPECT_TRUE(enemy.ActorHitTest({350, 40, 300}, {600, 40, 300}, info, 3))
          << row.file << " turn " << turn;
      EXPECT_TRUE(enemy.ActorHitTest({500, 40, 450}, {500, 40, 200}, info, 3))
          << row.file << " turn " << turn;
      // The player 12 units away on either axis: the probes reaching 35 down and 10 across towards it.
      bool touched = false;
      // There are four eye points, 12 units off on each side, and each is probed at nine end
      // points, up to 10 across and down to y = 5. One hit among the 36 probes is enough.
      for (const Vec3 eye : {Vec3{488, 40, 300}, Vec3{512, 40, 300}, Vec3{500, 40, 288}, Vec3{500, 40, 312}})
        for (float dx : {-10.0f, 0.0f, 10.0f})
          for (float dz : {-10.0f, 0.0f, 10.0f})
            touched = touched || enemy.ActorHitTest(eye, {eye.x + dx, 5, eye.z + dz}, info, 3);
      EXPECT_TRUE(touched) << row.file << " turn " << turn;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, LivingEnemies,
                         ::testing::Values(EnemyRow{"models/zombie/zombie.md2", 1, 23.0f},
                                           EnemyRow{"models/zombie/zombie.md2", 3, 23.0f},
                                           EnemyRow{"models/slang/tris.md2", 3, 28.0f},
                                           EnemyRow{"models/slang/tris.md2", 4, 28.0f},
                                           EnemyRow{"models/kip/tris.md2", 4, -3.0f},
                                           EnemyRow{"models/kip/tris.md2", 2, -3.0f}));

TEST_F(EngineModels, aWeaponSwitchLoadsEachWeaponWithTheSkinItNames) {
  TTVActor2 weapon(scene);
  // One actor reloads each weapon in turn, as a weapon switch does, and must find each weapon's
  // skin.
  for (const char* file : {"geweer\\chain\\tris.md2", "geweer\\shotg\\tris.md2", "geweer\\blast\\tris.md2"}) {
    weapon.LoadModel(file, "geweer", true, true);
    ASSERT_TRUE(weapon.HasModel()) << file;
    ASSERT_GE(weapon.Texture(), 0) << file;
  }
  // Each weapon has its own skin.
  TTVActor2 chain(scene), shotgun(scene);
  chain.LoadModel("geweer\\chain\\tris.md2", "geweer", true, true);
  shotgun.LoadModel("geweer\\shotg\\tris.md2", "geweer", true, true);
  EXPECT_NE(chain.Texture(), shotgun.Texture());
  // weapon last loaded geweer\blast, so its texture must differ from the chain model's as well.
  EXPECT_NE(chain.Texture(), weapon.Texture());
}

}  // namespace
}  // namespace vex::tv
