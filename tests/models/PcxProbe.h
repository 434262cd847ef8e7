#pragma once
// Decodes the 8-bit palettised, run-length encoded PCX pictures the skins use.

#include <cstdint>
#include <span>
#include <string>

#include <QImage>

namespace vex::modeltest {

// A null image and a reason when the bytes are not such a picture.
QImage readPcx8(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace vex::modeltest
