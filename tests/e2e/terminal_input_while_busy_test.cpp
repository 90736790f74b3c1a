// What the user does at the terminal while the program reads nothing (its tones, the graphics screen's
// drawing) reaches the next read as the mouse's state at that moment; the terminal's redraws meanwhile
// are not put off.

#include <gtest/gtest.h>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace {

using namespace e2e;

bool PictureShown(const ProgramOnTerminal& program) { return program.PictureCells(1, kRows) > 10; }

// A single click and a double click on the initial-approximation button: the second click comes during
// the tones and is no click on the graphics screen, which stays until a click after its drawing.
TEST(TerminalInputWhileBusy, TheGraphicsScreenStaysUntilAClickAfterItsTones) {
  for (const int clicks : {1, 2}) {
    SCOPED_TRACE(testing::Message() << clicks << " clicks");
    ProgramOnTerminal program;
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    program.Send(LeftClickAt(kItemColumn, kNewtonItemRow));
    ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 21, kInitialGuessButton, kAnsiCyan); }));
    program.Send(LeftClickAt(kItemColumn, kInitialGuessButtonRow));
    if (clicks == 2) {
      program.ReadUntilQuiet(100ms);
      program.Send(LeftClickAt(kItemColumn, kInitialGuessButtonRow));
    }
    ASSERT_TRUE(program.WaitFor([&] { return PictureShown(program); })) << program.Dump();
    program.ReadUntilQuiet(500ms);
    EXPECT_TRUE(PictureShown(program)) << program.Dump();

    program.Send(LeftClickAt(kItemColumn, 2));
    EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program) && !PictureShown(program); })) << program.Dump();
  }
}

// With the pointer resting on the return button, one Enter too many after the last number stays typed
// ahead of the result screen and clicks nothing there.
TEST(TerminalInputWhileBusy, AnEnterTypedAheadOfTheResultScreenClicksNothing) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(kItemColumn, kGaussItemRow));
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 23, kReturnButton, kAnsiRed); }));
  program.Send(MouseMovedTo(kItemColumn, kReturnButtonRow) + "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r\r");
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan); })) << program.Dump();
  program.ReadUntilQuiet(2s);  // as long as a click's tones
  EXPECT_TRUE(program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan)) << program.Dump();
  EXPECT_TRUE(program.HasLine(15, 23, kReturnButton, kAnsiYellow));
}

// Ctrl+Z during a click's tones, then "fg": the screen comes back while the tones still play, not
// after them.
TEST(TerminalInputWhileBusy, FgDuringTheTonesDrawsTheScreenAtOnce) {
  ProgramOnTerminal program({.asJob = true});
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(kItemColumn, kGaussItemRow));
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 12, kItem1, kAnsiYellow); }));
  program.Send("\x1a");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowText(3) == kStoppedNotice; })) << program.Dump();

  program.Resume();
  // What the tones showed, the title screen with the chosen item, or what comes after them.
  const auto someScreen = [&] {
    return program.AlternateScreen() && (TitleShown(program) || program.HasLine(15, 6, kGaussTitle, kAnsiGreen));
  };
  ASSERT_TRUE(program.WaitFor(someScreen)) << program.Dump();
  EXPECT_TRUE(TitleShown(program) && program.HasLine(15, 12, kItem1, kAnsiYellow)) << program.Dump();
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(15, 6, kGaussTitle, kAnsiGreen); })) << program.Dump();
}

}  // namespace
