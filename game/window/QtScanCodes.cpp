/*
 * Maps a key to the game's scan code in two steps: the table is searched by Qt key first, and only
 * a key missing there falls back on its native code less 8, kept when that is at most the F12
 * code.
 */
#include "game/window/QtScanCodes.h"

#include <Qt>

#include "common/ScanCodes.h"

namespace vex {

namespace {

struct KeyRow {
  int qtKey;
  int scanCode;
};

// Searched in order, so the first row for a Qt key wins; F2 to F10 follow F1 consecutively while
// F11 and F12 have codes of their own.
constexpr KeyRow kKeyRows[] = {
    {Qt::Key_Escape, scan::Escape},
    {Qt::Key_Backspace, scan::Backspace},
    {Qt::Key_Tab, scan::Tab},
    {Qt::Key_Return, scan::Return},
    {Qt::Key_Enter, scan::KeypadEnter},
    {Qt::Key_Control, scan::Control},
    {Qt::Key_Shift, scan::Shift},
    {Qt::Key_Alt, scan::Alt},
    {Qt::Key_Space, scan::Space},
    {Qt::Key_F1, scan::F1},
    {Qt::Key_F2, scan::F1 + 1},
    {Qt::Key_F3, scan::F1 + 2},
    {Qt::Key_F4, scan::F1 + 3},
    {Qt::Key_F5, scan::F1 + 4},
    {Qt::Key_F6, scan::F1 + 5},
    {Qt::Key_F7, scan::F1 + 6},
    {Qt::Key_F8, scan::F1 + 7},
    {Qt::Key_F9, scan::F1 + 8},
    {Qt::Key_F10, scan::F1 + 9},
    {Qt::Key_F11, scan::F11},
    {Qt::Key_F12, scan::F12},
    {Qt::Key_Home, scan::Home},
    {Qt::Key_Up, scan::Up},
    {Qt::Key_PageUp, scan::PageUp},
    {Qt::Key_Left, scan::Left},
    {Qt::Key_Right, scan::Right},
    {Qt::Key_End, scan::End},
    {Qt::Key_Down, scan::Down},
    {Qt::Key_PageDown, scan::PageDown},
    {Qt::Key_Insert, scan::Insert},
    {Qt::Key_Delete, scan::Delete},
};

// X11 key codes are the evdev codes plus 8; evdev numbers the main block as
// scan code set 1 does, up to F12.
constexpr std::uint32_t kX11Offset = 8;
constexpr std::uint32_t kLastPlainScanCode = scan::F12;

}  // namespace

int directInputScanCode(int qtKey, std::uint32_t nativeScanCode) {
  for (const KeyRow& row : kKeyRows)
    if (row.qtKey == qtKey) return row.scanCode;
  // The first test also keeps the unsigned subtraction from wrapping for native codes of 8 or
  // less, such as 0.
  if (nativeScanCode > kX11Offset && nativeScanCode - kX11Offset <= kLastPlainScanCode)
    return static_cast<int>(nativeScanCode - kX11Offset);
  return -1;
}

}  // namespace vex
