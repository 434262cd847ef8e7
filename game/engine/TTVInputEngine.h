#pragma once
// Keyboard and mouse as the game polls them once a frame. The window layer
// feeds events in (OnKey, OnMouseMotion, ...); replays feed recorded input.
// A key or button pressed since the last frame counts as held in the next
// frame even when it was released again before that frame polled it: a quick
// tap is held for exactly one frame, a held key every frame.

#include <array>

namespace vex::tv {

class TTVEngine;

class TTVInputEngine {
 public:
  explicit TTVInputEngine(TTVEngine& engine);

  bool IsKeyDown(int scanCode) const;
  // Motion since the previous call, the three buttons, and the wheel as a
  // running count of notches.
  void ReadMouse(int& dx, int& dy, bool& button1, bool& button2, bool& button3, int& wheel);

  // --- fed by the window layer or a replay ---
  void OnKey(int scanCode, bool down);
  void OnMouseMotion(int dx, int dy);
  void OnButton(int button, bool down);  // 1..3
  void OnWheel(int notches);             // + away from the user
  void ReleaseAll();                     // focus lost: nothing stays held, no tap waits

  // The frame has polled its input: taps it saw are done with.
  void FramePolled();

 private:
  std::array<bool, 256> keys_{};
  std::array<bool, 256> tappedKeys_{};  // pressed since the last frame polled
  int dx_ = 0, dy_ = 0;
  std::array<bool, 3> buttons_{};
  std::array<bool, 3> tappedButtons_{};
  int wheel_ = 0;
};

}  // namespace vex::tv
