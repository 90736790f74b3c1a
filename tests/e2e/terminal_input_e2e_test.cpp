// What reaches the Gauss entry from a real terminal besides plain keys: a pasted row with Tabs, a NUL
// typed inside a number, the Linux console's function keys, the answers terminals send unasked, and
// sequences that a slow link splits.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace {

using namespace e2e;

constexpr int kAnsiLightRed = 9;

void OpenGaussEntry(ProgramOnTerminal& program) {
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(kItemColumn, kGaussItemRow));
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kGridBottom, kAnsiGreen); })) << program.Dump();
}

TEST(TerminalInput, TabsSeparateNumbersAndTerminalAnswersTypeNothing) {
  ProgramOnTerminal program;
  OpenGaussEntry(program);
  // Rows as pasted from a spreadsheet, with a colour report, a setting report and F1 to F5 between them.
  program.Send("2\t1\t0\t0\t3\r\033]11;rgb:0000/0000/0000\033\\");
  program.Send("1\t3\t1\t0\t5\r\033P1$r0m\033\\\033[[A\033[[B\033[[C\033[[D\033[[E");
  program.Send("0\t1\t4\t1\t6\r\033]10;rgb:ffff/ffff/ffff\a0\t0\t1\t5\t6\r");
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan); })) << program.Dump();
  EXPECT_TRUE(program.HasLine(13, 20, "X1 = 1.000", kAnsiCyan));
  EXPECT_TRUE(program.HasLine(5, 12, "2.00  │1.00  │0.00  │0.00  │3.00", kAnsiCyan)) << program.RowText(12);
}

TEST(TerminalInput, ANulInsideANumberIsRefusedWithTheHint) {
  ProgramOnTerminal program;
  OpenGaussEntry(program);
  program.Send(
      std::string("1\0"
                  "2\r",
                  4));
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(34, 20, "ВВЕДИТЕ ЧИСЛО", kAnsiLightRed); }))
      << program.Dump();
  EXPECT_EQ(program.TextAt(23, 11, 6), "      ") << "the refused echo is wiped";
}

// Over a slow link a terminal's report or answer may come in pieces far apart: once it has begun, its
// rest is waited for and none of it is typed. The system's first number, 2, is typed around them.
TEST(TerminalInput, ASequenceSplitOverASlowLinkTypesNothing) {
  ProgramOnTerminal program;
  OpenGaussEntry(program);
  const auto sendSlowly = [&](const std::string& first, const std::string& rest) {
    program.Send(first);
    std::this_thread::sleep_for(400ms);
    program.Send(rest);
  };
  sendSlowly("\033[<35;20;", "5M");                    // a mouse report
  sendSlowly("2\033[?62;", "4c");                      // the device attributes' answer
  sendSlowly("\033]11;rgb:0000/", "0000/0000\033\\");  // a colour report
  program.Send("\t1\t0\t0\t3\r1\t3\t1\t0\t5\r0\t1\t4\t1\t6\r0\t0\t1\t5\t6\r");
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan); })) << program.Dump();
  EXPECT_TRUE(program.HasLine(5, 12, "2.00  │1.00  │0.00  │0.00  │3.00", kAnsiCyan)) << program.RowText(12);
}

}  // namespace
