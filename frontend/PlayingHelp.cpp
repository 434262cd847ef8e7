/*
 * Builds the playing part of the --help text: a fixed list of the game's keys, followed by the
 * options with their ranges and defaults. The sensitivity range and the window scale steps come
 * from the PlayerOptions constants. The last line names the path that playerOptionsFile returns.
 * The defaults in brackets and the volume range are written out as plain text.
 */
#include "frontend/PlayingHelp.h"

#include "frontend/OptionsStore.h"
#include "game/PlayerOptions.h"

namespace vex {

std::string playingHelpText() {
  std::string text =
      "\nIn the game:\n"
      "  Up / Down                 walk forwards / backwards\n"
      "  Left / Right, mouse       turn; the mouse also looks up and down\n"
      "  left mouse button         fire (held: every frame; a quick click fires once)\n"
      "  mouse wheel               next / previous weapon\n"
      "  P                         pause and resume (the game also pauses while another program\n"
      "                            has the focus)\n"
      "  Ctrl+,                    options (\"Instellingen\"); the game waits meanwhile\n"
      "  Escape                    quit\n"
      "\nOptions (\"Instellingen\" on the story screen, Ctrl+, in the game), defaults in brackets:\n";
  text += "  mouse sensitivity         " + std::to_string(kLeastSensitivity) + " to " +
          std::to_string(kMostSensitivity) + " % of the mouse's motion [100 %]\n";
  text += "  invert mouse Y            mouse forward looks down [off]\n";
  text += "  music volume, mute        0 to 100 % [100 %, not muted]\n";
  text += "  window scale             ";
  // Each step is written with one space in front of it, after the label's own trailing space.
  for (int step : kWindowScales) text += " " + std::to_string(step);
  text += " % of 1029 x 587 [100 %]\n";
  text += "  full screen               [off]\n";
  text +=
      "In full screen, or with the launcher moved away from the game window, the health\n"
      "bar, ammunition bar and score are drawn over the game. The options are kept in\n" +
      playerOptionsFile().toStdString() + ".\n";
  return text;
}

}  // namespace vex
