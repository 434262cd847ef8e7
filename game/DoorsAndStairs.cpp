#include "game/GameSession.h"

namespace vex {

void GameSession::doorsAndStairs() {}

}  // namespace vex
