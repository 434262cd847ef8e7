// Textures, sky box and enemy models, read through the engine by name.

#include "game/GameSession.h"

namespace vex {

namespace {

struct TextureRow {
  const char* file;
  const char* name;
  int option;  // 1 clamps at the edges (sky faces), -1 repeats
};

// Loaded in this order. The sky's side faces clamp at their edges so the box
// shows no seams; everything else repeats.
constexpr TextureRow kTextureRows[] = {
    {"textures\\muur.jpg", "HallTexture", -1},
    {"textures\\deur.jpg", "deur", -1},
    {"textures\\2.jpg", "vloer", -1},
    {"textures\\23.bmp", "doos", -1},
    {"textures\\floor.jpg", "trap", -1},
    {"textures\\umpanorama\\deel3.jpg", "Front", 1},
    {"textures\\umpanorama\\deel1.jpg", "Back", 1},
    {"textures\\umpanorama\\deel2.jpg", "Right", 1},
    {"textures\\umpanorama\\deel4.jpg", "Left", 1},
    {"textures\\umpanorama\\zandbodem.jpg", "Bottom", 1},
    {"textures\\umpanorama\\top.jpg", "Top", -1},
    {"models\\zombie\\doctorblood3.pcx", "basehippie", -1},
    {"geweer\\chain\\skin.pcx", "machineskin", -1},
    {"models\\slang\\vis13.png", "slangskin", -1},
    {"models\\kip\\kipskin.png", "kipskin", -1},
    {"textures\\Goal\\goal.jpg", "finish1", -1},
};

}  // namespace

void GameSession::Textures() {
  for (const TextureRow& row : kTextureRows) scene->LoadTexture(row.file, row.option, -1, row.name);
}

void GameSession::Atmosphere() {
  const int left = globals->TextureIndex("left");
  const int right = globals->TextureIndex("right");
  const int top = globals->TextureIndex("top");
  const int bottom = globals->TextureIndex("bottom");
  const int back = globals->TextureIndex("back");
  const int front = globals->TextureIndex("front");
  atmosphere->SetSkyBoxTextures(front, back, left, right, top, bottom);
  atmosphere->EnableSkyBox(true, true);
}

// Loads the enemies of spawn k = spawnCount (1..3): one zombie and one snake
// where the level has them, and on the first spawn the chicken.
void GameSession::Models() {
  const std::int32_t k = enemies.spawnCount;
  if (k < 1 || k > 3) return;  // no slot to fill
  const auto slot = static_cast<std::size_t>(k - 1);
  if (level.hasChicken && k == 1) {
    tv::TTVActor2& chicken = *chickenActor;
    chicken.LoadModel("models/kip/tris.md2", "kip", true, true);
    chicken.SetActorTexture(globals->TextureIndex("kipskin"), 1);
    chicken.SetAnimation(4);
    chicken.StartAnimation(15.0f);
    chicken.SetActorScale(1.0f, 1.0f, 1.0f);
    chicken.SetActorFlag(true);
    chicken.SetActorPosition(level.chickenStart.x, 28.0f, level.chickenStart.z);
  }
  if (level.hasSnake) {
    tv::TTVActor2& snake = *snakeActor[slot];
    snake.LoadModel("models/slang/tris.md2", "slang", true, true);
    snake.SetActorTexture(globals->TextureIndex("slangskin"), 1);
    snake.SetAnimation(3);
    snake.StartAnimation(15.0f);
    snake.SetActorScale(1.0f, 1.0f, 1.0f);
    snake.SetActorFlag(true);
    snake.SetActorPosition(level.snakeStart.x, 28.0f, level.snakeStart.z);
  }
  if (level.hasZombie) {
    tv::TTVActor2& zombie = *zombieActor[slot];
    zombie.LoadModel("models/zombie/zombie.md2", "model", true, true);
    zombie.SetActorTexture(globals->TextureIndex("basehippie"), 1);
    zombie.SetAnimation(1);
    zombie.StartAnimation(5.0f);
    zombie.SetActorScale(1.0f, 1.0f, 1.0f);
    zombie.SetActorFlag(true);
    zombie.SetActorPosition(level.zombieStart.x, 23.0f, level.zombieStart.z);
  }
}

}  // namespace vex
