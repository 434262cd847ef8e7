/*
 * Turns typed size-box text into one of kLevelSizes, ignoring spaces and tabs around it and ASCII
 * letter case; the first entry that matches is returned.
 */
#include "editor/SizeChoice.h"

#include <algorithm>

namespace vex {

namespace {

char lower(char c) {
  // Only A to Z are folded; other bytes compare as they are.
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameLetters(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  // For example, "  Groot\t" becomes "Groot".
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<LevelSize> sizeOfTypedText(std::string_view typedText) {
  const std::string_view text = trimmed(typedText);
  for (const LevelSize& size : kLevelSizes)
    if (sameLetters(size.text, text)) return size;
  return std::nullopt;
}

}  // namespace vex
