#pragma once
// The program's command line. With no arguments the program starts at the
// launcher's story screen; a level file as the only argument is played as
// "Level laden" would play it. Options are rows of one table, so a new option
// is one row and one field of CommandLine.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vex {

enum class Action {
  Play,     // the launcher, optionally with a level to play at once
  Check,    // --check FILE: load, print a summary, no window
  Resave,   // --resave IN OUT: load IN, write OUT with our writer
  Help,     // --help
  Version,  // --version
  Replay,   // --playdemo DEMO FILE.lvl --headless: replay without any window
};

struct CommandLine {
  Action action = Action::Play;
  std::vector<std::string> files;          // the action's files
  std::optional<std::string> levelToPlay;  // Play: the level named on the line
  std::optional<std::string> recordDemo;   // --record DEMO: write the game's input there
  std::optional<std::string> playDemo;     // --playdemo DEMO: take the game's input from there
  std::optional<std::string> statePath;    // --state OUT.jsonl: a line of state per replayed frame
  bool headless = false;                   // --headless: replay with no window and no GL
  bool edit = false;                       // --edit: the level named is opened in the editor
};

struct OptionRow {
  std::string_view name;      // "--check"
  std::string_view operands;  // "FILE.lvl", one word per operand, for the help text
  std::size_t operandCount;
  std::string_view help;
  // Fills the command line from the operands; returns an error text or empty.
  std::string (*apply)(CommandLine& line, std::span<const std::string> operands);
};

std::span<const OptionRow> optionTable();

struct ParsedCommandLine {
  CommandLine line;
  std::string error;          // empty when the line was understood
  std::string offendingWord;  // the argument the error is about
};

// The arguments after the program name.
ParsedCommandLine parseCommandLine(std::span<const std::string> arguments);

// True for actions that never open a window.
bool runsWithoutWindows(Action action);

std::string helpText(std::string_view program);

}  // namespace vex
