// The demo options of the command line: --record, --playdemo, --headless, --state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/CommandLine.h"

namespace vex {
namespace {

// Takes the words by value so the tests can pass brace lists of string literals.
ParsedCommandLine parse(std::vector<std::string> words) {
  return parseCommandLine(words);
}

// --record with a level gives Action::Play with the demo path; the level may stand before or after
// the options, as the second line shows.
TEST(DemoOptions, recordAndPlayGoWithALevel) {
  const auto record = parse({"--record", "a.demo", "a.lvl"});
  ASSERT_TRUE(record.error.empty()) << record.error;
  EXPECT_EQ(record.line.action, Action::Play);
  EXPECT_EQ(record.line.recordDemo, "a.demo");
  EXPECT_EQ(record.line.levelToPlay, "a.lvl");

  const auto play = parse({"a.lvl", "--playdemo", "a.demo", "--state", "s.jsonl"});
  ASSERT_TRUE(play.error.empty()) << play.error;
  EXPECT_EQ(play.line.action, Action::Play);
  EXPECT_EQ(play.line.playDemo, "a.demo");
  EXPECT_EQ(play.line.statePath, "s.jsonl");
  EXPECT_FALSE(runsWithoutWindows(play.line.action));
}

// Adding --headless to a demo replay with a level turns the action into Replay, which runs without
// windows.
TEST(DemoOptions, headlessReplayRunsWithoutWindows) {
  const auto replay = parse({"--playdemo", "a.demo", "a.lvl", "--headless", "--state", "out.jsonl"});
  ASSERT_TRUE(replay.error.empty()) << replay.error;
  EXPECT_EQ(replay.line.action, Action::Replay);
  EXPECT_TRUE(runsWithoutWindows(replay.line.action));
  EXPECT_TRUE(replay.line.headless);
}

// Rejected lines: a demo option with no level, --headless or --state without --playdemo, --record
// beside --playdemo or --headless, a repeated --record, --check with --playdemo, and --playdemo
// missing its file.
TEST(DemoOptions, mistakes) {
  const std::vector<std::vector<std::string>> bad = {
      {"--record", "a.demo"},
      {"--playdemo", "a.demo", "--headless"},
      {"--headless", "a.lvl"},
      {"--state", "s", "a.lvl"},
      {"--record", "a.demo", "--playdemo", "b.demo", "a.lvl"},
      {"--record", "a.demo", "--headless", "a.lvl"},
      {"--record", "a.demo", "--record", "b.demo", "a.lvl"},
      {"--check", "a.lvl", "--playdemo", "a.demo"},
      {"--playdemo"},
  };
  for (const auto& words : bad) {
    std::string line;
    // Joins the words so a failure names the line that parsed.
    for (const auto& w : words) line += w + " ";
    EXPECT_FALSE(parse(words).error.empty()) << line;
  }
}

// The help text must name each option with its argument placeholder.
TEST(DemoOptions, helpNamesThem) {
  const std::string help = helpText("vexhold");
  for (const char* option : {"--record DEMO", "--playdemo DEMO", "--headless", "--state OUT.jsonl"})
    EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace vex
