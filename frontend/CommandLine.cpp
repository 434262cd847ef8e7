/*
 * Parses the arguments after the program name against one table of option rows, each giving a
 * name, an operand count, help text and an apply function that fills CommandLine. parseCommandLine
 * walks the words: a word that starts with '-' and is longer than one character is looked up and
 * given its operands, and any other word becomes the level to play. checkDemoOptions then checks
 * how the options combine and may turn the action into Replay. The first error stops parsing and
 * reports its text and the word it concerns, and helpText prints the same table as the help.
 */
#include "frontend/CommandLine.h"

#include <array>

namespace vex {

namespace {

// The action can leave Play only once. For "--check a.lvl --help", the second call fails. Replay
// is set only after the loop, so it never reaches this check.
std::string setAction(CommandLine& line, Action action, std::span<const std::string> operands) {
  if (line.action != Action::Play) return "only one of --check, --resave, --help, --version may be given";
  line.action = action;
  line.files.assign(operands.begin(), operands.end());
  return {};
}

// The demo options take one file each; they go with a level to play.
std::string setOnce(std::optional<std::string>& field, std::string_view option,
                    std::span<const std::string> o) {
  // o holds exactly one word, since each option using this has operandCount 1 and the parser
  // checked that many follow.
  if (field) return std::string(option) + " may be given only once";
  field = o[0];
  return {};
}

// The demo options make sense only together with a level, and some only with a replay.
std::string checkDemoOptions(CommandLine& line) {
  // The order of the checks picks which message wins. For "--playdemo d.dem x.lvl --headless",
  // every check passes and the action becomes Replay.
  const bool demo = line.recordDemo || line.playDemo;
  if (!demo && (line.headless || line.statePath)) return "--headless and --state go with --playdemo";
  // "--edit LEVEL" is allowed because --edit takes no operands: LEVEL ends up in levelToPlay.
  if (line.edit && (demo || line.action != Action::Play))
    return "--edit cannot be given together with other options";
  if (!demo) return {};
  if (line.recordDemo && line.playDemo) return "--record and --playdemo cannot be given together";
  if (line.recordDemo && (line.headless || line.statePath))
    return "--headless and --state go with --playdemo";
  if (line.action != Action::Play)
    return "the demo options cannot be given together with " +
           std::string(line.action == Action::Check ? "--check" : "that option");
  if (!line.levelToPlay) return "a demo needs a level: --record DEMO FILE.lvl or --playdemo DEMO FILE.lvl";
  // This is why the final check in parseCommandLine accepts Replay as well as Play.
  if (line.headless) line.action = Action::Replay;
  return {};
}

constexpr std::array kOptions{
    OptionRow{"--check", "FILE.lvl", 1, "load a level without any window and print a one-line summary",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Check, o); }},
    OptionRow{"--resave", "IN.lvl OUT.lvl", 2,
              "load IN and write it to OUT with the game's writer; OUT is left alone on any failure",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Resave, o); }},
    OptionRow{"--edit", "[LEVEL.lvl]", 0, "start in the editor with LEVEL, or with a fresh level",
              [](CommandLine& l, std::span<const std::string>) {
                // --edit is a flag rather than an optional string, so setOnce does not fit and the
                // repeat check is written out here.
                if (l.edit) return std::string("--edit may be given only once");
                l.edit = true;
                return std::string();
              }},
    OptionRow{"--help", "", 0, "show this help",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Help, o); }},
    OptionRow{
        "--version", "", 0, "show the version",
        [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Version, o); }},
    OptionRow{
        "--record", "DEMO", 1, "play the level and write every frame's time and input to DEMO",
        [](CommandLine& l, std::span<const std::string> o) { return setOnce(l.recordDemo, "--record", o); }},
    OptionRow{
        "--playdemo", "DEMO", 1, "play the level with the frame times and input of DEMO",
        [](CommandLine& l, std::span<const std::string> o) { return setOnce(l.playDemo, "--playdemo", o); }},
    OptionRow{"--headless", "", 0, "with --playdemo: replay without any window, as fast as it runs",
              [](CommandLine& l, std::span<const std::string>) {
                // Giving --headless twice is not an error.
                l.headless = true;
                return std::string();
              }},
    OptionRow{
        "--state", "OUT.jsonl", 1, "with --playdemo: write one JSON line of state per frame to OUT",
        [](CommandLine& l, std::span<const std::string> o) { return setOnce(l.statePath, "--state", o); }},
};

