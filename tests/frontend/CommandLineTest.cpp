/*
 * Tests the command-line parser in three ways: single cases, two parameterised tables (accepted
 * actions with their operands, and refused lines with the word blamed for them), and the help
 * text. Every check goes through `parse`, which hands the words to `parseCommandLine` and returns
 * its result as is. A line counts as accepted when `error` is empty, and then `line` holds the
 * action, the level to play, the operand files and the edit flag.
 */
#include <gtest/gtest.h>

#include "frontend/CommandLine.h"

namespace vex {
namespace {

// Takes the words by value, so a braced list like {"maze.lvl"} can be passed straight in.
ParsedCommandLine parse(std::vector<std::string> words) {
  return parseCommandLine(words);
}

// With no words the action is still Play, and an empty `levelToPlay` means the launcher opens
// instead of a level.
TEST(CommandLine, nothingStartsTheLauncher) {
  const auto parsed = parse({});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.action, Action::Play);
  EXPECT_FALSE(parsed.line.levelToPlay);
}

TEST(CommandLine, aLevelFileIsPlayed) {
  const auto parsed = parse({"maze.lvl"});
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.action, Action::Play);
  EXPECT_EQ(parsed.line.levelToPlay, std::optional<std::string>("maze.lvl"));
}

// One accepted line: its words, the action it must give and the operands that must end up in
// `files`, in order.
struct Case {
  std::vector<std::string> words;
  Action action;
  std::vector<std::string> files;
};

class Actions : public ::testing::TestWithParam<Case> {};

// Every action in this table runs without windows, unlike plain play or `--edit`.
TEST_P(Actions, takeTheirOperands) {
  const auto parsed = parse(GetParam().words);
  EXPECT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.line.action, GetParam().action);
  EXPECT_EQ(parsed.line.files, GetParam().files);
  EXPECT_TRUE(runsWithoutWindows(parsed.line.action));
}

// In the last case "--odd name.lvl" is taken as a file, because it stands where `--check` expects
// its operand.
INSTANTIATE_TEST_SUITE_P(
    Table, Actions,
    ::testing::Values(Case{{"--check", "a.lvl"}, Action::Check, {"a.lvl"}},
                      Case{{"--resave", "in.lvl", "out.lvl"}, Action::Resave, {"in.lvl", "out.lvl"}},
                      Case{{"--help"}, Action::Help, {}}, Case{{"--version"}, Action::Version, {}},
                      // An operand may itself look like an option.
                      Case{{"--check", "--odd name.lvl"}, Action::Check, {"--odd name.lvl"}}));

// One refused line and the word its error must blame.
struct Bad {
  std::vector<std::string> words;
  std::string offending;
};

class Mistakes : public ::testing::TestWithParam<Bad> {};

TEST_P(Mistakes, areRefusedNamingTheWord) {
  const auto parsed = parse(GetParam().words);
  EXPECT_NE(parsed.error, "");
  EXPECT_EQ(parsed.offendingWord, GetParam().offending);
}

// The blamed word is the option itself when its operands are missing (`--check` alone, `--resave`
// with one file) and the first extra word when there are too many ("b.lvl"). "-platform" is
// refused like any unknown option.
INSTANTIATE_TEST_SUITE_P(Table, Mistakes,
                         ::testing::Values(Bad{{"--bogus"}, "--bogus"}, Bad{{"--check"}, "--check"},
                                           Bad{{"--resave", "in.lvl"}, "--resave"},
                                           Bad{{"--check", "a.lvl", "--help"}, "--help"},
                                           Bad{{"a.lvl", "b.lvl"}, "b.lvl"},
                                           Bad{{"--check", "a.lvl", "b.lvl"}, "b.lvl"},
                                           Bad{{"-platform", "offscreen"}, "-platform"}));

// `--edit` may stand before or after the level, so `levelToPlay` is set only in the two-word
// lines.
TEST(CommandLine, editOpensTheEditorWithOrWithoutALevel) {
  for (const auto& words :
       std::vector<std::vector<std::string>>{{"--edit"}, {"--edit", "a.lvl"}, {"a.lvl", "--edit"}}) {
    const auto parsed = parse(words);
    EXPECT_EQ(parsed.error, "") << words.size();
    EXPECT_TRUE(parsed.line.edit);
    EXPECT_EQ(parsed.line.action, Action::Play);
    EXPECT_FALSE(runsWithoutWindows(parsed.line.action));
    EXPECT_EQ(parsed.line.levelToPlay.has_value(), words.size() == 2);
  }
}

// Each line is refused: a second `--edit`, another action, `--record`, or a second level.
TEST(CommandLine, editGoesWithNoOtherOption) {
  for (const auto& words : std::vector<std::vector<std::string>>{{"--edit", "--edit"},
                                                                 {"--edit", "--check", "a.lvl"},
                                                                 {"--edit", "--record", "d.demo", "a.lvl"},
                                                                 {"--edit", "a.lvl", "b.lvl"}})
    EXPECT_NE(parse(words).error, "") << words[1];
}

TEST(CommandLine, helpNamesTheEditorsKeys) {
  const std::string help = helpText("vexhold");
  for (const char* key : {"--edit [LEVEL.lvl]", "Ctrl+S", "Ctrl+Shift+S", "F5", "Shift+F5", "Ctrl+Q",
                          "recovery", "Ctrl+wheel", "Ctrl+0", "Ctrl+9"})
    EXPECT_NE(help.find(key), std::string::npos) << key;
}

// Goes through `optionTable()`, so an option added to the table but not to the help text fails
// here.
TEST(CommandLine, helpListsEveryOptionOfTheTable) {
  const std::string help = helpText("vexhold");
  for (const OptionRow& row : optionTable())
    EXPECT_NE(help.find(std::string(row.name)), std::string::npos) << row.name;
  EXPECT_NE(help.find("--resave IN.lvl OUT.lvl"), std::string::npos);
}

}  // namespace
}  // namespace vex
