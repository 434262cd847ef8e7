#pragma once
// The items of the launcher's stair and object combo boxes and what they
// stand for. Texts are matched exactly, letter case included.

#include <optional>
#include <string>
#include <string_view>

namespace vex {

// "Boven" 0, "Onder" 1, "Links" 2, "Rechts" 3.
std::optional<int> stairDirectionOfItem(std::string_view text);
// "Wit -> Geel" 1 ... "Wit -> Rood" 6.
std::optional<int> stairKindOfItem(std::string_view text);
// "menu/trap/" + kind prefix + direction word + ".bmp"; direction 0..3, kind 1..6.
std::string stairPicturePath(int direction, int kind);

enum class ObjectChoice { None, Zombie, Chicken, Snake, Box, DoorHorizontal, DoorVertical };
ObjectChoice objectOfItem(std::string_view text);

// doorDir 1 is horizontal, 2 vertical.
int doorDirOf(ObjectChoice door);
std::string doorPicturePath(ObjectChoice door);  // "menu/deurhori.bmp" / "menu/deurvert.bmp"

}  // namespace vex
