#include "game/GameSession.h"

namespace vex {

void GameSession::Input() {}

}  // namespace vex
