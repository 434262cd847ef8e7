#pragma once
// Writes 8-bit palettised PCX pictures (version 5, run-length encoded, the
// 256-colour palette after the picture data).

#include <cstdint>
#include <vector>

#include <QImage>

namespace vex::artgen {

// Reduces `picture` to at most 256 colours and encodes it. Deterministic: the
// same picture always gives the same bytes.
std::vector<std::uint8_t> encodePcx(const QImage& picture);

}  // namespace vex::artgen
