#pragma once
// The one look of the game: grim concrete and rusty metal under a toxic
// green-yellow sky, sandy ground, warning colours for what matters.

#include <array>

#include <QColor>

namespace vex::artgen {

// Editor floor colours by floor level (white, yellow, orange, red) and their
// letters in the picture names.
inline const std::array<QColor, 4> kFloorColours = {QColor(236, 234, 226), QColor(240, 208, 64),
                                                    QColor(238, 140, 40), QColor(206, 48, 36)};
inline constexpr std::array<char, 4> kFloorLetters = {'w', 'g', 'o', 'r'};

inline const QColor kWallInk(24, 22, 20);
inline const QColor kToxicGreen(150, 200, 40);
inline const QColor kToxicYellow(214, 214, 80);
inline const QColor kRust(140, 70, 30);
inline const QColor kConcrete(120, 118, 110);
inline const QColor kSand(196, 170, 118);
inline const QColor kHazardYellow(240, 196, 20);

}  // namespace vex::artgen
