#pragma once
// Reading the generated art back from the run directory for the tests.

#include <filesystem>
#include <string>

#include <QImage>

namespace vex::arttest {

std::filesystem::path runDirectory();

// Decodes a picture of the run directory with the game's picture readers; a
// null image when it is missing or broken.
QImage loadRunPicture(const std::string& relativePath);

// Mean absolute difference (0..255) per channel between pixel column/row
// `a` of one picture and `b` of another, optionally walking b backwards.
double columnDifference(const QImage& first, int a, const QImage& second, int b, bool reversed = false);
double rowDifference(const QImage& first, int a, const QImage& second, int b, bool reversed = false);

// Distance (0..441) between two colours.
double colourDistance(QRgb a, QRgb b);

}  // namespace vex::arttest
