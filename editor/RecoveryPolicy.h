#pragma once
// The recovery copy: while a level has unsaved changes, a copy of it is
// kept in the recovery folder, so a crash or a kill loses at most the last
// few seconds of work. One copy per level file, named after the file and a
// hash of its full path (two "level.lvl" in different folders do not share a
// copy); a fresh level's copy is "naamloos.lvl". The copy is an ordinary
// level file.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Dialogs.h"

namespace vex {

// The longest time a change may wait before its copy is written.
inline constexpr int kRecoveryDelayMs = 5000;
// How often the editor looks for changes; well inside the delay above.
inline constexpr int kRecoveryCheckMs = 1000;

// 64-bit FNV-1a: a stable hash, the same in every run and on every machine.
std::uint64_t stableHash(std::string_view text);

// The copy's file name for a level read from or saved to `levelFile`
// (made absolute by the caller), or for a fresh level.
std::string recoveryFileName(const std::optional<std::filesystem::path>& levelFile);

enum class RecoveryStep { Nothing, Write, Remove };

// What to do with the copy now: write it while the level is unsaved and
// differs from the copy last written; remove it once nothing is unsaved
// (saved, or undone back to the file).
RecoveryStep recoveryStep(bool dirty, std::string_view currentBytes,
                          const std::optional<std::string>& lastWrittenBytes);

// "Herstellen" / "Weggooien" in a box titled "Vexhold — herstel". Closing
// the box keeps the work: it counts as "Herstellen".
Question recoveryQuestion(const std::string& name);
inline constexpr std::size_t kRestoreButton = 0;

// The name an unreadable copy is kept aside under: "NAME.onleesbaar", with
// "-2", "-3", ... when that is taken.
std::string asideName(const std::string& copyName, int attempt);

}  // namespace vex
