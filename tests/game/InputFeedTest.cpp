#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "TestApp.h"
#include "game/RecentringCursor.h"
#include "game/engine/TTVEngine.h"
#include "game/engine/TTVInputEngine.h"
#include "game/window/InputFeed.h"
#include "game/window/QtScanCodes.h"

namespace vex::testing {
namespace {

struct KeyCase {
  int qtKey;
  std::uint32_t nativeScanCode;
  int expected;
};

TEST(ScanCodes, qtKeysAndNativeCodesMapToDirectInputCodes) {
  const KeyCase cases[] = {
      {Qt::Key_Escape, 9, 1},    {Qt::Key_Up, 111, 200},     {Qt::Key_Left, 113, 203},
      {Qt::Key_Right, 114, 205}, {Qt::Key_Down, 116, 208},   {Qt::Key_Escape, 0, 1},
      {Qt::Key_Up, 0, 200},      {Qt::Key_A, 38, 30},        {Qt::Key_Space, 0, 57},
      {Qt::Key_Q, 24, 16},       {Qt::Key_A, 0, -1},         {Qt::Key_unknown, 200, -1},
      {Qt::Key_unknown, 8, -1},  {Qt::Key_Delete, 119, 211},
  };
  for (const KeyCase& c : cases)
    EXPECT_EQ(directInputScanCode(c.qtKey, c.nativeScanCode), c.expected)
        << "key " << c.qtKey << " native " << c.nativeScanCode;
}

class InputFeedTest : public ::testing::Test {
 protected:
  InputFeedTest() : input(engine), feed([this] { return &input; }) {}
  void send(QEvent& event) { QCoreApplication::sendEvent(&window, &event); }
  void key(QEvent::Type type, int qtKey, bool autoRepeat = false) {
    QKeyEvent event(type, qtKey, Qt::NoModifier, QString(), autoRepeat);
    send(event);
  }
  QApplication& application = testApp();  // before any window
  tv::TTVEngine engine;
  tv::TTVInputEngine input;
  InputFeed feed;
  QWindow window;
};

TEST_F(InputFeedTest, aKeyIsHeldFromItsPressToItsRelease) {
  key(QEvent::KeyPress, Qt::Key_Up);
  EXPECT_TRUE(input.IsKeyDown(200));
  input.FramePolled();
  key(QEvent::KeyPress, Qt::Key_Up, true);
  key(QEvent::KeyRelease, Qt::Key_Up, true);  // auto-repeat pairs change nothing
  input.FramePolled();
  EXPECT_TRUE(input.IsKeyDown(200));
  key(QEvent::KeyRelease, Qt::Key_Up);
  input.FramePolled();  // a release shows once the frame has seen the press
  EXPECT_FALSE(input.IsKeyDown(200));
}

TEST_F(InputFeedTest, eventsToWidgetsAreNotCountedASecondTime) {
  QObject widgetLike;  // not a window: its window has already been seen
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&widgetLike, &press);
  EXPECT_FALSE(input.IsKeyDown(1));
}

TEST_F(InputFeedTest, buttonsAndTheWheelReachTheInputEngine) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  send(press);
  auto wheel = [&](int delta) {
    QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(event);
  };
  wheel(120);
  wheel(60);
  wheel(60);  // two half notches make a notch
  wheel(30);  // not yet a notch
  int dx = 0, dy = 0, notches = 0;
  bool b1 = false, b2 = false, b3 = false;
  input.ReadMouse(dx, dy, b1, b2, b3, notches);
  EXPECT_TRUE(b1);
  EXPECT_FALSE(b2);
  EXPECT_EQ(notches, 2);
  wheel(-150);
  input.ReadMouse(dx, dy, b1, b2, b3, notches);
  EXPECT_EQ(notches, 1);
  QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  send(release);
  input.FramePolled();
  input.ReadMouse(dx, dy, b1, b2, b3, notches);
  EXPECT_FALSE(b1);
}

// Input as frames see it, fed through the window's events. Each case says
// what happens before each of four frames ('p' press, 'r' release, '.'
// nothing) and whether each frame sees the control held.
struct LatchCase {
  const char* name;
  int qtKey;                 // or 0 for a mouse button
  Qt::MouseButton button;    // used when qtKey is 0
  const char* beforeFrames;  // one group a frame, separated by '|'
  const char* seen;          // '1' held, '0' not, a character a frame
};

