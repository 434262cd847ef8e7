#include "frontend/CommandLine.h"

#include <array>

namespace vex {

namespace {

std::string setAction(CommandLine& line, Action action, std::span<const std::string> operands) {
  if (line.action != Action::Play) return "only one of --check, --resave, --help, --version may be given";
  line.action = action;
  line.files.assign(operands.begin(), operands.end());
  return {};
}

constexpr std::array kOptions{
    OptionRow{"--check", "FILE.lvl", 1, "load a level without any window and print a one-line summary",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Check, o); }},
    OptionRow{"--resave", "IN.lvl OUT.lvl", 2,
              "load IN and write it to OUT with the game's writer; OUT is left alone on any failure",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Resave, o); }},
    OptionRow{"--help", "", 0, "show this help",
              [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Help, o); }},
    OptionRow{
        "--version", "", 0, "show the version",
        [](CommandLine& l, std::span<const std::string> o) { return setAction(l, Action::Version, o); }},
};

const OptionRow* findOption(std::string_view word) {
  for (const OptionRow& row : kOptions)
    if (row.name == word) return &row;
  return nullptr;
}

}  // namespace

std::span<const OptionRow> optionTable() {
  return kOptions;
}

bool runsWithoutWindows(Action action) {
  return action != Action::Play;
}

ParsedCommandLine parseCommandLine(std::span<const std::string> arguments) {
  ParsedCommandLine parsed;
  auto fail = [&](std::string error, const std::string& word) {
    parsed.error = std::move(error);
    parsed.offendingWord = word;
    return parsed;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    if (word.size() > 1 && word[0] == '-') {
      const OptionRow* row = findOption(word);
      if (!row) return fail("unknown option " + word, word);
      if (arguments.size() - i - 1 < row->operandCount)
        return fail(word + " needs " + std::string(row->operands), word);
      const auto operands = arguments.subspan(i + 1, row->operandCount);
      if (std::string error = row->apply(parsed.line, operands); !error.empty()) return fail(error, word);
      i += row->operandCount;
      continue;
    }
    if (parsed.line.levelToPlay) return fail("only one level can be played at a time", word);
    parsed.line.levelToPlay = word;
  }
  if (parsed.line.levelToPlay && parsed.line.action != Action::Play)
    return fail("a level to play cannot be given together with an option", *parsed.line.levelToPlay);
  return parsed;
}

std::string helpText(std::string_view program) {
  std::string text = "Usage: " + std::string(program) + " [LEVEL.lvl | OPTION]\n";
  text += "Without arguments the launcher starts; with a level file that level is played.\n\nOptions:\n";
  for (const OptionRow& row : kOptions) {
    std::string head = "  " + std::string(row.name);
    if (!row.operands.empty()) head += " " + std::string(row.operands);
    if (head.size() < 26)
      head.resize(26, ' ');
    else
      head += "  ";
    text += head + std::string(row.help) + "\n";
  }
  return text;
}

}  // namespace vex
