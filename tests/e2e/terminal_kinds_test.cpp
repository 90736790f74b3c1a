// The program on the kinds of terminal people have, through their terminfo entries: without an
// alternate screen, with direct colour, without colour.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "program_on_terminal.h"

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
