#include "game/GameSession.h"

namespace vex {

void GameSession::schieten() {}

}  // namespace vex
