/*
 * Checks TTVActor2 against MD2 files written into a fresh temporary tree before each test. The
 * fixture builds the engine over that tree, a scene on the engine and the actor on the scene, and
 * fixes the frame time at 100 ms so frames() advances game time in equal steps. The hit box
 * follows the current key frame and the actor's place, turn and scale.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>

#include "game/engine/TTVActor2.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"
#include "tests/engine/Md2Writer.h"

namespace vex::tv {
namespace {

namespace fs = std::filesystem;
using testing::boxFrame;
using testing::Md2File;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Animation 0: "idle" key frames 0..1; 1: "walk" 2..5; 2: "die" 6..7.
// Frame k spans a box 10 + k units wide from the origin.
Md2File walker(std::vector<std::string> skins) {
  Md2File m;
  m.skins = std::move(skins);
  const char* names[] = {"idle1", "idle2", "walk1", "walk2", "walk3", "walk4", "die1", "die2"};
  for (int k = 0; k < 8; ++k) m.frames.push_back(boxFrame(names[k], static_cast<std::uint8_t>(10 + k)));
  return m;
}

class Actor : public ::testing::Test {
 protected:
  // Removing the tree first keeps a file one test writes from reaching the next. The kip skin
  // exists, the geweer skin never does, and broken.md2 is only eight bytes long.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / "engine-actors";
    fs::remove_all(root);
    writeFile(root / "models" / "kip" / "tris.md2", testing::writeMd2(walker({"models/kip/kipskin.png"})));
    writeFile(root / "models" / "kip" / "kipskin.png", {1, 2, 3});
    writeFile(root / "models" / "slang" / "tris.md2", testing::writeMd2(walker({"players/slang/skin.pcx"})));
    writeFile(root / "geweer" / "chain" / "tris.md2", testing::writeMd2(walker({"models/weapons/none.pcx"})));
    writeFile(root / "broken.md2", {'I', 'D', 'P', '2', 8, 0, 0, 0});
    engine.SetFixedFrameTime(100.0f);
  }
  // One frame of 100 ms of game time.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      engine.ClearFrame(false);
      engine.PresentFrame();
    }
  }

  fs::path root;
  // The path is spelled out again because members are built before SetUp assigns root. Scene and
  // actor are declared after engine because each is built from the one before it.
  TTVEngine engine{DataFiles({fs::path(::testing::TempDir()) / "engine-actors"})};
  TTVScene scene{engine};
  TTVActor2 actor{scene};
};

// A backslash path loads the same as a slash path, and asking for a range past the last animation
// gives (-1, -1).
TEST_F(Actor, loadsAModelThroughEitherSeparator) {
  actor.LoadModel("models\\kip\\tris.md2", "kip", true, true);
  ASSERT_TRUE(actor.HasModel());
  EXPECT_EQ(actor.AnimationCount(), 3);
  EXPECT_EQ(actor.AnimationRange(1), (std::pair{2, 5}));
  EXPECT_EQ(actor.AnimationRange(3), (std::pair{-1, -1}));
}

// At 0.5 key frame per step the frame reads 2.5 after one step, 5.0 after six, and 5.5 while
// blending back to the first, then 2.0, so one loop over 2..5 spans four key frames.
TEST_F(Actor, playsTheAnimationFromItsFirstFrameAtTheGivenSpeed) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  frames(3);  // time passing before the start does not count
  actor.SetAnimation(1);
  actor.StartAnimation(5.0f);  // 5 key frames a second: half a key frame per 100 ms frame
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 2.0f);
  frames(1);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 2.5f);
  frames(5);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 5.0f);
  frames(1);  // the last frame blends back towards the first
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 5.5f);
  frames(1);  // looped
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 2.0f);
}

// At 10 key frames a second each step adds one, so two steps bring frame 2 to 4. StartAnimation
// after a halt starts over at 2 rather than going on from 4.
TEST_F(Actor, haltFreezesTheFrameWhileTimeGoesOn) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.SetAnimation(1);
  actor.StartAnimation(10.0f);
  frames(2);
  actor.HaltAnimation();
  const float held = actor.GetAnimationFrame();
  EXPECT_FLOAT_EQ(held, 4.0f);
  frames(7);
  actor.HaltAnimation();  // halting again changes nothing
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), held);
  actor.StartAnimation(10.0f);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 2.0f);
}

// The new animation starts at its first frame, 6, and keeps the speed of 10 set before, so one
// step later it is at 7.
TEST_F(Actor, switchingAnimationStartsTheNewOneAtItsFirstFrame) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.SetAnimation(1);
  actor.StartAnimation(10.0f);
  frames(1);
  actor.SetAnimation(2);
  EXPECT_EQ(actor.GetAnimation(), 2);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 6.0f);
  frames(1);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 7.0f);
}

// The actor keeps reporting 15 but stays on frame 0, and the hit test still uses frame 0's box:
// the segment through x 5, y 5 crosses it along z.
TEST_F(Actor, anAnimationTheModelLacksShowsFrameZeroWithoutHarm) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.SetAnimation(15);
  actor.StartAnimation(5.0f);
  frames(3);
  EXPECT_EQ(actor.GetAnimation(), 15);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 0.0f);
  actor.SetAnimation(-3);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 0.0f);
  HitInfo info;
  EXPECT_TRUE(actor.ActorHitTest({5, 5, -20}, {5, 5, 20}, info, 3));
}

TEST_F(Actor, withoutAModelNothingIsHitAndNothingBreaks) {
  HitInfo info;
  EXPECT_FALSE(actor.HasModel());
  EXPECT_FALSE(actor.ActorHitTest({-100, 0, 0}, {100, 0, 0}, info, 3));
  actor.SetAnimation(4);
  actor.StartAnimation(15.0f);
  actor.HaltAnimation();
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 0.0f);
  actor.RenderActor();
}

// At (100, 0, 100) frame 0 covers x 100..110 and frame 5 covers 100..115. So x = 114 is hit only
// after three steps at speed 10 move frame 2 to 5, and the segment coming from z 80 meets the box
// at z = 100.
TEST_F(Actor, hitBoxFollowsTheCurrentKeyFrame) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.SetActorPosition(100, 0, 100);
  HitInfo info;
  // Key frame 0 spans 0..10: a segment at x = 114 misses; key frame 5 spans 0..15 and is hit.
  const Vec3 from{114, 5, 80}, to{114, 5, 120};
  EXPECT_FALSE(actor.ActorHitTest(from, to, info, 3));
  actor.SetAnimation(1);
  actor.StartAnimation(10.0f);
  frames(3);
  EXPECT_FLOAT_EQ(actor.GetAnimationFrame(), 5.0f);
  EXPECT_EQ(actor.CurrentBounds().second, (Vec3{15, 15, 15}));
  EXPECT_TRUE(actor.ActorHitTest(from, to, info, 3));
  EXPECT_TRUE(info.hit);
  EXPECT_NEAR(info.point.z, 100, 1e-3);
}

// Turned a quarter, the box covers world x 50..60 and z 40..50, so z = 45 is hit and z = 55
// missed; upright it covers z 50..60. At scale 3 it covers x 50..80, y 0..30 and z 50..80, so x
// 75, y 25 is hit only then.
TEST_F(Actor, hitBoxIsPlacedTurnedAndScaled) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);  // key frame 0: box 0..10
  actor.SetActorPosition(50, 0, 50);
  HitInfo info;
  // Turned a quarter about y: model +x points to world -z (x' = x cos t + z sin t, z' = -x sin t + z cos t).
  actor.SetActorRotation(0, std::numbers::pi_v<float> / 2, 0);
  EXPECT_TRUE(actor.ActorHitTest({45, 5, 45}, {55, 5, 45}, info, 3));   // model x 5, z 5 -> world (55, -5)
  EXPECT_FALSE(actor.ActorHitTest({45, 5, 55}, {55, 5, 55}, info, 3));  // north of it now
  actor.SetActorRotation(0, 0, 0);
  EXPECT_TRUE(actor.ActorHitTest({45, 5, 55}, {55, 5, 55}, info, 3));
  actor.SetActorScale(3, 3, 3);
  EXPECT_TRUE(actor.ActorHitTest({75, 25, 40}, {75, 25, 80}, info, 3));
  actor.SetActorScale(1, 1, 1);
  EXPECT_FALSE(actor.ActorHitTest({75, 25, 40}, {75, 25, 80}, info, 3));
}

// Turned an eighth, the box's far corner reaches beyond where the upright box
// ends: the quick rejection of far segments must not lose it.
TEST_F(Actor, turnedCornerBeyondTheUprightBoxIsStillHit) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);  // key frame 0: box 0..10
  actor.SetActorPosition(50, 0, 50);
  actor.SetActorRotation(0, std::numbers::pi_v<float> / 4, 0);  // model corner (10, 10) -> world (64.14, 50)
  HitInfo info;
  EXPECT_TRUE(actor.ActorHitTest({64.0f, 5, 45}, {64.0f, 5, 55}, info, 3));
  EXPECT_TRUE(actor.ActorHitTest({64.1f, 2, 50}, {64.1f, 8, 50}, info, 3));
  EXPECT_FALSE(actor.ActorHitTest({64.3f, 5, 45}, {64.3f, 5, 55}, info, 3));
  EXPECT_FALSE(actor.ActorHitTest({64.0f, 11, 45}, {64.0f, 20, 55}, info, 3));  // above it
  EXPECT_FALSE(actor.ActorHitTest({10, 5, 10}, {20, 5, 20}, info, 3));          // far away
}

// Loading another model keeps position, scale and turn but not the texture set by SetActorTexture;
// p is probed by a short vertical segment.
TEST_F(Actor, replacingTheModelKeepsPlaceTurnAndScale) {
  actor.LoadModel("geweer\\chain\\tris.md2", "geweer", true, true);
  actor.SetActorPosition(1, 2, 3);
  actor.SetActorScale(2, 2, 2);
  actor.SetActorRotation(0, 1.5f, 0);
  actor.SetActorTexture(7, 2);
  actor.LoadModel("models/kip/tris.md2", "geweer", true, true);
  float x, y, z;
  actor.GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{1, 2, 3}));
  // Model point (15, 15, 15) lies inside key frame 0 (0..10) only at scale 2, and
  // lands here only when turned by 1.5.
  const float c = std::cos(1.5f), s = std::sin(1.5f);
  const Vec3 p{1 + 15 * c + 15 * s, 2 + 15, 3 - 15 * s + 15 * c};
  HitInfo info;
  EXPECT_TRUE(actor.ActorHitTest({p.x, p.y - 1, p.z}, {p.x, p.y + 1, p.z}, info, 3));
  actor.SetActorScale(1, 1, 1);
  EXPECT_FALSE(actor.ActorHitTest({p.x, p.y - 1, p.z}, {p.x, p.y + 1, p.z}, info, 3));
  EXPECT_NE(actor.Texture(), 7);
}

// Looked up in upper case, the skin's name gives the texture index the actor holds.
TEST_F(Actor, skinNamedInTheFileBecomesTheTextureWhenItExists) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  ASSERT_GE(actor.Texture(), 0);
  EXPECT_EQ(scene.TextureIndexOf("MODELS/KIP/KIPSKIN.PNG"), actor.Texture());
}

// The skin path in the file, under players/slang, does not exist; the file of that name beside
// tris.md2 does, and the actor uses it.
TEST_F(Actor, skinIsLookedForBesideTheModel) {
  writeFile(root / "models" / "slang" / "skin.pcx", {1});
  actor.LoadModel("models/slang/tris.md2", "slang", true, true);
  EXPECT_GE(actor.Texture(), 0);
}

// Loading geweer after kip leaves -1 rather than keeping kip's texture, since none.pcx exists
// nowhere.
TEST_F(Actor, missingSkinLeavesNoTexture) {
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.LoadModel("geweer\\chain\\tris.md2", "geweer", true, true);
  EXPECT_EQ(actor.Texture(), -1);
}

// A missing file leaves no model, and a broken file leaves the kip model loaded before it, with
// its three animations.
TEST_F(Actor, missingOrBrokenFileKeepsWhatTheActorHad) {
  actor.LoadModel("models/zombie/zombie.md2", "model", true, true);
  EXPECT_FALSE(actor.HasModel());
  actor.LoadModel("models/kip/tris.md2", "kip", true, true);
  actor.LoadModel("broken.md2", "kip", true, true);
  ASSERT_TRUE(actor.HasModel());
  EXPECT_EQ(actor.AnimationCount(), 3);
}

}  // namespace
}  // namespace vex::tv
