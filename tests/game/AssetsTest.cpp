/*
 * Checks how the game session loads its textures and enemy actors, using a headless game built
 * from a generated empty level. The texture table below lists the expected registry contents row
 * by row, so registry index i matches kTextures[i]. The spawn tests set enemies.spawnCount
 * directly before each call to Models(). The actor slots are then read back to see which ones were
 * positioned and skinned. A texture index of -1 marks an actor that has been given no skin.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "game/engine/SceneState.h"

namespace vex::testing {
namespace {

// One expected registry row: the file path as the loader stores it, the lookup name and the wrap
// mode.
struct TextureCase {
  const char* file;
  const char* name;
  tv::TextureWrap wrap;
};

constexpr auto R = tv::TextureWrap::Repeat;
constexpr auto C = tv::TextureWrap::ClampToEdge;  // option 1

// Exactly 16 rows, in load order; the case-insensitive lookup test below relies on these positions
// (row 0 is HallTexture, row 5 is Front, row 15 is finish1).
const TextureCase kTextures[] = {
    {"textures\\muur.jpg", "HallTexture", R},
    {"textures\\deur.jpg", "deur", R},
    {"textures\\2.jpg", "vloer", R},
    {"textures\\23.bmp", "doos", R},
    {"textures\\floor.jpg", "trap", R},
    {"textures\\umpanorama\\deel3.jpg", "Front", C},
    {"textures\\umpanorama\\deel1.jpg", "Back", C},
    {"textures\\umpanorama\\deel2.jpg", "Right", C},
    {"textures\\umpanorama\\deel4.jpg", "Left", C},
    {"textures\\umpanorama\\zandbodem.jpg", "Bottom", C},
    {"textures\\umpanorama\\top.jpg", "Top", R},
    {"models\\zombie\\doctorblood3.pcx", "basehippie", R},
    {"geweer\\chain\\skin.pcx", "machineskin", R},
    {"models\\slang\\vis13.png", "slangskin", R},
    {"models\\kip\\kipskin.png", "kipskin", R},
    {"textures\\Goal\\goal.jpg", "finish1", R},
};

TEST(Assets, texturesAreLoadedInTableOrderWithTheirOptions) {
  HeadlessGame game(emptyLevel(250));
  // The engine must exist before Textures() can fill the scene's registry.
  game.session.EngineCreate();
  game.session.Textures();
  const tv::TextureRegistry& textures = game.session.scene->state().textures;
  ASSERT_EQ(textures.count(), 16);
  for (int i = 0; i < 16; ++i) {
    const tv::TextureEntry* entry = textures.at(i);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->name, kTextures[i].name) << "row " << i + 1;
    EXPECT_EQ(entry->file, kTextures[i].file) << "row " << i + 1;
    EXPECT_EQ(entry->wrap, kTextures[i].wrap) << "row " << i + 1;
  }
}

TEST(Assets, texturesAreFoundWhateverTheLetterCase) {
  HeadlessGame game(emptyLevel(250));
  game.session.startspel();
  tv::TTVDelphiGlobals& globals = *game.session.globals;
  // Lookup ignores letter case: "HALLTEXTURE" resolves to row 0, "front" to row 5, and an unknown
  // name gives -1.
  EXPECT_EQ(globals.TextureIndex("halltexture"), globals.TextureIndex("HallTexture"));
  EXPECT_EQ(globals.TextureIndex("HALLTEXTURE"), 0);
  EXPECT_EQ(globals.TextureIndex("front"), 5);
  EXPECT_EQ(globals.TextureIndex("Finish1"), 15);
  EXPECT_EQ(globals.TextureIndex("nothing"), -1);
}

TEST(Assets, theFirstSpawnBringsZombieSnakeAndChicken) {
  LevelData level = emptyLevel(500);
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  // The start heights given here (7, 9, 3) are not kept: the zombie is placed at y 23 and the
  // snake and chicken at y 28, as the expectations below show.
  level.zombieStart = {-50, 7, 150};
  level.snakeStart = {50, 9, -150};
  level.chickenStart = {250, 3, 350};
  HeadlessGame game(level);
  GameSession& s = game.session;
  s.startspel();
  // A spawn count of 1 is the first spawn, which fills slot 0 of each enemy kind and also places
  // the chicken.
  s.enemies.spawnCount = 1;
  s.Models();
  float x, y, z;
  s.zombieActor[0]->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{-50, 23, 150}));
  EXPECT_EQ(s.zombieActor[0]->GetAnimation(), 1);
  EXPECT_EQ(s.zombieActor[0]->Texture(), s.scene->TextureIndexOf("basehippie"));
  s.snakeActor[0]->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{50, 28, -150}));
  EXPECT_EQ(s.snakeActor[0]->GetAnimation(), 3);
  EXPECT_EQ(s.snakeActor[0]->Texture(), s.scene->TextureIndexOf("slangskin"));
  s.chickenActor->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{250, 28, 350}));
  EXPECT_EQ(s.chickenActor->GetAnimation(), 4);
  EXPECT_EQ(s.chickenActor->Texture(), s.scene->TextureIndexOf("kipskin"));
  // Slots of later spawns stay where they were made.
  s.zombieActor[1]->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{0, 0, 0}));
}

TEST(Assets, laterSpawnsFillTheirOwnSlotAndLeaveTheChicken) {
  LevelData level = emptyLevel(500);
  level.hasZombie = level.hasChicken = true;
  level.zombieStart = {-50, 0, 150};
  level.chickenStart = {250, 0, 350};
  HeadlessGame game(level);
  GameSession& s = game.session;
  s.startspel();
  s.enemies.spawnCount = 1;
  s.Models();
  s.chickenActor->SetActorPosition(0, 0, 0);  // as if it had walked away
  // Spawn count 3 fills zombie slot 2 at the level's start point. The chicken is placed only on
  // the first spawn, so the position set above survives.
  s.enemies.spawnCount = 3;
  s.Models();
  float x, y, z;
  s.zombieActor[2]->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{-50, 23, 150}));
  s.chickenActor->GetActorPosition(x, y, z);
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{0, 0, 0}));
}

TEST(Assets, aChickenAloneStillComesOnTheFirstSpawn) {
  LevelData level = emptyLevel(250);
  level.hasChicken = true;
  level.chickenStart = {-50, 0, 50};
  HeadlessGame game(level);
  game.session.startspel();
  game.session.enemies.spawnCount = 1;
  game.session.Models();
  float x, y, z;
  game.session.chickenActor->GetActorPosition(x, y, z);
  // With only a chicken in the level, it is still placed, again at y 28 whatever the level's start
  // y.
  EXPECT_EQ((Vec3{x, y, z}), (Vec3{-50, 28, 50}));
}

TEST(Assets, aSpawnCountOutsideTheSlotsLoadsNothing) {
  LevelData level = emptyLevel(250);
  level.hasZombie = level.hasSnake = level.hasChicken = true;
  HeadlessGame game(level);
  game.session.startspel();
  // The valid counts are 1 to 3, one for each slot, so 0, 4 and -1 each load nothing.
  for (const int count : {0, 4, -1}) {
    game.session.enemies.spawnCount = count;
    game.session.Models();
  }
  // No actor was given a skin: nothing was loaded.
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(game.session.zombieActor[i]->Texture(), -1) << "slot " << i;
    EXPECT_EQ(game.session.snakeActor[i]->Texture(), -1) << "slot " << i;
  }
  EXPECT_EQ(game.session.chickenActor->Texture(), -1);
}

}  // namespace
}  // namespace vex::testing
