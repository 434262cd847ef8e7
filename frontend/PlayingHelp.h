#pragma once
// The part of `--help` about playing: the keys of the game and the options
// of "Instellingen" with where they are kept.

#include <string>

namespace vex {

std::string playingHelpText();

}  // namespace vex
