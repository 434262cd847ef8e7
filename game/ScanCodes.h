#pragma once
// Keys as the game polls them: DirectInput scan codes (set 1, extended keys
// with 0x80 added).

#include <cstdint>

namespace vex {

// The scan code of a key given by its Qt key and the platform's native scan
// code; -1 when the key has none. Arrows and the block above them are taken
// from the Qt key, because X11 numbers them differently; other keys fall
// back on the native code (an X11 key code is the scan code plus 8).
int directInputScanCode(int qtKey, std::uint32_t nativeScanCode);

}  // namespace vex
