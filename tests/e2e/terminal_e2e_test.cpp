// The built program on a pseudo-terminal, read back by libvterm: the screens with their colours, the
// terminal left as it was on every way out, stops and resizes, other charsets, unusable terminal types.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "program_on_terminal.h"
#include "screen_texts.h"

namespace {

using namespace e2e;

// The title screen's lines in their colours, the menu item `hovered` (1 to 3) in yellow.
void ExpectTitleScreen(const ProgramOnTerminal& program, int hovered) {
  const auto item = [&](int number) { return number == hovered ? kAnsiYellow : kAnsiGreen; };
  EXPECT_TRUE(program.HasLine(15, 3, kBanner, kAnsiWhite));
  EXPECT_TRUE(program.HasLine(15, 9, kTitle, kAnsiCyan));
  EXPECT_TRUE(program.HasLine(15, 11, kShaded, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 12, kItem1, item(1)));
  EXPECT_TRUE(program.HasLine(15, 13, kItem2, item(2)));
  EXPECT_TRUE(program.HasLine(15, 14, kItem3, item(3)));
  EXPECT_TRUE(program.HasLine(15, 15, kShaded, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 17, kFrameTop, kAnsiRed));
  EXPECT_TRUE(program.HasLine(15, 18, kExit, kAnsiRed));
  EXPECT_TRUE(program.HasLine(15, 19, kFrameBottom, kAnsiRed));
}

TEST(TerminalEndToEnd, TitleScreenHoverAndExit) {
  ProgramOnTerminal program;
  // The driver starts with the pointer at the screen's centre: the menu's first pass finds it over item 2.
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.HasLine(15, 13, kItem2, kAnsiYellow); }))
      << program.Output();
  EXPECT_TRUE(program.AlternateScreen());
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_MOVE);
  EXPECT_FALSE(program.CursorVisible());

  ExpectTitleScreen(program, 2);
  EXPECT_TRUE(program.HasLine(15, 24, program.TextAt(15, 24, 51), kAnsiCyan));
  for (int row : {1, 2, 4, 5, 6, 7, 8, 10, 16, 20, 21, 22, 23, 25}) EXPECT_EQ(program.RowText(row), "") << row;

  // Hovering item 1 turns it yellow, without a click.
  program.Send(MouseMovedTo(41, 12));
  EXPECT_TRUE(program.WaitFor(
      [&] { return program.HasLine(15, 12, kItem1, kAnsiYellow) && program.HasLine(15, 13, kItem2, kAnsiGreen); }));

  // Off the items the driver's pointer shows again, once the idle passes have made up for the
  // hidden ones: the cell keeps its character, its colours become (attribute AND 77h) XOR 77h.
  program.Send(MouseMovedTo(20, 3));
  for (int step = 0; step < 20; ++step) program.Send("\033[C\033[D");
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(20, 3, "▒", kAnsiBlack, kAnsiLightGrey); }));
  EXPECT_TRUE(program.HasLine(18, 3, "▒▒", kAnsiWhite));

  // The exit item: yellow under the pointer, and a click ends the program after its tones.
  program.Send(MouseMovedTo(41, 18));
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kExit, kAnsiYellow); }));
  program.Send(LeftClickAt(41, 18));
  const int status = program.WaitForEnd();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ExpectTerminalRestored(program);
  // The shut-down's "0", in green, where the shell goes on.
  EXPECT_EQ(program.RowText(2), "0");
  EXPECT_TRUE(ProgramOnTerminal::IsIndexed(program.CellAt(1, 2).fg, kAnsiGreen))
      << ProgramOnTerminal::Describe(program.CellAt(1, 2).fg);
  for (int row = 3; row <= kRows; ++row) EXPECT_EQ(program.RowText(row), "") << row;
}

