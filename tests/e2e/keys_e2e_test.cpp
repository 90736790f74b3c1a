// The built program on a pseudo-terminal driven by keys alone, and the hint under the PC's screen in a
// terminal with a row to spare.

#include <sys/wait.h>

#include <gtest/gtest.h>

#include <string>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace {

using namespace e2e;

constexpr const char* kTridiagonal = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r";

constexpr const char* kTab = "\t";
constexpr const char* kShiftTab = "\033[Z";
constexpr const char* kUp = "\033[A";
constexpr const char* kDown = "\033[B";
constexpr const char* kEnter = "\r";
constexpr const char* kEscape = "\033";  // alone: the program waits a moment for more before it takes it

constexpr const char* kTitleHint = "Мышь или ↑↓ и Enter — выбрать пункт";
constexpr const char* kEntryHint = "Введите 20 чисел через пробел, Enter — ввод, Backspace — стереть, Esc — в меню";
constexpr const char* kReturnHint = "Esc — вернуться в меню";
constexpr const char* kGraphicsHint = "Щелчок или Esc — продолжить";

// The line shows yellow: its left half, where the pointer, which stays visible over some lines, is not.
bool Hovered(const ProgramOnTerminal& program, int row, const std::string& line) {
  return program.HasLine(15, row, program.TextAt(15, row, 20), kAnsiYellow) && program.RowShows(row, line);
}

bool OnTitle(const ProgramOnTerminal& program) { return TitleShown(program) && program.RowShows(12, "ЛИНЕЙНЫЕ"); }
bool OnNewton(const ProgramOnTerminal& program) { return program.RowShows(11, "РЕШЕНИЕ"); }
bool OnRungeKutta(const ProgramOnTerminal& program) { return program.RowShows(8, "Рунге - Кутта"); }
bool OnGaussEntry(const ProgramOnTerminal& program) { return program.RowShows(9, "ВВЕДИТЕ ДАННЫЕ"); }
bool OnGaussResult(const ProgramOnTerminal& program) { return program.RowShows(9, "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ"); }
bool OnGraphics(const ProgramOnTerminal& program) { return program.PictureCells(1, kRows) > 10; }

TEST(KeysEndToEnd, KeysAloneReachEveryScreenAndEndTheProgram) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // The pointer starts on item 2, Newton's method: Down leads to its other button, which opens the
  // graphics screen, and Esc closes that.
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnNewton(program); })) << program.Dump();
  program.Send(kDown);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 21, kInitialGuessButton); })) << program.Dump();
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnGraphics(program); }, 15s)) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // Shift+Tab from the row of the button that opened the graphics goes up to the exit item, and on
  // to item 3.
  program.Send(kShiftTab);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 18, kExit); }));
  program.Send(kShiftTab);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 14, kItem3); }));
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnRungeKutta(program); })) << program.Dump();
  program.Send(kEscape);  // the return button's click
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // Tab goes round from the return button's row to item 1; Esc leaves the entry at once.
  program.Send(kTab);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 12, kItem1); }));
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnGaussEntry(program); })) << program.Dump();
  program.Send("2 1 0");
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // The pointer is still on item 1: the entry again, its numbers, and Tab to the return button.
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnGaussEntry(program); })) << program.Dump();
  program.Send(kTridiagonal);
  ASSERT_TRUE(program.WaitFor([&] { return OnGaussResult(program); })) << program.Dump();
  program.Send(kTab);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 23, kReturnButton); }));
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // Esc on the title does nothing; Up from the return button's row is the exit item.
  program.Send(kEscape);
  program.Send(kUp);
  ASSERT_TRUE(program.WaitFor([&] { return Hovered(program, 18, kExit); }));
  program.Send(kEnter);
  const int status = program.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// In 80 × 26 the row under the PC's screen says what the screen wants; in 80 × 25 nothing is added.
