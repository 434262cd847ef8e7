#include "game/GameSession.h"

namespace vex {

void GameSession::modelupdate() {}

}  // namespace vex
