/*
 * Builds and starts one game and handles its pause and hide. FormCreate resets the game values and
 * enemy state, and startspel creates the engine objects, runs EngineInit, hands the idle event to
 * the game and puts the player at the level's start. SetPaused freezes the engine clock and input
 * around a pause, and FormHide frees the pointer and hands the idle event to the end screen.
 */
#include "game/GameSession.h"

namespace vex {

GameSession::GameSession(LevelData& levelData, LauncherLink& launcherLink, CursorControl& cursorControl,
                         GameWindowLink& windowLink, DataFiles dataFiles)
    : level(levelData),
      launcher(launcherLink),
      cursor(cursorControl),
      window(windowLink),
      files(std::move(dataFiles)) {}

void GameSession::FormCreate() {
  values = GameValues{};
  enemies = EnemyState{};
  cursor.ShowCursor(false);
}

void GameSession::startspel() {
  EngineCreate();
  EngineInit();
  InstallIdle(IdleHandler::Game);
  cursor.ShowCursor(false);
  // The start height is always 40, whatever y the level's start position holds.
  player.playerPos = {level.startPos.x, 40.0f, level.startPos.z};
  player.lookAt = {-10.0f, 20.0f, 0.0f};
  player.pitch = 0;
  player.heading = 0;
  player.forwardSpeed = 0;
}

// Slots whose level entry says "unused" stay empty; every later use tests the
// same condition, so an empty slot is never touched.
void GameSession::EngineCreate() {
  engine = std::make_unique<tv::TTVEngine>(files);
  inputEngine = std::make_unique<tv::TTVInputEngine>(*engine);
  // The texture lookup answers from the scene, so the scene comes first.
  scene = std::make_unique<tv::TTVScene>(*engine);
  globals = std::make_unique<tv::TTVDelphiGlobals>(*scene);
  camera = std::make_unique<tv::TTVCamera>(*scene);
  atmosphere = std::make_unique<tv::TTVAtmosphere>(*scene);
  // Three slots per kind; a level without zombies or snakes leaves all three of that kind empty.
  for (std::size_t i = 0; i < 3; ++i) {
    if (level.hasZombie) zombieActor[i] = std::make_unique<tv::TTVActor2>(*scene);
    if (level.hasSnake) snakeActor[i] = std::make_unique<tv::TTVActor2>(*scene);
  }
  if (level.hasChicken) chickenActor = std::make_unique<tv::TTVActor2>(*scene);
  weaponActor = std::make_unique<tv::TTVActor2>(*scene);
  groundMesh = std::make_unique<tv::TTVMesh>(*scene);
  finishMesh = std::make_unique<tv::TTVMesh>(*scene);
  for (std::size_t k = 0; k < kCellCount; ++k) {
    // Walls are made for any grid value above 0, floors only above 19, so a floor cell always has
    // a wall mesh too.
    if (level.grid[k] > 0) wallMesh[k] = std::make_unique<tv::TTVMesh>(*scene);
    if (level.grid[k] > 19) floorMesh[k] = std::make_unique<tv::TTVMesh>(*scene);
    // Box slots are made unconditionally; door and stair slots only where the level gives a
    // positive code.
    if (k < kBoxSlots) boxMesh[k] = std::make_unique<tv::TTVMesh>(*scene);
    if (k < kDoorSlots && level.doorDir[k] > 0) doorMesh[k] = std::make_unique<tv::TTVMesh>(*scene);
    if (k < kStairSlots && level.stairCode[k] > 0) stairMesh[k] = std::make_unique<tv::TTVMesh>(*scene);
  }
}

void GameSession::SetPaused(bool pause) {
  // Resuming is not limited to the game handler, so a pause begun in play can still be lifted
  // after the handler changed.
  if (pause == paused_ || (pause && idleHandler_ != IdleHandler::Game) || !engine) return;
  paused_ = pause;
  if (pause) {
    engine->PauseClock();
  } else {
    engine->ResumeClock();
  }
  // Nothing held or tapped before or during the pause acts after it.
  inputEngine->ReleaseAll();
  cursor.ShowCursor(pause);
  launcher.PauseMusic(pause);
}

void GameSession::FormHide() {
  cursor.ShowCursor(true);
  InstallIdle(IdleHandler::EndScreen);
}

}  // namespace vex
