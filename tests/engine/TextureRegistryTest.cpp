/*
 * Checks how TTVScene's LoadTexture and LoadTextureImage register textures by name in the scene's
 * TextureRegistry, and how TTVDelphiGlobals and TextureIndexOf find them again. Names match
 * whatever their letter case, and loading a name again returns its first index. A missing file
 * still registers and is marked failed. The option argument chooses Repeat for -1 and ClampToEdge
 * for 1. A picture is decoded only when picture asks for it, and a failure there sticks.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/engine/SceneState.h"
#include "game/engine/TTVDelphiGlobals.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVScene.h"
#include "game/engine/TextureRegistry.h"

namespace vex::tv {
namespace {

namespace fs = std::filesystem;

class Textures : public ::testing::Test {
 protected:
  // Runs before each test: muur.jpg exists but holds text, top.jpg holds one byte, and deel3.jpg
  // and 2.jpg are never written, so they are missing.
  void SetUp() override {
    root = fs::path(::testing::TempDir()) / "engine-textures";
    fs::create_directories(root / "textures" / "umpanorama");
    std::ofstream(root / "textures" / "muur.jpg") << "not really a picture";
    std::ofstream(root / "textures" / "umpanorama" / "top.jpg") << "x";
  }
  fs::path root;
};

TEST_F(Textures, namesResolveWhateverTheirLetterCase) {
  // DataFiles gets root as its only place to look for the files that LoadTexture names with
  // backslash paths.
  TTVEngine engine{DataFiles({root})};
  TTVScene scene(engine);
  TTVDelphiGlobals globals(scene);
  const int hall = scene.LoadTexture("textures\\muur.jpg", -1, -1, "HallTexture");
  const int front = scene.LoadTexture("textures\\umpanorama\\deel3.jpg", 1, -1, "Front");
  EXPECT_EQ(globals.TextureIndex("HallTexture"), hall);
  EXPECT_EQ(globals.TextureIndex("halltexture"), hall);
  EXPECT_EQ(globals.TextureIndex("HALLTEXTURE"), hall);
  EXPECT_EQ(globals.TextureIndex("front"), front);
  EXPECT_NE(hall, front);
  // A name that was never loaded gives -1.
  EXPECT_EQ(globals.TextureIndex("vloer"), -1);
}

TEST_F(Textures, missingFileStillRegistersTheName) {
  TTVEngine engine{DataFiles({root})};
  TTVScene scene(engine);
  // 2.jpg was never written, yet the name gets a valid index and its entry is marked failed at
  // once.
  const int index = scene.LoadTexture("textures\\2.jpg", -1, -1, "vloer");
  EXPECT_GE(index, 0);
  EXPECT_EQ(scene.TextureIndexOf("VLOER"), index);
  const TextureEntry* entry = scene.state().textures.at(index);
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(entry->failed);
}

TEST_F(Textures, optionChoosesRepeatOrClamp) {
  TTVEngine engine{DataFiles({root})};
  TTVScene scene(engine);
  const int top = scene.LoadTexture("textures\\umpanorama\\top.jpg", -1, -1, "Top");
  const int front = scene.LoadTexture("textures\\umpanorama\\deel3.jpg", 1, -1, "Front");
  EXPECT_EQ(scene.state().textures.at(top)->wrap, TextureWrap::Repeat);
  EXPECT_EQ(scene.state().textures.at(front)->wrap, TextureWrap::ClampToEdge);
  // top.jpg is found and is not marked failed, though it holds no real picture: decoding waits for
  // picture, as the broken-picture test shows.
  EXPECT_FALSE(scene.state().textures.at(top)->failed);
}

TEST_F(Textures, loadingTheSameNameAgainKeepsItsIndex) {
  TTVEngine engine{DataFiles({root})};
  TTVScene scene(engine);
  const int first = scene.LoadTexture("textures\\muur.jpg", -1, -1, "HallTexture");
  scene.LoadTexture("textures\\2.jpg", -1, -1, "deur");
  // The same name in another case with another option returns the first index and makes no new
  // entry, so the count stays 2.
  EXPECT_EQ(scene.LoadTexture("textures\\muur.jpg", 1, -1, "halltexture"), first);
  EXPECT_EQ(scene.state().textures.count(), 2);
}

TEST_F(Textures, brokenPictureFailsOnceAndStaysFailed) {
  TTVEngine engine{DataFiles({root})};
  TTVScene scene(engine);
  const int hall = scene.LoadTexture("textures\\muur.jpg", -1, -1, "HallTexture");
  TextureRegistry& textures = scene.state().textures;
  // picture tries to decode the text in muur.jpg, returns null and marks the entry failed; asking
  // again still gives null.
  EXPECT_EQ(textures.picture(hall, engine.Files()), nullptr);
  EXPECT_TRUE(textures.at(hall)->failed);
  EXPECT_EQ(textures.picture(hall, engine.Files()), nullptr);
  // An index never handed out also gives null.
  EXPECT_EQ(textures.picture(99, engine.Files()), nullptr);
}

TEST_F(Textures, picturesMadeInMemoryAreUsedAsTheyAre) {
  // The engine has no data roots, so the picture comes from memory and not from files.
  TTVEngine engine;
  TTVScene scene(engine);
  // Two pixels of four bytes each, with width 2 and height 1.
  pictures::Image image{2, 1, {255, 0, 0, 255, 0, 255, 0, 255}};
  const int red = scene.LoadTextureImage("Rood", image, 1);
  const pictures::Image* got = scene.state().textures.picture(red, engine.Files());
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->width, 2);
  EXPECT_EQ(scene.TextureIndexOf("rood"), red);
}

}  // namespace
}  // namespace vex::tv
