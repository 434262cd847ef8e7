// The idle handlers: one frame of play, and the end screen.

#include "game/GameSession.h"

namespace vex {

void GameSession::GameIdle(bool& done) {
  done = false;
  modelupdate();
  engine->ClearFrame(false);
  globals->GlobalsTick(true);
  Input();
  atmosphere->RenderSky();
  for (std::size_t i = 0; i < 3; ++i) {
    if (level.hasZombie) zombieActor[i]->RenderActor();
    if (level.hasSnake) snakeActor[i]->RenderActor();
  }
  if (level.hasChicken) chickenActor->RenderActor();
  finishMesh->RenderMesh();
  weaponActor->RenderActor();
  for (std::size_t k = 0; k < kCellCount; ++k) {
    if (level.grid[k] > 0) wallMesh[k]->RenderMesh();
    if (level.grid[k] > 19) floorMesh[k]->RenderMesh();
    if (k < kBoxSlots) boxMesh[k]->RenderMesh();
    if (k < kStairSlots && level.stairCode[k] > 0) stairMesh[k]->RenderMesh();
    if (k < kDoorSlots && level.doorDir[k] > 0) doorMesh[k]->RenderMesh();
  }
  groundMesh->RenderMesh();
  engine->PresentFrame();
}

// Lays the end screen out once; later passes leave everything as it is.
void GameSession::EndScreenIdle(bool& /*done*/) {
  if (values.endShown) return;
  window.HideGameWindow();
  launcher.ShowEndScreen();
  values.endShown = true;
}

void GameSession::RunIdle(bool& done) {
  switch (idleHandler_) {
    case IdleHandler::Game:
      if (!paused_) GameIdle(done);
      break;
    case IdleHandler::EndScreen:
      EndScreenIdle(done);
      break;
    case IdleHandler::None:
      break;
  }
}

}  // namespace vex
