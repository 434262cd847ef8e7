#pragma once
// A frame's state as one JSON line: what `--playdemo --state` writes and the
// replay tests compare.

#include <cstddef>
#include <string>

#include "game/GameSession.h"

namespace vex {

// "playing", "won" or "lost", as the state lines and replay summaries write it.
const char* outcomeName(Outcome outcome);

// One JSON object (no line end) with the frame's state: player, game values,
// outcome, door drops and every enemy slot the level has.
std::string frameStateJson(const GameSession& session, std::size_t frame);

}  // namespace vex
