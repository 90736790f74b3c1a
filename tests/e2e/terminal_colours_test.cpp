// The PC's colours as terminals of each kind receive them: in 24-bit colour every one of them as RGB,
// black too, foreground and background.

#include <gtest/gtest.h>

#include <string>

#include "program_on_terminal.h"

namespace e2e {
namespace {

// terminfo's direct-colour entries would send the values 0 to 7 as palette numbers: the PC's black
// would be the terminal theme's black (#1D1F21 in alacritty), around a graph in true black. Each entry
// keeps its own form of the RGB sequence, in semicolons or colons.
TEST(TerminalColours, InDirectColourBlackIsSentAsRgb) {
  struct Case {
    const char* term;
    const char* colourTerm;
    const char* blackBackground;
  };
  const Case cases[] = {
      {"alacritty", "truecolor", "\033[48;2;0;0;0m"},
      {"xterm-direct", "", "\033[48:2::0:0:0m"},
      {"xterm-256color", "truecolor", "\033[48:2::0:0:0m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.term);
    ProgramOnTerminal program({.environment = {{"TERM", c.term}, {"COLORTERM", c.colourTerm}}});
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
    program.ReadUntilQuiet(100ms);
    const std::string& output = program.Output();
    EXPECT_NE(output.find(c.blackBackground), std::string::npos);
    for (const char* palette : {"\033[40m", "\033[30m", ";40m", ";30m"}) {
      EXPECT_EQ(output.find(palette), std::string::npos) << palette;
    }
    // libvterm reads the colon form's empty colour space as the red: the cells only in semicolons.
    if (std::string(c.blackBackground).find(':') != std::string::npos) continue;
    for (int row = 1; row <= kRows; ++row) {
      for (int column = 1; column <= kColumns; ++column) {
        ASSERT_EQ(ProgramOnTerminal::Describe(program.CellAt(column, row).bg), "#000000")
            << "(" << column << ", " << row << ")";
      }
    }
  }
}

}  // namespace
}  // namespace e2e
