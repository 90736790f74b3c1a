/*
 * Checks how the PC's sixteen colours reach a terminal. The depth is chosen from the terminal's
 * number of colours, and it then decides the colour number sent, whether bold stands in for
 * brightness and, together with that number, the colours of a picture. Without colour, reversed
 * cells mark what must stand out.
 */
#include "platform/terminal/terminal_colours.h"

#include <gtest/gtest.h>

namespace {

using platform::ColourDepth;
using platform::ColourMode;

constexpr ColourDepth kDepths[] = {ColourDepth::None, ColourDepth::Eight, ColourDepth::Sixteen, ColourDepth::Direct};

TEST(TerminalColours, TheDepthFollowsTheTerminalsColours) {
  EXPECT_EQ(platform::ColourDepthOf(false, 256), ColourDepth::None);
  EXPECT_EQ(platform::ColourDepthOf(true, 8), ColourDepth::Eight);
  EXPECT_EQ(platform::ColourDepthOf(true, 16), ColourDepth::Sixteen);
  EXPECT_EQ(platform::ColourDepthOf(true, 256), ColourDepth::Sixteen);
  EXPECT_EQ(platform::ColourDepthOf(true, 1 << 24), ColourDepth::Direct);
}

// PC numbers hold blue in bit 0 and red in bit 2, ANSI numbers the other way round, so 6 (110)
// becomes 3 (011). Bright 12 is 8 + 4 and becomes 8 + 1 = 9, or just 1 where only eight colours
// exist.
TEST(TerminalColours, EachPcColourTakesTheAnsiColourOfItsNameOrItsExactVgaColour) {
  struct Case {
    int pc;
    int eight, sixteen, direct;
  };
  const Case cases[] = {
      {0, 0, 0, 0x000000}, {1, 4, 4, 0x0000AA},  {4, 1, 1, 0xAA0000},  {6, 3, 3, 0xAA5500},   {7, 7, 7, 0xAAAAAA},
      {8, 0, 8, 0x555555}, {9, 4, 12, 0x5555FF}, {12, 1, 9, 0xFF5555}, {14, 3, 11, 0xFFFF55}, {15, 7, 15, 0xFFFFFF},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.pc);
    EXPECT_EQ(platform::TerminalColour(ColourDepth::Eight, test.pc), test.eight);
    EXPECT_EQ(platform::TerminalColour(ColourDepth::Sixteen, test.pc), test.sixteen);
    EXPECT_EQ(platform::TerminalColour(ColourDepth::Direct, test.pc), test.direct);
    EXPECT_EQ(platform::TerminalColour(ColourDepth::None, test.pc), 0);
  }
}

// With eight colours, 14 and 6 are both sent as 3; bold is what keeps them apart.
TEST(TerminalColours, OnlyEightColoursDrawTheBrightOnesBold) {
  for (const ColourDepth depth : kDepths) {
    for (int pc = 0; pc < 16; ++pc) {
      EXPECT_EQ(platform::NeedsBold(depth, pc), depth == ColourDepth::Eight && pc >= 8)
          << "colour " << pc << " at depth " << static_cast<int>(depth);
    }
  }
}

TEST(TerminalColours, WithoutColourTheHoveredLineAndThePointerAreReversed) {
  // Attribute bytes: the low four bits are the text's colour, the bits above them the
  // background's.
  constexpr std::uint8_t kYellow = 0x0E, kGreen = 0x02, kYellowOnBlue = 0x1E;
  EXPECT_TRUE(platform::ReversedWithoutColour(kYellow, false));
  EXPECT_TRUE(platform::ReversedWithoutColour(kYellowOnBlue, false));
  EXPECT_FALSE(platform::ReversedWithoutColour(kYellow, true));
  EXPECT_TRUE(platform::ReversedWithoutColour(kGreen, true));
  EXPECT_FALSE(platform::ReversedWithoutColour(kGreen, false));
}

// The depth alone is not enough: Sixteen covers terminals of 16 and of 256 colours, and the count
// tells them apart.
TEST(TerminalColours, ThePictureHasTheRichestColoursOfTheTerminal) {
  EXPECT_EQ(platform::PictureColours(ColourDepth::None, 256), ColourMode::None);
  EXPECT_EQ(platform::PictureColours(ColourDepth::Direct, 1 << 24), ColourMode::TrueColour);
  EXPECT_EQ(platform::PictureColours(ColourDepth::Sixteen, 256), ColourMode::Colours256);
  EXPECT_EQ(platform::PictureColours(ColourDepth::Sixteen, 16), ColourMode::Colours16);
  EXPECT_EQ(platform::PictureColours(ColourDepth::Eight, 8), ColourMode::Colours16);
}

}  // namespace
