#include "platform/terminal/normal_screen_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::ColourDepth;

// Stand-ins for a terminfo entry's sequences that show where each goes.
platform::TextColourSequences Sequences(ColourDepth depth) { return {depth, "<0>", "<b>", "<%p1%d>"}; }

// Rows 1 and 2 blank, "AB" yellow on row 3, row 4 blank, "C" green at column 10 of row 5.
platform::TextScreen LastScreen() {
  platform::TextScreen screen;
  screen.MoveCursor(1, 3);
  screen.SetColour(14);
  screen.Put('A');
  screen.Put('B');
  screen.MoveCursor(10, 5);
  screen.SetColour(2);
  screen.Put('C');
  return screen;
}

TEST(NormalScreenText, TheRowsWithTextStayInTheirColoursWithoutTheBlanksAround) {
  const platform::TerminalCharset charset;
  const struct {
    ColourDepth depth;
    std::string text;
  } cases[] = {
      {ColourDepth::Sixteen, "<0><11>AB<0>\r\n<0>\r\n         <0><2>C<0>\r\n"},
      {ColourDepth::Eight, "<0><b><3>AB<0>\r\n<0>\r\n         <0><2>C<0>\r\n"},
      {ColourDepth::Direct, "<0><16777045>AB<0>\r\n<0>\r\n         <0><43520>C<0>\r\n"},
      {ColourDepth::None, "AB<0>\r\n<0>\r\n         C<0>\r\n"},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(platform::TextOnNormalScreen(LastScreen(), Sequences(test.depth), charset), test.text);
  }
  EXPECT_EQ(platform::TextOnNormalScreen(platform::TextScreen(), Sequences(ColourDepth::Sixteen), charset), "");
}

}  // namespace
