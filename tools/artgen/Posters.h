#pragma once
// The large pictures: the launcher's story picture and banner, and the win and
// game-over pictures of the end screen.

#include <QImage>

namespace vex::artgen {

class ArtSink;

inline constexpr int kStoryWidth = 500, kStoryHeight = 325;
inline constexpr int kBannerWidth = 1024, kBannerHeight = 160;
inline constexpr int kEndWidth = 1024, kEndHeight = 768;

QImage storyPicture();   // Maastricht-aan-zee, 2109: drowned ruins under a toxic sky, the lab's light
QImage bannerPicture();  // rusty plate with slots where the health and ammunition bars run
QImage winPicture();
QImage gameOverPicture();

// The end pictures go to textures/ in the run directory.
void writeEndPictures(ArtSink& sink);

}  // namespace vex::artgen
