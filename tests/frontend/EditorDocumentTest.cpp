// The document rules of the editor, without widgets: unsaved by bytes, the
// grid window's title, the guard's decision table, the recovery copy's name,
// its steps and its folder.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "LevelFixtures.h"
#include "editor/CloseGuard.h"
#include "editor/EditorDocument.h"
#include "editor/RecoveryPolicy.h"
#include "editor/RecoveryStore.h"
#include "level/LevelText.h"

namespace vex {
namespace {

using testing::TempFolder;

// dirty compares the given text with the bytes last opened or saved, not with a count of edits, so
// going back to "AAA" clears it; saved replaces both the reference bytes and the file path.
TEST(EditorDocument, unsavedMeansOtherBytesThanTheFileSoAnUndoClearsIt) {
  EditorDocument document;
  document.opened("/levels/a.lvl", "AAA");
  EXPECT_FALSE(document.dirty("AAA"));
  EXPECT_TRUE(document.dirty("AAB"));
  EXPECT_FALSE(document.dirty("AAA"));  // changed back: nothing unsaved
  document.saved("/levels/b.lvl", "AAB");
  EXPECT_FALSE(document.dirty("AAB"));
  EXPECT_EQ(document.file(), std::optional<std::filesystem::path>("/levels/b.lvl"));
}

// startFresh leaves no file, so the title shows "naamloos"; for an opened file only its file name
// appears, without the folders, and the second argument adds the trailing asterisk.
TEST(EditorDocument, titleNamesTheFileAndMarksUnsavedChanges) {
  EditorDocument document;
  document.startFresh("fresh");
  EXPECT_EQ(gridWindowTitle(document, false), "Menu \u2014 naamloos");
  EXPECT_EQ(gridWindowTitle(document, true), "Menu \u2014 naamloos*");
  document.opened("/home/d/levels/2-de-kelder.lvl", "x");
  EXPECT_EQ(gridWindowTitle(document, false), "Menu \u2014 2-de-kelder.lvl");
  EXPECT_EQ(gridWindowTitle(document, true), "Menu \u2014 2-de-kelder.lvl*");
}

// The guard: what each answer does when there are unsaved changes, and that
// nothing is asked when there are none.
struct GuardCase {
  const char* name;
  bool dirty;
  SaveAnswer answer;
  bool saveSucceeds;
  // Each expectation says whether that callback runs exactly once or not at all.
  bool expectAsked, expectSaved, expectThrownAway, expectLeave;
};

class GuardRule : public ::testing::TestWithParam<GuardCase> {};

TEST_P(GuardRule, doesWhatTheAnswerSays) {
  const GuardCase& c = GetParam();
  int asked = 0, saved = 0, thrownAway = 0;
  // mayLeaveLevel takes the dirty flag and three callbacks in order: ask the question, save
  // (returning whether it succeeded), throw the changes away; the counters record which of them
  // ran.
  const bool leave = mayLeaveLevel(c.dirty, {[&] {
                                               ++asked;
                                               return c.answer;
                                             },
                                             [&] {
                                               ++saved;
                                               return c.saveSucceeds;
                                             },
                                             [&] { ++thrownAway; }});
  EXPECT_EQ(asked, c.expectAsked ? 1 : 0);
  EXPECT_EQ(saved, c.expectSaved ? 1 : 0);
  EXPECT_EQ(thrownAway, c.expectThrownAway ? 1 : 0);
  EXPECT_EQ(leave, c.expectLeave);
}

// With nothing unsaved nothing is asked and the level may be left even though the scripted answer
// is Cancel; a Save whose save fails keeps the user on the level; DontSave throws away and leaves;
// Cancel stays without saving or throwing away.
INSTANTIATE_TEST_SUITE_P(
    Table, GuardRule,
    ::testing::Values(GuardCase{"nothingUnsaved", false, SaveAnswer::Cancel, true, false, false, false, true},
                      GuardCase{"opslaan", true, SaveAnswer::Save, true, true, true, false, true},
                      GuardCase{"opslaanCancelled", true, SaveAnswer::Save, false, true, true, false, false},
                      GuardCase{"nietOpslaan", true, SaveAnswer::DontSave, true, true, false, true, true},
                      GuardCase{"annuleren", true, SaveAnswer::Cancel, true, true, false, false, false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(GuardRule, questionIsDutchWithThreeButtonsAndClosingCancels) {
  const Question q = saveChangesQuestion("a.lvl");
  // Only the start of the text is fixed, since the rest may name the file.
  EXPECT_EQ(q.text.substr(0, 20), "Wijzigingen opslaan?");
  EXPECT_EQ(q.buttons, (std::vector<std::string>{"Opslaan", "Niet opslaan", "Annuleren"}));
  EXPECT_EQ(saveAnswerOf(0), SaveAnswer::Save);
  EXPECT_EQ(saveAnswerOf(1), SaveAnswer::DontSave);
  // Closing the box gives its closed index, which maps to Cancel, so closing acts as "Annuleren".
  EXPECT_EQ(saveAnswerOf(q.closed), SaveAnswer::Cancel);
}

// A copy is named after the file's stem, a dash, 16 characters and ".lvl", so "level-" makes 6 +
// 16 + 4 = 26 characters; equal stems in other folders get other names, and a path with a "./"
// step names the same copy.
TEST(RecoveryPolicy, oneCopyPerFileNamedAfterItAndItsFolder) {
  EXPECT_EQ(recoveryFileName(std::nullopt), "naamloos.lvl");
  const std::string a = recoveryFileName(std::filesystem::path("/home/d/one/level.lvl"));
  const std::string b = recoveryFileName(std::filesystem::path("/home/d/two/level.lvl"));
  EXPECT_EQ(a.substr(0, 6), "level-");
  EXPECT_EQ(a.size(), std::string("level-").size() + 16 + 4);
  EXPECT_NE(a, b);
  EXPECT_EQ(a, recoveryFileName(std::filesystem::path("/home/d/one/./level.lvl")));
  // The same in every run: FNV-1a of the empty text is its offset basis.
  EXPECT_EQ(stableHash(""), 14695981039346656037ull);
  // Pinning the hash of "a" keeps copy names the same between runs and builds.
  EXPECT_EQ(stableHash("a"), 0xaf63dc4c8601ec8cull);
}

struct StepCase {
  bool dirty;
  const char* current;
  // What the last recovery copy held; nullopt when no copy was written.
  std::optional<std::string> written;
  RecoveryStep expected;
};

class RecoverySteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RecoverySteps, writeWhileUnsavedRemoveOnceSaved) {
  const StepCase& c = GetParam();
  EXPECT_EQ(recoveryStep(c.dirty, c.current, c.written), c.expected);
}

// Unsaved with no copy or a copy of other text writes, unsaved with an identical copy does
// nothing, saved with a copy removes it, saved without one does nothing.
INSTANTIATE_TEST_SUITE_P(Table, RecoverySteps,
                         ::testing::Values(StepCase{true, "new", std::nullopt, RecoveryStep::Write},
                                           StepCase{true, "newer", std::string("new"), RecoveryStep::Write},
                                           StepCase{true, "new", std::string("new"), RecoveryStep::Nothing},
                                           StepCase{false, "saved", std::string("new"), RecoveryStep::Remove},
                                           StepCase{false, "saved", std::nullopt, RecoveryStep::Nothing}));

TEST(RecoveryPolicy, theChecksComeWellWithinTheDelay) {
  // At least two checks fit within one delay.
  EXPECT_LE(kRecoveryCheckMs * 2, kRecoveryDelayMs);
  const Question q = recoveryQuestion("a.lvl");
  EXPECT_EQ(q.title, "Vexhold \u2014 herstel");
  EXPECT_EQ(q.buttons, (std::vector<std::string>{"Herstellen", "Weggooien"}));
  EXPECT_EQ(q.closed, kRestoreButton);  // closing the box loses nothing
}

TEST(RecoveryStore, writesReadsAndRemovesACopy) {
  TempFolder folder;
  // The store's folder does not exist yet; write must create it two levels deep and returns
  // nullopt on success or an error text.
  RecoveryStore store(folder / "deep" / "recovery");
  const LevelData level = testing::sampleLevel();
  ASSERT_EQ(store.write("a.lvl", level), std::nullopt);
  EXPECT_EQ(testing::readFile(store.pathOf("a.lvl")), writeLevelText(level));
  LevelData start;
  resetToStartValues(start);
  // read fills a level starting from the given start values and returns an empty optional when
  // there is no copy.
  const auto found = store.read("a.lvl", start);
  ASSERT_TRUE(found && found->level);
  EXPECT_EQ(*found->level, level);
  store.remove("a.lvl");
  EXPECT_FALSE(store.exists("a.lvl"));
  // After removal there is no result at all, unlike an unreadable copy, which still gives one.
  EXPECT_FALSE(store.read("a.lvl", start));
}

TEST(RecoveryStore, anUnreadableCopyIsReportedAndKeptAsideNeverDeleted) {
  TempFolder folder;
  RecoveryStore store(folder.path());
  testing::writeFile(folder / "a.lvl", testing::brokenLevelText());
  // An older kept-aside copy already holds the plain ".onleesbaar" name, so the new one must take
  // the next free suffix.
  testing::writeFile(folder / "a.lvl.onleesbaar", "an older one");
  LevelData start;
  const auto found = store.read("a.lvl", start);
  ASSERT_TRUE(found);
  EXPECT_FALSE(found->level);
  EXPECT_EQ(found->error, "Invalid numeric input");
  // The unreadable copy is moved to "-2", the older one stays untouched, and the original name is
  // freed.
  EXPECT_EQ(found->keptAside, folder / "a.lvl.onleesbaar-2");
  EXPECT_EQ(testing::readFile(folder / "a.lvl.onleesbaar-2"), testing::brokenLevelText());
  EXPECT_EQ(testing::readFile(folder / "a.lvl.onleesbaar"), "an older one");
  EXPECT_FALSE(store.exists("a.lvl"));
}

TEST(RecoveryStore, aFolderThatCannotBeMadeIsAnError) {
  TempFolder folder;
  testing::writeFile(folder / "file", "not a folder");
  // The path runs through a plain file, so the folder cannot be made and write reports an error
  // naming "recovery".
  RecoveryStore store(folder / "file" / "recovery");
  const auto error = store.write("a.lvl", testing::sampleLevel());
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("recovery"), std::string::npos);
}

}  // namespace
}  // namespace vex
