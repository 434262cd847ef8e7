#pragma once
// The game's scan code of a key the platform reports (common/ScanCodes.h
// holds the codes).

#include <cstdint>

namespace vex {

// The scan code of a key given by its Qt key and the platform's native scan
// code; -1 when the key has none. Arrows and the block above them are taken
// from the Qt key, because X11 numbers them differently; other keys fall
// back on the native code (an X11 key code is the scan code plus 8).
int directInputScanCode(int qtKey, std::uint32_t nativeScanCode);

}  // namespace vex
