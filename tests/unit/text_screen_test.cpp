/*
 * Checks the grid of character cells that text is put into: how the cursor advances, what is
 * dropped at the edges, and when the revision counter moves. Columns and rows count from 1, and
 * the last cell is (80, 25). The revision tells whether the shown content changed, so rewriting
 * the same content must leave it alone.
 */
#include "platform/text_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using platform::TextScreen;

TEST(TextScreen, TextRunsIntoTheNextRowAndNeverScrolls) {
  TextScreen screen;
  screen.SetColour(2);
  screen.MoveCursor(79, 1);
  screen.Put('a');
  // From column 79, a takes 79, b takes 80 and c wraps to column 1 of row 2.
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
  // On the last row a new line only returns to column 1; nothing scrolls up.
  screen.NewLine();
  EXPECT_EQ(screen.CursorRow(), 25);
  EXPECT_EQ(screen.CursorColumn(), 1);
}

// Written at once, text fills the cells, moves the cursor and counts a change as character by character.
TEST(TextScreen, WriteIsPutOfEachCharacter) {
  struct Case {
    int column, row;
    std::string_view text;
  };
  // From (40, 10) this fills 41 cells of row 10, all 80 of row 11 and 79 of row 12, so one write
  // wraps twice.
  const std::string longerThanTwoRows(200, 'w');
  const Case cases[] = {
      {1, 1, "abc"},   {78, 3, "abcdef"},          {80, 24, "xy"},
      {79, 25, "xyz"}, {1, 5, "\x80\xb0\xff\x01"}, {40, 10, longerThanTwoRows},
      {5, 5, ""},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::string(test.text.substr(0, 8)) + " at " + std::to_string(test.column) + "," +
                 std::to_string(test.row));
    TextScreen put, written;
    for (TextScreen* screen : {&put, &written}) {
      screen->SetColour(3);
      screen->MoveCursor(test.column, test.row);
    }
    // A char may be signed; the cast keeps bytes such as 0xff as character codes from 0 to 255.
    for (const char character : test.text) put.Put(static_cast<std::uint8_t>(character));
    written.Write(test.text);
    for (int row = 1; row <= platform::kRows; ++row) {
      for (int column = 1; column <= platform::kColumns; ++column) {
        ASSERT_EQ(written.At(column, row), put.At(column, row)) << column << "," << row;
      }
    }
    EXPECT_EQ(written.CursorColumn(), put.CursorColumn());
    EXPECT_EQ(written.CursorRow(), put.CursorRow());
    // Only whether anything changed is compared, as one Write need not count as many changes as
    // the separate Puts.
    EXPECT_EQ(written.Revision() > 0, put.Revision() > 0);
  }
}

TEST(TextScreen, WritingTheSameTextAgainChangesNothing) {
  TextScreen screen;
  screen.MoveCursor(70, 4);
  // The 19 characters start at column 70, so 11 fit in row 4 and 8 go on in row 5: the comparison
  // must hold across the wrap too.
  screen.Write("the same line again");
  const auto revision = screen.Revision();
  screen.MoveCursor(70, 4);
  screen.Write("the same line again");
  EXPECT_EQ(screen.Revision(), revision);
  screen.MoveCursor(70, 4);
  screen.Write("the same line agaiN");
  EXPECT_GT(screen.Revision(), revision);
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
  // The character stays q, but its new colour alone is a visible change.
  screen.SetColour(3);
  screen.Put('q');
  EXPECT_GT(screen.Revision(), revision);
}

TEST(TextScreen, PositionsOffTheScreenAreIgnored) {
  TextScreen screen;
  screen.MoveCursor(7, 8);
  // A move with one bad coordinate is dropped whole: the row 3 given here is valid, yet the row
  // stays 8.
  screen.MoveCursor(0, 3);
  screen.MoveCursor(81, 3);
  screen.MoveCursor(3, 26);
  EXPECT_EQ(screen.CursorColumn(), 7);
  EXPECT_EQ(screen.CursorRow(), 8);
}

}  // namespace
