/*
 * Maps the launcher's stair and object combo-box texts to numbers and choices, and builds the
 * stair and door picture paths. Direction and kind lookups use parallel arrays, where an item's
 * index in the item list picks the word or prefix at the same index, so each pair must stay in the
 * same order. Kinds come back 1-based, and stairPicturePath subtracts one before indexing.
 */
#include "editor/PanelChoices.h"

#include <array>

namespace vex {

namespace {

// Index i here is direction i and selects kDirectionWords[i].
constexpr std::array<std::string_view, 4> kDirectionItems{"Boven", "Onder", "Links", "Rechts"};
// The word in the picture name; only "boven" is written in lower case.
constexpr std::array<std::string_view, 4> kDirectionWords{"boven", "Onder", "Links", "Rechts"};

// Index i here is kind i + 1 and selects kKindPrefixes[i].
constexpr std::array<std::string_view, 6> kKindItems{"Wit -> Geel",   "Geel -> Oranje", "Oranje -> Rood",
                                                     "Wit -> Oranje", "Geel -> Rood",   "Wit -> Rood"};
constexpr std::array<std::string_view, 6> kKindPrefixes{"trap1w", "trap1g", "trap1o",
                                                        "trap2w", "trap2g", "trap4r"};

// Linear search for an exact match; returns the first matching index, or nothing when no item
// matches.
template <std::size_t N>
std::optional<int> indexOf(const std::array<std::string_view, N>& items, std::string_view text) {
  for (std::size_t i = 0; i < N; ++i)
    if (items[i] == text) return static_cast<int>(i);
  return std::nullopt;
}

}  // namespace

std::optional<int> stairDirectionOfItem(std::string_view text) {
  return indexOf(kDirectionItems, text);
}

std::optional<int> stairKindOfItem(std::string_view text) {
  const auto index = indexOf(kKindItems, text);
  if (!index) return std::nullopt;
  // Shifts to 1-based kinds, so "Geel -> Rood" at index 4 becomes kind 5.
  return *index + 1;
}

std::string stairPicturePath(int direction, int kind) {
  // Out-of-range input gives an empty path instead of indexing past the arrays; direction 0 with
  // kind 2 gives "menu/trap/trap1gboven.bmp".
  if (direction < 0 || direction > 3 || kind < 1 || kind > 6) return {};
  std::string path = "menu/trap/";
  path += kKindPrefixes[kind - 1];
  path += kDirectionWords[direction];
  path += ".bmp";
  return path;
}

ObjectChoice objectOfItem(std::string_view text) {
  if (text == "Zombie Startpunt") return ObjectChoice::Zombie;
  if (text == "Grote Kip Startpunt") return ObjectChoice::Chicken;
  if (text == "Slang Startpunt") return ObjectChoice::Snake;
  if (text == "Doos") return ObjectChoice::Box;
  if (text == "Deur horizontaal") return ObjectChoice::DoorHorizontal;
  if (text == "Deur verticaal") return ObjectChoice::DoorVertical;
  return ObjectChoice::None;
}

int doorDirOf(ObjectChoice door) {
  // Every choice other than DoorHorizontal gives 2, None included.
  return door == ObjectChoice::DoorHorizontal ? 1 : 2;
}

std::string doorPicturePath(ObjectChoice door) {
  // As in doorDirOf, every choice other than DoorHorizontal gets the vertical picture.
  return door == ObjectChoice::DoorHorizontal ? "menu/deurhori.bmp" : "menu/deurvert.bmp";
}

}  // namespace vex