// Ctrl+C, SIGTERM and SIGHUP end the program with the codes a shell gives for them; SIGQUIT (Ctrl+\\),
// the crash signals and every other signal whose default action ends a process keep that action. Each way, the terminal
// is left as it was, also when the signal comes while a click's tones play.
TEST(TerminalEndToEnd, SignalsLeaveTheTerminalAsItWas) {
  struct Case {
    int signal;
    const char* keys;  // typed at the terminal instead of a kill
    bool duringTones;  // sent while the exit item's tones play, which would end with code 0
    int exitCode;      // 0: ended by the signal itself
  };
  const Case cases[] = {
      {SIGINT, "\x03", false, 130},  {SIGINT, "\x03", true, 130},    {SIGTERM, nullptr, false, 143},
      {SIGHUP, nullptr, false, 129}, {SIGTERM, nullptr, true, 143},  {SIGQUIT, "\x1c", false, 0},
      {SIGSEGV, nullptr, false, 0},  {SIGABRT, nullptr, false, 0},   {SIGBUS, nullptr, false, 0},
      {SIGFPE, nullptr, false, 0},   {SIGPIPE, nullptr, false, 0},   {SIGUSR1, nullptr, false, 0},
      {SIGUSR2, nullptr, false, 0},  {SIGALRM, nullptr, false, 0},   {SIGVTALRM, nullptr, false, 0},
      {SIGPROF, nullptr, false, 0},  {SIGXCPU, nullptr, false, 0},   {SIGXFSZ, nullptr, false, 0},
      {SIGSYS, nullptr, false, 0},   {SIGTRAP, nullptr, false, 0},   {SIGPOLL, nullptr, false, 0},
      {SIGPWR, nullptr, false, 0},   {SIGSTKFLT, nullptr, false, 0}, {SIGRTMIN, nullptr, false, 0},
      {SIGRTMAX, nullptr, false, 0}, {SIGUSR1, nullptr, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(strsignal(c.signal)) + (c.keys ? " typed" : "") + (c.duringTones ? " during tones" : ""));
    ProgramOnTerminal program;
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    if (c.duringTones) {
      program.Send(LeftClickAt(41, 18));
      ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kExit, kAnsiYellow); }));
    }
    if (c.keys) {
      program.Send(c.keys);
    } else {
      kill(program.Pid(), c.signal);
    }
    const int status = program.WaitForEnd();
    if (c.exitCode != 0) {
      ASSERT_TRUE(WIFEXITED(status)) << status;
      EXPECT_EQ(WEXITSTATUS(status), c.exitCode);
    } else {
      ASSERT_TRUE(WIFSIGNALED(status)) << status;
      EXPECT_EQ(WTERMSIG(status), c.signal);
    }
    ExpectTerminalRestored(program);
    for (int row = 2; row <= kRows; ++row) EXPECT_EQ(program.RowText(row), "") << row;
  }
}

// The shell shares the terminal's file status flags with the program, which writes its last bytes
// without blocking: a shell that found the terminal non-blocking after it would get EAGAIN on its next
// read. The flags are read by a command that the shell runs next on the same terminal.
TEST(TerminalEndToEnd, TheTerminalIsLeftBlockingForTheShell) {
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "Ctrl+C" : "the exit item");
    ProgramOnTerminal program({.command = {"/bin/sh", "-c", "trap : INT; \"$0\"; grep '^flags:' /proc/self/fdinfo/0",
                                           ProgramPath()}});
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    program.Send(bySignal ? "\x03" : LeftClickAt(41, 18));
    program.WaitForEnd();
    const std::size_t flagsAt = program.Output().rfind("flags:");
    ASSERT_NE(flagsAt, std::string::npos) << program.Output();
    const long flags = std::strtol(program.Output().c_str() + flagsAt + 6, nullptr, 8);
    EXPECT_EQ(flags & O_NONBLOCK, 0) << std::oct << flags;
  }
}

// The pointer's reports that came while the program did not read (here during the exit item's tones)
// are not left for the shell to read, whether the program ends by the exit item or by a signal.
TEST(TerminalEndToEnd, NoPointerReportIsLeftForTheShell) {
  for (const bool bySignal : {false, true}) {
    SCOPED_TRACE(bySignal ? "SIGTERM" : "the exit item");
    ProgramOnTerminal program({.holdTerminal = true});
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    program.Send(LeftClickAt(41, 18));
    ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kExit, kAnsiYellow); }));
    for (int column = 30; column < 50; ++column) program.Send(MouseMovedTo(column, 18));
    if (bySignal) kill(program.Pid(), SIGTERM);
    const int status = program.WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), bySignal ? 143 : 0);
    ExpectTerminalRestored(program);
    EXPECT_EQ(program.UnreadInput(), 0);
  }
}

