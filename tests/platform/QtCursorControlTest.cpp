/*
 * Checks QtCursorControl's show counter. ShowCursor returns the counter after each change. The
 * pointer is a blank override cursor exactly while the counter is negative. Destroying the control
 * removes any blank override it left.
 */
#include <gtest/gtest.h>
#include <QCursor>
#include <QGuiApplication>

#include "platform/qt/QtCursorControl.h"

namespace vex {
namespace {

// True only when an override cursor exists and its shape is Qt::BlankCursor.
bool blankOverride() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor && cursor->shape() == Qt::BlankCursor;
}

TEST(QtCursorControl, hidesWhileHidesOutnumberShows) {
  QtCursorControl cursor;
  EXPECT_FALSE(blankOverride());
  EXPECT_EQ(cursor.ShowCursor(false), -1);
  EXPECT_TRUE(blankOverride());
  EXPECT_EQ(cursor.ShowCursor(false), -2);
  EXPECT_EQ(cursor.ShowCursor(true), -1);
  EXPECT_TRUE(blankOverride());
  EXPECT_EQ(cursor.ShowCursor(true), 0);
  EXPECT_FALSE(blankOverride());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// One extra show raises the counter to 1, so the first hide only returns it to 0 and the pointer
// stays visible.
TEST(QtCursorControl, showsAheadOfHidesNeedAsManyHides) {
  QtCursorControl cursor;
  cursor.ShowCursor(true);  // the editor grid shows it once more
  EXPECT_EQ(cursor.ShowCursor(false), 0);
  EXPECT_FALSE(blankOverride());
  EXPECT_EQ(cursor.ShowCursor(false), -1);
  EXPECT_TRUE(blankOverride());
}

TEST(QtCursorControl, leavesNoBlankPointerBehindWhenDestroyed) {
  {
    QtCursorControl cursor;
    cursor.ShowCursor(false);
    cursor.ShowCursor(false);
    ASSERT_TRUE(blankOverride());
  }
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vex
