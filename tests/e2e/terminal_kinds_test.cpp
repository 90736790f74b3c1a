// The program on the kinds of terminal people have, through their terminfo entries: without an
// alternate screen, with direct colour, without colour.

#include <sys/wait.h>

#include <gtest/gtest.h>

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
      if (row != zeroRow) EXPECT_EQ(program.RowText(row), "") << row;
    }
  }
}

}  // namespace
}  // namespace e2e