// Ctrl+S is no flow control while the program runs, which would freeze its screen and every write it
// makes; and where the terminal takes no output at all, a signal still ends the program at once, with
// the terminal's modes put back.
TEST(TerminalEndToEnd, HeldUpOutputKeepsNoSignalFromEndingTheProgram) {
  for (const bool typed : {true, false}) {
    SCOPED_TRACE(typed ? "Ctrl+S typed" : "output held up");
    ProgramOnTerminal program({.holdTerminal = true});
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    if (typed) {
      program.Send("\x13");
    } else {
      program.HoldOutput(true);
    }
    // Each hover change has the program write.
    for (int pass = 0; pass < 5; ++pass) program.Send(MouseMovedTo(41, 12) + MouseMovedTo(41, 13));
    program.ReadUntilQuiet(200ms);
    kill(program.Pid(), SIGTERM);
    // Putting the terminal back waits half a second at most; the rest is room for a busy machine.
    ASSERT_TRUE(program.WaitFor([&] { return !program.Running(); }, 2s));
    program.HoldOutput(false);
    const int status = program.WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 143);
    EXPECT_TRUE(program.ModesAsBefore());
    if (typed) ExpectTerminalRestored(program);
  }
}

// Under a shell with job control, Ctrl+Z gives the terminal back as it was and stops the program;
// "fg" brings its modes back and the whole screen as it was: here the Gauss entry in the middle of
// a line, with its echo and its cursor, which then goes on.
TEST(TerminalEndToEnd, CtrlZStopsAndFgRedrawsTheGaussEntryMidTyping) {
  ProgramOnTerminal program({.asJob = true});
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(41, 12));  // item 1, the cell (40, 11)
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kGridBottom, kAnsiGreen); }));
  program.Send("2 1 0");
  const auto entryShown = [&] {
    return program.HasLine(15, 6, kGaussTitle, kAnsiGreen) && program.HasLine(15, 10, kGridTop, kAnsiGreen) &&
           program.HasLine(23, 11, "2 1 0", kAnsiGreen) && program.HasLine(15, 23, kReturnButton, kAnsiRed);
  };
  ASSERT_TRUE(program.WaitFor(entryShown));

  program.Send("\x1a");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowText(3) == kStoppedNotice; })) << program.RowText(3);
  ExpectTerminalRestored(program);

  program.Resume();
  EXPECT_TRUE(program.WaitFor([&] { return program.AlternateScreen() && entryShown(); })) << program.Dump();
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_MOVE);
  EXPECT_FALSE(program.CursorVisible());  // hidden since start-up, as the PC's text cursor is
  EXPECT_FALSE(program.ModesAsBefore());  // the program's own: no echo, no line editing by the terminal
  program.Send(" 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r");
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan); }));
}

// A user types a system of four equations into the Gauss entry, all on one line, and gets its roots
// and residuals; the return button leads back to the title screen.
TEST(TerminalEndToEnd, AGaussSystemTypedAtTheTerminalIsSolved) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(41, 12));
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 18, kGridBottom, kAnsiGreen); }));
  program.Send("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r");
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(58, 20, "X4 = 1.000", kAnsiCyan); })) << program.RowText(20);
  EXPECT_TRUE(program.HasLine(13, 20, "X1 = 1.000", kAnsiCyan));
  EXPECT_TRUE(program.HasLine(28, 20, "X2 = 1.000", kAnsiCyan));
  EXPECT_TRUE(program.HasLine(43, 20, "X3 = 1.000", kAnsiCyan));
  EXPECT_TRUE(program.HasLine(62, 18, "4.72", kAnsiCyan)) << program.RowText(18);
  program.Send(LeftClickAt(41, 23));
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program); }));
}

// The graphics screen in coloured symbols: a stop and "fg" bring it back, with no cursor over it, a larger terminal
// gets it drawn anew at its size, and a click closes it to the title screen.
TEST(TerminalEndToEnd, TheGraphicsScreenInTheTerminal) {
  ProgramOnTerminal program({.asJob = true});
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send(LeftClickAt(41, 13));  // item 2, Newton
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 21, kInitialGuessButton, kAnsiCyan); }));
  program.Send(LeftClickAt(41, 21));  // the initial-approximation button, MouseRow 20
  const auto pictureShown = [&] { return program.WaitFor([&] { return program.PictureCells(1, kRows) > 10; }); };
  ASSERT_TRUE(pictureShown()) << program.Dump();
  EXPECT_FALSE(program.CursorVisible());

  program.Send("\x1a");
  ASSERT_TRUE(program.WaitFor([&] { return program.RowText(3) == kStoppedNotice; }));
  ExpectTerminalRestored(program);
  EXPECT_EQ(program.PictureCells(1, kRows), 0);
  program.Resume();
  EXPECT_TRUE(pictureShown());
  program.ReadUntilQuiet(200ms);
  EXPECT_FALSE(program.CursorVisible());

  // 100 × 30 holds the picture 96 × 30: its lower caption comes below the old screen's last row.
  program.Resize(100, 30);
  EXPECT_TRUE(program.WaitFor([&] { return program.RowShows(27, "точка начального приближения"); })) << program.Dump();
  program.Resize(kColumns, kRows);
  EXPECT_TRUE(pictureShown());

  program.Send(LeftClickAt(41, 12));
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.PictureCells(1, kRows) == 0; }));
}