class InputLatchTest : public InputFeedTest {
 protected:
  void press(const LatchCase& c, bool down) {
    if (c.qtKey != 0) {
      key(down ? QEvent::KeyPress : QEvent::KeyRelease, c.qtKey);
      return;
    }
    QMouseEvent event(down ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, QPointF(5, 5),
                      QPointF(5, 5), c.button, down ? c.button : Qt::NoButton, Qt::NoModifier);
    send(event);
  }
  // What a frame polls, then the frame is done with its input.
  bool frameSees(const LatchCase& c) {
    bool held = false;
    if (c.qtKey != 0) {
      held = input.IsKeyDown(directInputScanCode(c.qtKey, 0));
    } else {
      int dx = 0, dy = 0, wheel = 0;
      bool b[3] = {};
      input.ReadMouse(dx, dy, b[0], b[1], b[2], wheel);
      held = b[c.button == Qt::LeftButton ? 0 : c.button == Qt::RightButton ? 1 : 2];
    }
    input.FramePolled();
    return held;
  }
};

TEST_F(InputLatchTest, aTapIsHeldForExactlyOneFrameAndHoldingRepeats) {
  const LatchCase cases[] = {
      {"tap of Up", Qt::Key_Up, Qt::NoButton, "pr|.|.|.", "1000"},
      {"tap of Escape", Qt::Key_Escape, Qt::NoButton, "pr|.|.|.", "1000"},
      {"tap of the left button", 0, Qt::LeftButton, "pr|.|.|.", "1000"},
      {"tap of the right button", 0, Qt::RightButton, "pr|.|.|.", "1000"},
      {"tap of the middle button", 0, Qt::MiddleButton, "pr|.|.|.", "1000"},
      {"two taps between frames", Qt::Key_Left, Qt::NoButton, ".|prpr|.|.", "0100"},
      {"held key", Qt::Key_Right, Qt::NoButton, "p|.|.|.", "1111"},
      {"held button", 0, Qt::LeftButton, "p|.|.|.", "1111"},
      {"press spanning frames", Qt::Key_Down, Qt::NoButton, "p|.|r|.", "1100"},
      {"release and press again while held", Qt::Key_Up, Qt::NoButton, "p|rp|.|r", "1110"},
      {"tap right after a release", Qt::Key_Up, Qt::NoButton, "p|r|pr|.", "1010"},
  };
  for (const LatchCase& c : cases) {
    input.ReleaseAll();
    std::string seen;
    const std::string script = c.beforeFrames;
    std::size_t start = 0;
    for (int frame = 0; frame < 4; ++frame) {
      const std::size_t end = std::min(script.find('|', start), script.size());
      for (std::size_t i = start; i < end; ++i) {
        if (script[i] == 'p') press(c, true);
        if (script[i] == 'r') press(c, false);
      }
      start = end + 1;
      seen += frameSees(c) ? '1' : '0';
    }
    EXPECT_EQ(seen, c.seen) << c.name;
  }
}

// A move is announced before the pointer goes, so the window can still
// count what the mouse did up to then.
TEST(RecentringCursor, forwardsEveryRequestAndAnnouncesMovesFirst) {
  CountingCursor pointer;
  std::vector<std::array<int, 4>> announced;  // target, and where the pointer still was
  RecentringCursor cursor(pointer, [&](int x, int y) {
    announced.push_back({x, y, pointer.lastX(), pointer.lastY()});
  });
  EXPECT_EQ(cursor.ShowCursor(false), -1);
  EXPECT_EQ(cursor.ShowCursor(true), 0);
  cursor.SetCursorPos(514, 445);
  cursor.SetCursorPos(20, 30);
  EXPECT_EQ(pointer.lastX(), 20);
  EXPECT_EQ(pointer.lastY(), 30);
  const std::vector<std::array<int, 4>> expected{{514, 445, 0, 0}, {20, 30, 514, 445}};
  EXPECT_EQ(announced, expected);
}

}  // namespace
}  // namespace vex::testing
