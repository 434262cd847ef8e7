#pragma once
// The pictures stored with the windows, compiled in as Qt resources by the
// vexhold_window_art library. Link the library and call initWindowArt() once
// before the first load (harmless if the resources are already registered).

namespace vex::windowart {

void initWindowArt();

inline constexpr const char* kStory = ":/window/story.jpg";              // 500 x 325
inline constexpr const char* kBanner = ":/window/banner.jpg";            // 1024 x 160
inline constexpr const char* kHealthBar = ":/window/healthbar.bmp";      // solid #00FF00
inline constexpr const char* kAmmoBar = ":/window/ammobar.bmp";          // solid black
inline constexpr const char* kEmptyCell = ":/window/emptycell.bmp";      // 100 x 100, code 0
inline constexpr const char* kStart = ":/window/start.bmp";              // shown at 22 x 25
inline constexpr const char* kFinish = ":/window/finish.bmp";            // shown at 25 x 25
inline constexpr const char* kZombieSpawn = ":/window/zombiespawn.bmp";  // shown at 32 x 33
inline constexpr const char* kChickenSpawn = ":/window/kipspawn.bmp";    // shown at 25 x 33
inline constexpr const char* kSnakeSpawn = ":/window/slangspawn.bmp";    // shown at 25 x 33
inline constexpr const char* kBox = ":/window/doos.bmp";                 // shown at 33 x 33
inline constexpr const char* kDoorTrigger = ":/window/deurtrigger.bmp";  // shown at 33 x 33

}  // namespace vex::windowart
