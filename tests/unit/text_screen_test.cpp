#include "platform/text_screen.h"

#include <gtest/gtest.h>

namespace {

using platform::TextScreen;

TEST(TextScreen, TextRunsIntoTheNextRowAndNeverScrolls) {
  TextScreen screen;
  screen.SetColour(2);
  screen.MoveCursor(79, 1);
  screen.Put('a');
  screen.Put('b');
  screen.Put('c');
  EXPECT_EQ(screen.At(80, 1).character, 'b');
  EXPECT_EQ(screen.At(1, 2).character, 'c');
  EXPECT_EQ(screen.At(1, 2).attribute, 2);

  screen.MoveCursor(80, 25);
  screen.Put('x');
  screen.Put('y');  // beyond the last cell: dropped
  EXPECT_EQ(screen.At(80, 25).character, 'x');
  EXPECT_EQ(screen.At(1, 1).character, ' ');
  screen.NewLine();
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

TEST(TextScreen, ClearFillsWithBlanksInTheCurrentColour) {
  TextScreen screen;
  screen.MoveCursor(10, 10);
  screen.Put('z');
  screen.SetColour(4);
  screen.Clear();
  EXPECT_EQ(screen.At(10, 10), (platform::Cell{' ', 4}));
  EXPECT_EQ(screen.CursorColumn(), 1);
  EXPECT_EQ(screen.CursorRow(), 1);
}

TEST(TextScreen, RevisionGrowsOnlyWhenWhatIsShownChanges) {
  TextScreen screen;
  screen.SetCursorShown(false);
  screen.MoveCursor(5, 5);
  screen.Put('q');
  const auto revision = screen.Revision();
  screen.MoveCursor(5, 5);
  screen.Put('q');  // the same character again
  EXPECT_EQ(screen.Revision(), revision);
  screen.MoveCursor(5, 5);
  screen.SetColour(3);
  screen.Put('q');
  EXPECT_GT(screen.Revision(), revision);
}

TEST(TextScreen, PositionsOffTheScreenAreIgnored) {
  TextScreen screen;
  screen.MoveCursor(7, 8);
  screen.MoveCursor(0, 3);
  screen.MoveCursor(81, 3);
  screen.MoveCursor(3, 26);
  EXPECT_EQ(screen.CursorColumn(), 7);
  EXPECT_EQ(screen.CursorRow(), 8);
}

}  // namespace
