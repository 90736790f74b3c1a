// The steps view of the built program on a pseudo-terminal: S and its Russian Ы open it from a result
// screen, the page keys as a terminal sends them turn its pages, and Esc brings the result screen back.

#include <gtest/gtest.h>

#include <string>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace {

using namespace e2e;

constexpr const char* kEnter = "\r";
constexpr const char* kEscape = "\033";
constexpr const char* kPageDown = "\033[6~";
constexpr const char* kEnd = "\033[F";
constexpr const char* kHome = "\033[1~";
constexpr const char* kRungeKuttaRow = "1.28402541         1.28402542      1.0     0.0000000080";

TEST(StepsEndToEnd, SOpensTheStepsAndTheTerminalsPageKeysTurnThem) {
  ProgramOnTerminal program({.rows = kRows + 1});
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
  program.Send("\033[B");  // from item 2, where the pointer starts, to the Runge–Kutta item
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(21, kRungeKuttaRow); })) << program.Dump();
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(kRows + 1, "S (Ы) — шаги решения"); })) << program.Dump();

  program.Send("S");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(5, "Уравнение и формулы  (1/3)"); })) << program.Dump();
  // The button back leads nowhere from the first page: dark grey.
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(16, 23, "   <── НАЗАД    ", 8); })) << program.Dump();
  program.Send(kPageDown);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(5, "Наклоны на каждом шаге  (2/3)"); })) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] {
    return program.RowShows(10, "│  1 │ 0.0 │ 1.00000000 │ 0.00000000 │ 0.02500000 │");
  })) << program.Dump();
  program.Send(kEnd);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(5, "(3/3)"); })) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] { return program.RowShows(19, "1.28402541 │ 1.28402542 │ 0.0000000080"); }))
      << program.Dump();
  program.Send(kHome);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(5, "(1/3)"); })) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(21, kRungeKuttaRow); })) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(18, 21, "1.28402541", kAnsiRed); })) << program.Dump();

  // Ы, the same key in the Russian layout, opens it too.
  program.Send("Ы");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(5, "(1/3)"); })) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(21, kRungeKuttaRow); })) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
}

}  // namespace