// Smaller than 80 × 24, the terminal shows a centred notice with its size instead of a cut screen, shorter where
// it is narrow. Meanwhile keys wait and the pointer's reports are dropped: a click at a menu item
// chooses nothing, and a button held down as the terminal shrank is let go. Enlarged again, the
// screen comes back whole, and the keys move the pointer from where it was.
TEST(TerminalEndToEnd, ATooSmallTerminalShowsANoticeAndHoldsInputBack) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  program.Send("\033[<0;41;9M");  // the left button down on the cell (40, 8), between the lines
  ASSERT_TRUE(program.WaitFor([&] { return program.HasLine(15, 13, kItem2, kAnsiGreen); }));

  program.Resize(60, 20);
  const auto wideNotice = [&] {
    return program.RowText(10) == "      Окно слишком мало: нужно 80 × 24, сейчас 60 × 20" &&
           program.RowText(11) == "      Terminal too small: 80 × 24 needed, now 60 × 20";
  };
  ASSERT_TRUE(program.WaitFor(wideNotice)) << program.RowText(10);
  for (int row = 1; row <= 20; ++row) {
    if (row == 10 || row == 11) continue;
    EXPECT_EQ(program.RowText(row), "") << row;
  }
  program.Send("\033[<0;41;9m" + MouseMovedTo(41, 12) + LeftClickAt(41, 12) + "\033[B");

  program.Resize(20, 6);
  const auto narrowNotice = [&] {
    return program.RowText(1) == " Окно слишком мало:" && program.RowText(2) == "   нужно 80 × 24," &&
           program.RowText(3) == "   сейчас 20 × 6" && program.RowText(4) == "Terminal too small:" &&
           program.RowText(5) == "  80 × 24 needed," && program.RowText(6) == "     now 20 × 6";
  };
  EXPECT_TRUE(program.WaitFor(narrowNotice)) << program.Dump();

  // One row short of 24 is too small still.
  program.Resize(kColumns, kRows - 2);
  EXPECT_TRUE(program.WaitFor([&] { return program.RowShows(12, "Terminal too small: 80 × 24 needed, now 80 × 23"); }))
      << program.Dump();

  program.Resize(kColumns, kRows);
  // The next line down from (40, 8): item 1.
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.HasLine(15, 12, kItem1, kAnsiYellow); }));
  ExpectTitleScreen(program, 1);
  // No button is down: the menu follows the pointer and chooses nothing.
  program.Send(MouseMovedTo(41, 14));
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(15, 14, kItem3, kAnsiYellow); }));
  program.Send(MouseMovedTo(41, 13));
  EXPECT_TRUE(program.WaitFor(
      [&] { return program.HasLine(15, 13, kItem2, kAnsiYellow) && program.HasLine(15, 14, kItem3, kAnsiGreen); }));
}

