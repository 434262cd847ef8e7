#pragma once
// Keys as the game polls them: DirectInput scan codes (set 1, extended keys
// with 0x80 added). Demos store these numbers, so they never change.

namespace vex::scan {

inline constexpr int Escape = 1;
inline constexpr int Backspace = 14;
inline constexpr int Tab = 15;
inline constexpr int Return = 28;
inline constexpr int Control = 29;
inline constexpr int Shift = 42;
inline constexpr int Alt = 56;
inline constexpr int Space = 57;
inline constexpr int F1 = 59;  // F1 to F10 follow one another
inline constexpr int F11 = 87;
inline constexpr int F12 = 88;
inline constexpr int KeypadEnter = 156;
inline constexpr int Home = 199;
inline constexpr int Up = 200;
inline constexpr int PageUp = 201;
inline constexpr int Left = 203;
inline constexpr int Right = 205;
inline constexpr int End = 207;
inline constexpr int Down = 208;
inline constexpr int PageDown = 209;
inline constexpr int Insert = 210;
inline constexpr int Delete = 211;

}  // namespace vex::scan