TEST(KeysEndToEnd, TheHintStandsUnderTheScreenWhereThereIsARowForIt) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();
  program.ReadUntilQuiet(300ms);
  EXPECT_EQ(program.Output().find("Enter —"), std::string::npos);
  EXPECT_EQ(program.RowText(25), "");

  program.Resize(kColumns, kRows + 1);
  const auto hintShown = [&](const char* hint) {
    return program.WaitFor([&] { return program.RowShows(kRows + 1, hint); });
  };
  ASSERT_TRUE(hintShown(kTitleHint)) << program.Dump();
  EXPECT_TRUE(OnTitle(program));
  // Centred under the 80 columns, in light grey, which reads at 9:1 on black (dark grey, where bright
  // black is dim, as urxvt's #4D4D4D, at less than the 4.5:1 that text needs).
  EXPECT_EQ(program.TextAt(23, kRows + 1, 4), "Мышь");
  EXPECT_TRUE(ProgramOnTerminal::IsIndexed(program.CellAt(23, kRows + 1).fg, kAnsiLightGrey))
      << ProgramOnTerminal::Describe(program.CellAt(23, kRows + 1).fg);

  program.Send(kUp);
  program.Send(kEnter);
  ASSERT_TRUE(hintShown(kEntryHint)) << program.Dump();
  EXPECT_TRUE(OnGaussEntry(program));
  program.Send(kTridiagonal);
  ASSERT_TRUE(hintShown(kReturnHint)) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] { return OnGaussResult(program); })) << program.Dump();

  program.Send(kEscape);
  ASSERT_TRUE(hintShown(kTitleHint)) << program.Dump();
  program.Send(kDown);  // from the return button's row round to item 1, then item 2
  program.Send(kDown);
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnNewton(program); })) << program.Dump();
  EXPECT_TRUE(hintShown(kReturnHint)) << program.Dump();
  program.Send(kDown);
  program.Send(kEnter);
  ASSERT_TRUE(hintShown(kGraphicsHint)) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] { return OnGraphics(program); }, 15s)) << program.Dump();

  // Back to 80 × 25: the PC's screen alone, exact.
  program.Resize(kColumns, kRows);
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();
  program.ReadUntilQuiet(300ms);
  for (int row = 1; row <= kRows; ++row) EXPECT_FALSE(program.RowShows(row, "Enter —")) << row;
  EXPECT_EQ(program.RowText(25), "");
}

}  // namespace

namespace {

bool OnZeroPivot(const ProgramOnTerminal& program) { return program.RowShows(9, "ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ"); }

TEST(KeysEndToEnd, PSolvesTheSystemWithPivotingAndVTakesAStudentsEquation) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // A solvable system whose second pivot in place is 0: the message, then P for the row exchange, and
  // back to the message.
  program.Send(kUp);
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnGaussEntry(program); })) << program.Dump();
  program.Send("1 1 0 0 2 1 1 1 0 3 0 1 1 1 3 0 0 1 1 2\r");
  ASSERT_TRUE(program.WaitFor([&] { return OnZeroPivot(program); })) << program.Dump();
  program.Send("p");
  ASSERT_TRUE(program.WaitFor([&] {
    return program.RowShows(8, "ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3") && program.RowShows(9, "С ВЫБОРОМ ГЛАВНОГО ЭЛЕМЕНТА") &&
           program.RowShows(20, "X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  })) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return OnZeroPivot(program); })) << program.Dump();
  program.Send(kEscape);
  ASSERT_TRUE(program.WaitFor([&] { return OnTitle(program); })) << program.Dump();

  // Newton's method, V in the Russian layout, and x² − 2 from 1.
  program.Send(kDown);  // from the return button's row round to item 1, then item 2
  program.Send(kDown);
  program.Send(kEnter);
  ASSERT_TRUE(program.WaitFor([&] { return OnNewton(program); })) << program.Dump();
  program.Send("м");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowShows(9, "ВАШ ВАРИАНТ"); })) << program.Dump();
  program.Send("x^2 - 2\r1\r\r\r\r");
  ASSERT_TRUE(program.WaitFor([&] {
    return program.RowShows(15, "1.4142135624") && program.RowShows(8, "УРАВНЕНИЕ    x^2-2 = 0") &&
           program.RowShows(9, "ПРОИЗВОДНАЯ  2*x");
  })) << program.Dump();
}

}  // namespace