// 80 × 24, where most terminals open: every screen is shown whole, row 25 being blank, and no notice.
// Once the Gauss entry's echo stands on row 25, after empty Enters, rows 2 to 25 are shown instead,
// and rows 1 to 24 again when the results leave row 25 blank. The clicks land on the rows shown.
TEST(TerminalEndToEnd, TwentyFourRowsShowEveryScreenAndTheLastRowWhileItIsWritten) {
  ProgramOnTerminal program({.rows = kRows - 1});
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.HasLine(15, 13, kItem2, kAnsiYellow); }))
      << program.Dump();
  ExpectTitleScreen(program, 2);
  program.Send(LeftClickAt(41, 12));
  ASSERT_TRUE(program.WaitFor([&] {
    return program.HasLine(15, 6, kGaussTitle, kAnsiGreen) && program.HasLine(15, 18, kGridBottom, kAnsiGreen) &&
           program.HasLine(15, 23, kReturnButton, kAnsiRed);
  })) << program.Dump();

  for (int enter = 0; enter < 20; ++enter) program.Send("\r");
  program.Send("1 2 3");
  const auto lastRowShown = [&] {
    return program.HasLine(1, 24, "1 2 3", kAnsiGreen) && program.HasLine(15, 5, kGaussTitle, kAnsiGreen) &&
           program.HasLine(15, 22, kReturnButton, kAnsiRed);
  };
  ASSERT_TRUE(program.WaitFor(lastRowShown)) << program.Dump();

  program.Send(" 4 5 6 7 8 9 1 2 3 4 5 6 7 8 9 1 2\r");
  ASSERT_TRUE(program.WaitFor([&] {
    return program.RowShows(9, "ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ") && program.HasLine(15, 23, kReturnButton, kAnsiRed);
  })) << program.Dump();
  EXPECT_TRUE(program.HasLine(15, 6, kGaussTitle, kAnsiGreen));
  program.Send(LeftClickAt(41, 23));
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Dump();
}

// The window's own size counts, whatever LINES and COLUMNS a shell left in the environment.
TEST(TerminalEndToEnd, TheWindowsSizeCountsNotLinesAndColumns) {
  ProgramOnTerminal program({.environment = {{"LINES", "20"}, {"COLUMNS", "60"}}});
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.HasLine(15, 18, kExit, kAnsiRed); }))
      << program.Dump();
}

// Outside UTF-8 the program writes the locale's own charset (read back here through iconv): every
// character that charset has, and ASCII stand-ins for the others. The notice follows it too.
TEST(TerminalEndToEnd, OtherCharsetsGetTheirOwnCharactersAndAsciiStandIns) {
  struct Case {
    const char* locale;
    const char* charset;
    const char* title;
    const char* item1;
    const char* exit;
    const char* frameTop;
    const char* notice;  // its first line in a terminal of 60 × 20, and where that starts
    int noticeColumn;
  };
  const Case cases[] = {
      {"ru_RU.KOI8-R", "KOI8-R", kTitle, kItem1, kExit, kFrameTop, "Окно слишком мало: нужно 80 x 24, сейчас 60 x 20",
       7},
      {"ru_RU.IBM866", "IBM866", kTitle, kItem1, kExit, kFrameTop, "Окно слишком мало: нужно 80 x 24, сейчас 60 x 20",
       7},
      {"ru_RU.ISO-8859-5", "ISO-8859-5", "...:::########## ЧИСЛЕННЫЕ МЕТОДЫ ###########:::...",
       "...::    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ::...", "|:::::######### ВЫЙТИ ИЗ ПРОГРАММЫ ##########:::::|",
       "+-------------------------------------------------+", "Окно слишком мало: нужно 80 x 24, сейчас 60 x 20", 7},
      {"C", "ASCII", "...:::########## CISLENNYE METODY ###########:::...",
       "...::    LINEJNYE ALGEBRAICESKIE URAVNENIA    ::...", "|:::::######### VYJTI IZ PROGRAMMY ##########:::::|",
       "+-------------------------------------------------+", "Terminal too small: 80 x 24 needed, now 60 x 20", 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    ProgramOnTerminal program({.environment = {{"LC_ALL", c.locale}, {"LOCPATH", TEST_LOCALES}}, .charset = c.charset});
    // Row 24, the last with text, comes last.
    ASSERT_TRUE(program.WaitFor([&] { return program.RowText(24) != ""; })) << program.RowText(9);
    EXPECT_TRUE(program.HasLine(15, 9, c.title, kAnsiCyan));
    EXPECT_TRUE(program.HasLine(15, 12, c.item1, kAnsiGreen));
    EXPECT_TRUE(program.HasLine(15, 17, c.frameTop, kAnsiRed));
    EXPECT_TRUE(program.HasLine(15, 18, c.exit, kAnsiRed));
    program.Resize(60, 20);
    const std::string notice = std::string(c.noticeColumn - 1, ' ') + c.notice;
    EXPECT_TRUE(program.WaitFor([&] { return program.RowText(10) == notice; })) << program.RowText(10);
  }
}

// Ctrl+Z hands the terminal to the shell; going on takes it back and draws the screen again.
TEST(TerminalEndToEnd, StopAndContinueTakeTheTerminalBack) {
  ProgramOnTerminal program;
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
  const std::size_t before = program.Output().size();
  // Here nothing stops the program (no shell has job control over it), so it takes the terminal
  // back at once, on the alternate screen that its return has cleared.
  kill(program.Pid(), SIGTSTP);
  const auto handedOverAndBack = [&] {
    const std::size_t left = program.Output().find("\033[?1049l", before);
    return left != std::string::npos && program.Output().find("\033[?1003h", left) != std::string::npos &&
           program.AlternateScreen();
  };
  ASSERT_TRUE(program.WaitFor(handedOverAndBack)) << program.Output().substr(before);
  kill(program.Pid(), SIGCONT);
  EXPECT_TRUE(program.WaitFor([&] { return TitleShown(program) && !program.CursorVisible(); }));
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_MOVE);
  program.Send(MouseMovedTo(41, 12));
  EXPECT_TRUE(program.WaitFor([&] { return program.HasLine(15, 12, kItem1, kAnsiYellow); }));
}

