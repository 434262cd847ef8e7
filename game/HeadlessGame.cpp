// A whole game with no window and no GL.
#include "game/HeadlessGame.h"

#include <utility>

namespace vex {

void HeadlessWindow::HideGameWindow() {
  hidden = true;
  if (session != nullptr) session->FormHide();
}

// Closing the game window closes the launcher, which ends the program.
void HeadlessWindow::CloseGameWindow() {
  closed = true;
  if (launcher != nullptr) launcher->CloseLauncher();
}

HeadlessGame::HeadlessGame(const LevelData& levelData, DataFiles files)
    : level(levelData), session(level, launcher, cursor, window, std::move(files)) {
  window.session = &session;
  window.launcher = &launcher;
  session.frameDriver = &feeder;
  session.FormCreate();
  session.startspel();
}

bool HeadlessGame::over() const {
  return window.closed || session.idleHandler() != IdleHandler::Game;
}

bool HeadlessGame::frame(const DemoFrame& input, std::ostream* stateOut) {
  if (over()) return false;
  feeder.setStateOut(stateOut);
  feeder.append(input);
  runPass();
  return true;
}

// One game frame, and the end-screen pass right after a frame that ended the game.
void HeadlessGame::runPass() {
  bool done = true;
  session.RunIdle(done);
  if (!window.closed && session.idleHandler() == IdleHandler::EndScreen) session.RunIdle(done);
}

ReplayResult HeadlessGame::play(const Demo& demo, std::ostream* stateOut) {
  // All lines first, so every frame can end with the next line's time.
  feeder.setStateOut(stateOut);
  for (const DemoFrame& input : demo.frames) feeder.append(input);
  while (!over() && !feeder.finished()) runPass();
  ReplayResult result;
  result.frames = framesPlayed();
  result.outcome = session.outcome();
  result.windowClosed = window.closed;
  result.error = demo.error;
  return result;
}

}  // namespace vex
