#include "platform/terminal/screen_view.h"

#include <gtest/gtest.h>

namespace {

using platform::ScreenView;
using platform::TextScreen;
using platform::ViewOf;

TextScreen WithLastRow(bool written, bool cursorThere) {
  TextScreen screen;
  screen.SetCursorShown(cursorThere);
  screen.MoveCursor(1, cursorThere ? 25 : 24);
  if (written) {
    screen.MoveCursor(70, 25);
    screen.Put('7');
  }
  return screen;
}

// Which PC rows a terminal shows, and the terminal row of the PC's first one, through which the
// pointer's reports are read: above the top where row 1 is not shown.
TEST(ScreenView, TwentyFourRowsShowRowTwentyFiveOnlyWhileItHoldsSomething) {
  struct Case {
    int columns, rows;
    bool written, cursorThere;
    bool fits;
    int firstRow, lastRow, originColumn, originRow;
  };
  const Case cases[] = {
      {80, 25, true, true, true, 1, 25, 0, 0},
      {80, 24, false, false, true, 1, 24, 0, 0},
      {80, 24, true, false, true, 2, 25, 0, -1},
      {80, 24, false, true, true, 2, 25, 0, -1},  // the shown text cursor waits there for the typing
      {100, 24, true, false, true, 2, 25, 10, -1},
      {101, 40, false, false, true, 1, 25, 10, 7},
      {79, 30, false, false, false, 1, 25, 0, 2},
      {80, 23, false, false, false, 1, 23, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.columns << " x " << c.rows << (c.written ? " written" : "")
                                    << (c.cursorThere ? " cursor" : ""));
    const ScreenView view = ViewOf(WithLastRow(c.written, c.cursorThere), c.columns, c.rows);
    EXPECT_EQ(view.fits, c.fits);
    EXPECT_EQ(view.firstRow, c.firstRow);
    EXPECT_EQ(view.lastRow, c.lastRow);
    EXPECT_EQ(view.originColumn, c.originColumn);
    EXPECT_EQ(view.OriginRow(), c.originRow);
  }
}

}  // namespace