// Where the terminal says it shows any RGB colour, the PC's colours come as their exact VGA values.
TEST(TerminalEndToEnd, DirectColourGivesVgaRgb) {
  ProgramOnTerminal program({.environment = {{"TERM", "vte-256color"}, {"COLORTERM", "truecolor"}}});
  const auto foreground = [&](int column, int row) {
    return ProgramOnTerminal::Describe(program.CellAt(column, row).fg);
  };
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && foreground(15, 13) == "#FFFF55"; }))
      << program.Output();
  EXPECT_EQ(foreground(15, 3), "#FFFFFF");
  EXPECT_EQ(foreground(15, 9), "#00AAAA");
  EXPECT_EQ(foreground(15, 12), "#00AA00");
  EXPECT_EQ(foreground(15, 13), "#FFFF55");
  EXPECT_EQ(foreground(15, 18), "#AA0000");
}

// Without a TERM that names a terminal able to place text at a cell, the program says so in one line
// and ends with code 2, having sent the terminal nothing else: no mode, no screen, nothing of TERM that
// would act on it.
TEST(TerminalEndToEnd, WithoutAUsableTerminalTypeItSaysSoBeforeTouchingTheScreen) {
  const Launch launches[] = {
      {.unset = {"TERM"}},
      {.environment = {{"TERM", ""}}},
      {.environment = {{"TERM", "dumb"}}},
      {.environment = {{"TERM", "unknown"}}},
      {.environment = {{"TERM", "no-such-terminal"}}},
      {.environment = {{"TERM", "\x1b]0;owned\a"}}},  // repeated in the message, it would set the title
      {.environment = {{"TERM",
                        "\x9b"
                        "2J"}}},  // and this clear an 8-bit terminal
  };
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.unset.empty() ? "TERM=" + launch.environment[0].second : "TERM unset");
    ProgramOnTerminal program(launch);
    const int status = program.WaitForEnd();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 2);
    const std::string& output = program.Output();
    EXPECT_EQ(output.rfind("numerical-methods: ", 0), 0u) << output;
    EXPECT_EQ(output.find("\r\n"), output.size() - 2) << output;
    for (const char byte : output.substr(0, output.size() - 2)) {
      ASSERT_TRUE(byte >= 0x20 && byte < 0x7F) << "byte " << static_cast<int>(static_cast<unsigned char>(byte));
    }
    EXPECT_TRUE(program.ModesAsBefore());
  }
}

TEST(TerminalEndToEnd, WithoutATerminalItSaysSoAndExitsWithCode2) {
  int errorPipe[2];
  ASSERT_EQ(pipe(errorPipe), 0);
  const pid_t child = fork();
  if (child == 0) {
    const int nothing = open("/dev/null", O_RDWR);
    dup2(nothing, STDIN_FILENO);
    dup2(nothing, STDOUT_FILENO);
    dup2(errorPipe[1], STDERR_FILENO);
    execl(ProgramPath(), ProgramPath(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(errorPipe[1]);
  std::string message;
  char bytes[256];
  for (ssize_t count; (count = read(errorPipe[0], bytes, sizeof bytes)) > 0;) message.append(bytes, count);
  close(errorPipe[0]);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
  ASSERT_FALSE(message.empty());
  EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
  EXPECT_NE(message.find("terminal"), std::string::npos) << message;
}

}  // namespace