// Only an exact match counts, so "--check=a.lvl" is an unknown option.
const OptionRow* findOption(std::string_view word) {
  for (const OptionRow& row : kOptions)
    if (row.name == word) return &row;
  return nullptr;
}

}  // namespace

std::span<const OptionRow> optionTable() {
  return kOptions;
}

// Replay counts as windowless too.
bool runsWithoutWindows(Action action) {
  return action != Action::Play;
}

ParsedCommandLine parseCommandLine(std::span<const std::string> arguments) {
  ParsedCommandLine parsed;
  // Returns a copy of parsed with the error filled in; each caller returns it at once.
  auto fail = [&](std::string error, const std::string& word) {
    parsed.error = std::move(error);
    parsed.offendingWord = word;
    return parsed;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    // A lone "-" is taken as a level path, not an option.
    if (word.size() > 1 && word[0] == '-') {
      const OptionRow* row = findOption(word);
      if (!row) return fail("unknown option " + word, word);
      // No underflow, since i < size. For ["--resave", "a.lvl"], 2 - 0 - 1 = 1 < 2 gives "--resave
      // needs IN.lvl OUT.lvl".
      if (arguments.size() - i - 1 < row->operandCount)
        return fail(word + " needs " + std::string(row->operands), word);
      const auto operands = arguments.subspan(i + 1, row->operandCount);
      if (std::string error = row->apply(parsed.line, operands); !error.empty()) return fail(error, word);
      // Operands are skipped, so an operand starting with '-' (as in "--record -x.dem") is never
      // read as an option.
      i += row->operandCount;
      continue;
    }
    if (parsed.line.levelToPlay) return fail("only one level can be played at a time", word);
    parsed.line.levelToPlay = word;
  }
  // Errors about combinations belong to no single word, so offendingWord stays empty.
  if (std::string error = checkDemoOptions(parsed.line); !error.empty()) return fail(error, "");
  // For "--check a.lvl b.lvl", --check takes a.lvl and b.lvl becomes the level to play, so the
  // error names b.lvl.
  if (parsed.line.levelToPlay && parsed.line.action != Action::Play && parsed.line.action != Action::Replay)
    return fail("a level to play cannot be given together with an option", *parsed.line.levelToPlay);
  return parsed;
}

std::string helpText(std::string_view program) {
  std::string text = "Usage: " + std::string(program) + " [LEVEL.lvl | OPTION]\n";
  text += "       " + std::string(program) +
          " --record DEMO LEVEL.lvl | --playdemo DEMO LEVEL.lvl [--headless] [--state OUT]\n";
  text += "       " + std::string(program) + " --edit [LEVEL.lvl]\n";
  text += "Without arguments the launcher starts; with a level file that level is played.\n\nOptions:\n";
  for (const OptionRow& row : kOptions) {
    std::string head = "  " + std::string(row.name);
    if (!row.operands.empty()) head += " " + std::string(row.operands);
    // Pads the name and operands to a 26-character column. "  --check FILE.lvl" (18 characters)
    // gets 8 spaces, while a longer head gets two spaces instead.
    if (head.size() < 26)
      head.resize(26, ' ');
    else
      head += "  ";
    text += head + std::string(row.help) + "\n";
  }
  text +=
      "\nKeys in the editor:\n"
      "  Ctrl+S                  save to the level's file (asks for a name the first time)\n"
      "  Ctrl+Shift+S            save under a new name\n"
      "  Ctrl+O                  open another level (\"Level openen\")\n"
      "  F5                      play the level as it is, from its start; the game's end returns here\n"
      "  Shift+F5                play from the cell under the pointer, facing east (\"Test hier\")\n"
      "  Ctrl+Z, Ctrl+Y          undo, redo (also Ctrl+Shift+Z)\n"
      "  right-click, Wissen     remove what stands on a cell\n"
      "  Escape                  cancel a request that waits for its click\n"
      "  Ctrl+wheel, Ctrl++/-    zoom the grid in and out (Ctrl+= too; the wheel about the pointer)\n"
      "  Ctrl+0, Ctrl+9          grid at 100 %, or the whole level area in view\n"
      "  Ctrl+Q                  quit (asks first when there are unsaved changes)\n"
      "Unsaved changes are copied to the recovery folder ($XDG_DATA_HOME/vexhold/recovery)\n"
      "within seconds and offered again when the level is next opened.\n";
  return text;
}

}  // namespace vex
