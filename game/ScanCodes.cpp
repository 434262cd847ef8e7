/*
 * Turns a Qt key event into the scan code the game polls. Keys in the fixed table are taken from
 * the Qt key, whatever the native code. Any other key uses the native code minus the X11 offset
 * when the result lies from 1 to 88, and every other key gives -1.
 */
#include "game/ScanCodes.h"

#include <Qt>

namespace vex {

namespace {

struct KeyRow {
  int qtKey;
  int scanCode;
};

// Extended keys carry their 0x80-added codes, such as 156 and 199 to 211. They are looked up
// before the native code is used.
constexpr KeyRow kKeyRows[] = {
    {Qt::Key_Escape, 1},     {Qt::Key_Backspace, 14}, {Qt::Key_Tab, 15},     {Qt::Key_Return, 28},
    {Qt::Key_Enter, 156},    {Qt::Key_Control, 29},   {Qt::Key_Shift, 42},   {Qt::Key_Alt, 56},
    {Qt::Key_Space, 57},     {Qt::Key_F1, 59},        {Qt::Key_F2, 60},      {Qt::Key_F3, 61},
    {Qt::Key_F4, 62},        {Qt::Key_F5, 63},        {Qt::Key_F6, 64},      {Qt::Key_F7, 65},
    {Qt::Key_F8, 66},        {Qt::Key_F9, 67},        {Qt::Key_F10, 68},     {Qt::Key_F11, 87},
    {Qt::Key_F12, 88},       {Qt::Key_Home, 199},     {Qt::Key_Up, 200},     {Qt::Key_PageUp, 201},
    {Qt::Key_Left, 203},     {Qt::Key_Right, 205},    {Qt::Key_End, 207},    {Qt::Key_Down, 208},
    {Qt::Key_PageDown, 209}, {Qt::Key_Insert, 210},   {Qt::Key_Delete, 211},
};

// X11 key codes are the evdev codes plus 8; evdev numbers the main block as
// scan code set 1 does, up to F12.
constexpr std::uint32_t kX11Offset = 8;
constexpr std::uint32_t kLastPlainScanCode = 88;

}  // namespace

int directInputScanCode(int qtKey, std::uint32_t nativeScanCode) {
  for (const KeyRow& row : kKeyRows)
    if (row.qtKey == qtKey) return row.scanCode;
  // The first test keeps the unsigned subtraction from wrapping. Native 38 gives 30, while native
  // 97 gives 89, which is above the limit and falls through to -1.
  if (nativeScanCode > kX11Offset && nativeScanCode - kX11Offset <= kLastPlainScanCode)
    return static_cast<int>(nativeScanCode - kX11Offset);
  return -1;
}

}  // namespace vex
