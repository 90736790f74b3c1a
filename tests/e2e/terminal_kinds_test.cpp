// The program on the kinds of terminal people have, through their terminfo entries and window sizes:
// without an alternate screen, with direct colour, without colour, with odd pixel and cell sizes.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace e2e {
namespace {

// Without an alternate screen (the Linux console; GNU screen with its altscreen off, which ignores the
// switch to it) the program's screen is cleared on the way out: only the shut-down's "0" stays, where
// the terminal puts the cursor back to (GNU screen to where it stood at the start).
TEST(TerminalKinds, WithoutAnAlternateScreenTheScreenIsClearedOnTheWayOut) {
  for (const char* type : {"linux", "screen"}) {
    SCOPED_TRACE(type);
    ProgramOnTerminal program({.environment = {{"TERM", type}}, .alternateScreen = false});
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
    program.Send(LeftClickAt(kItemColumn, kExitItemRow));
    const int status = program.WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const int zeroRow = program.Cursor().second - 1;
    EXPECT_EQ(program.RowText(zeroRow), "0") << program.Dump();
    for (int row = 1; row <= kRows; ++row) {
      if (row != zeroRow) {
        EXPECT_EQ(program.RowText(row), "") << row;
      }
    }
  }
}

// kitty declares direct colour in its terminfo entry (Tc), for which terminfo has kitty-direct but
// no xterm-kitty-direct: the PC's colours come as their exact VGA values, with or without COLORTERM.
TEST(TerminalKinds, KittyGetsTheExactVgaColours) {
  for (const char* colourTerm : {"", "truecolor"}) {
    SCOPED_TRACE(std::string("COLORTERM=") + colourTerm);
    ProgramOnTerminal program({.environment = {{"TERM", "xterm-kitty"}, {"COLORTERM", colourTerm}}});
    const auto foreground = [&](int column, int row) {
      return ProgramOnTerminal::Describe(program.CellAt(column, row).fg);
    };
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && foreground(15, 13) == "#FFFF55"; }))
        << foreground(15, 13);
    EXPECT_EQ(foreground(15, 9), "#00AAAA");
    EXPECT_EQ(foreground(15, 12), "#00AA00");
    EXPECT_EQ(foreground(15, 18), "#AA0000");
  }
}

int Characters(const std::string& utf8) {
  int characters = 0;
  for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return characters;
}

// The text stands at (column, row) in the terminal's own colours, every cell of it in reverse video or not.
testing::AssertionResult HasPlainLine(const ProgramOnTerminal& program, int column, int row, const std::string& text,
                                      bool reversed) {
  const int length = Characters(text);
  if (program.TextAt(column, row, length) != text) {
    return testing::AssertionFailure() << "row " << row << " reads \"" << program.RowText(row) << "\"";
  }
  for (int at = column; at < column + length; ++at) {
    const VTermScreenCell cell = program.CellAt(at, row);
    if (!VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_DEFAULT_BG(&cell.bg) ||
        static_cast<bool>(cell.attrs.reverse) != reversed) {
      return testing::AssertionFailure() << "cell (" << at << ", " << row << ") has colours "
                                         << ProgramOnTerminal::Describe(cell.fg) << " on "
                                         << ProgramOnTerminal::Describe(cell.bg) << ", reverse " << cell.attrs.reverse;
    }
  }
  return testing::AssertionSuccess();
}

