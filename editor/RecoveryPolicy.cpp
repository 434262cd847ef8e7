/*
 * Makes the recovery copy's decisions without touching the disk: the copy's file name, whether to
 * write or remove it now, the restore question, and the names for keeping an unreadable copy
 * aside.
 */
#include "editor/RecoveryPolicy.h"

#include <cstdio>

namespace vex {

std::uint64_t stableHash(std::string_view text) {
  // FNV-1a folds in each byte with xor and then multiplies; the unsigned product wraps modulo
  // 2^64.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : text) {
    // The cast to unsigned char makes bytes above 127 hash the same whether char is signed or not.
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string recoveryFileName(const std::optional<std::filesystem::path>& levelFile) {
  if (!levelFile) return "naamloos.lvl";
  // Sixteen hex digits plus the terminator; %016llx pads with zeros, so the name always carries
  // exactly 16 digits.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx",
                static_cast<unsigned long long>(stableHash(levelFile->lexically_normal().string())));
  return levelFile->stem().string() + "-" + hex + ".lvl";
}

RecoveryStep recoveryStep(bool dirty, std::string_view currentBytes,
                          const std::optional<std::string>& lastWrittenBytes) {
  // An unsaved level whose bytes equal the last written copy needs no new write.
  if (dirty)
    return lastWrittenBytes && *lastWrittenBytes == currentBytes ? RecoveryStep::Nothing
                                                                 : RecoveryStep::Write;
  // Once nothing is unsaved, the copy is removed only if one was written.
  return lastWrittenBytes ? RecoveryStep::Remove : RecoveryStep::Nothing;
}

Question recoveryQuestion(const std::string& name) {
  return {"Vexhold \u2014 herstel",
          "Van " + name +
              " is een herstelkopie gevonden met wijzigingen die niet zijn opgeslagen.\n"
              "Herstellen zet die wijzigingen terug in de editor; weggooien verwijdert de kopie.",
          {"Herstellen", "Weggooien"},
          kRestoreButton};
}

std::string asideName(const std::string& copyName, int attempt) {
  // Attempt 1 gives "NAME.onleesbaar", attempt 2 gives "NAME.onleesbaar-2", and so on.
  return copyName + ".onleesbaar" + (attempt > 1 ? "-" + std::to_string(attempt) : std::string());
}

}  // namespace vex