// Without colours (a monochrome terminal, or NO_COLOR set) the screens come in the terminal's own
// colours, the hovered line in reverse video and the pointer as a reversed cell. An empty NO_COLOR
// asks for nothing.
TEST(TerminalKinds, WithoutColourTheHoverAndThePointerAreInReverseVideo) {
  const Launch launches[] = {
      {.environment = {{"TERM", "xterm-mono"}}},
      {.environment = {{"NO_COLOR", "1"}}},
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.environment[0].first + "=" + launch.environment[0].second);
    ProgramOnTerminal program(launch);
    // The driver starts with the pointer at the screen's centre, over item 2.
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && HasPlainLine(program, 15, 13, kItem2, true); }))
        << program.Dump();
    EXPECT_TRUE(HasPlainLine(program, 15, 3, kBanner, false));
    EXPECT_TRUE(HasPlainLine(program, 15, 12, kItem1, false));
    EXPECT_TRUE(HasPlainLine(program, 15, 18, kExit, false));

    program.Send(MouseMovedTo(kItemColumn, kGaussItemRow));
    EXPECT_TRUE(program.WaitFor(
        [&] { return HasPlainLine(program, 15, 12, kItem1, true) && HasPlainLine(program, 15, 13, kItem2, false); }));
    // Off the items the pointer shows again once the idle passes have made up for the hidden ones.
    program.Send(MouseMovedTo(20, 3));
    for (int step = 0; step < 20; ++step) program.Send("\033[C\033[D");  // right and back
    EXPECT_TRUE(program.WaitFor([&] { return HasPlainLine(program, 20, 3, "▒", true); })) << program.Dump();
    EXPECT_TRUE(HasPlainLine(program, 18, 3, "▒▒", false));
    EXPECT_TRUE(HasPlainLine(program, 15, 12, kItem1, false));
  }
  ProgramOnTerminal coloured({.environment = {{"NO_COLOR", ""}}});
  EXPECT_TRUE(coloured.WaitFor([&] { return coloured.HasLine(15, 13, kItem2, kAnsiYellow); })) << coloured.Dump();
}

// A window that tells fewer pixels than it has cells has its pixel size taken as unknown: the picture
// comes, and none of GLib's messages stands on the screen.
TEST(TerminalKinds, FewerPixelsThanCellsAreNoPixelSize) {
  ProgramOnTerminal program({.pixelWidth = 40, .pixelHeight = 400});
  ASSERT_TRUE(GraphicsScreenOpened(program, [&] { return program.PictureCells(1, kRows) > 10; }));
  EXPECT_EQ(program.Output().find("CRITICAL"), std::string::npos) << program.Dump();
}

// The Linux console's fonts have the full block but none of the half and quarter blocks, which would
// show as the font's stand-in: there the graphics screen is drawn in full blocks.
TEST(TerminalKinds, OnTheLinuxConsoleThePictureTakesFullBlocksOnly) {
  ProgramOnTerminal program({.environment = {{"TERM", "linux"}}});
  ASSERT_TRUE(GraphicsScreenOpened(program, [&] { return program.PictureCells(1, kRows) > 10; }));
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns; ++column) {
      const std::uint32_t c = program.CellAt(column, row).chars[0];
      EXPECT_FALSE(c >= 0x2580 && c <= 0x259F && c != 0x2588)
          << "U+" << std::hex << c << " at " << std::dec << column << ", " << row;
    }
  }
}

// A terminal larger than any screen (ncurses keeps sizes below 32768) is taken as 1000 cells wide or
// high, with the screen or the notice in the middle of that, at the start and at a resize; the notice
// names the window's own size.
TEST(TerminalKinds, AbsurdSizesShowTheScreenOrTheNotice) {
  static constexpr int kLargestSide = 1000;
  const auto titleShownAt = [](const ProgramOnTerminal& program, int columns, int rows) {
    const int left = (std::min(columns, kLargestSide) - kColumns) / 2 + 15;
    const int top = (std::min(rows, kLargestSide) - kRows) / 2;
    return program.TextAt(left + 17, top + 9, 16) == "ЧИСЛЕННЫЕ МЕТОДЫ" &&
           program.TextAt(left + 16, top + 18, 5) == "ВЫЙТИ";
  };
  ProgramOnTerminal program({.columns = 40000});
  ASSERT_TRUE(program.WaitFor([&] { return titleShownAt(program, 40000, kRows); })) << program.Output().substr(0, 200);

  program.Resize(40000, 10);
  const int noticeLeft = (kLargestSide - 51) / 2 + 1;
  EXPECT_TRUE(program.WaitFor([&] {
    return program.TextAt(noticeLeft, 5, 51) == "Окно слишком мало: нужно 80 × 24, сейчас 40000 × 10";
  })) << program.TextAt(noticeLeft - 10, 5, 70);

  program.Resize(kColumns, 32768);
  EXPECT_TRUE(program.WaitFor([&] { return titleShownAt(program, kColumns, 32768); }));
  program.Resize(kColumns, kRows);
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
  EXPECT_TRUE(program.Running());
}

}  // namespace
}  // namespace e2e
