// The built program on a pseudo-terminal, read back by libvterm: the title screen with its colours
// and hovering, the terminal left as it was on every way out.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "program_on_terminal.h"

namespace {

using namespace e2e;

constexpr const char* kBanner = "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░";
constexpr const char* kTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";
constexpr const char* kShaded = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
constexpr const char* kItem1 = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
constexpr const char* kItem2 = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
constexpr const char* kItem3 = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";
constexpr const char* kFrameTop = "┌─────────────────────────────────────────────────┐";
constexpr const char* kExit = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr const char* kFrameBottom = "└─────────────────────────────────────────────────┘";

// Everything the program switched on is off again, and the shell's screen is back.
void ExpectTerminalRestored(const ProgramOnTerminal& program) {
  EXPECT_FALSE(program.AlternateScreen());
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_NONE);
  EXPECT_TRUE(program.CursorVisible());
  const std::string& output = program.Output();
  EXPECT_GT(output.rfind("\033[?1006l"), output.rfind("\033[?1006h")) << "SGR mouse coordinates left on";
  EXPECT_TRUE(program.ModesAsBefore());
  EXPECT_EQ(program.RowText(1), kEarlierContent);
}

TEST(TerminalEndToEnd, TitleScreenHoverAndExit) {
  ProgramOnTerminal program;
  // The driver starts with the pointer at the screen's centre: the menu's first pass finds it over item 2.
  ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program) && program.HasLine(15, 13, kItem2, kAnsiYellow); }))
      << program.Output();
  EXPECT_TRUE(program.AlternateScreen());
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_MOVE);
  EXPECT_FALSE(program.CursorVisible());

  EXPECT_TRUE(program.HasLine(15, 3, kBanner, kAnsiWhite));
  EXPECT_TRUE(program.HasLine(15, 9, kTitle, kAnsiCyan));
  EXPECT_TRUE(program.HasLine(15, 11, kShaded, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 12, kItem1, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 13, kItem2, kAnsiYellow));
  EXPECT_TRUE(program.HasLine(15, 14, kItem3, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 15, kShaded, kAnsiGreen));
  EXPECT_TRUE(program.HasLine(15, 17, kFrameTop, kAnsiRed));
  EXPECT_TRUE(program.HasLine(15, 18, kExit, kAnsiRed));
  EXPECT_TRUE(program.HasLine(15, 19, kFrameBottom, kAnsiRed));
  EXPECT_TRUE(program.HasLine(15, 24, program.TextAt(15, 24, 51), kAnsiCyan));
  for (int row : {1, 2, 4, 5, 6, 7, 8, 10, 16, 20, 21, 22, 23, 25}) EXPECT_EQ(program.RowText(row), "") << row;

  // Hovering item 1 turns it yellow, without a click.
  program.Send(MouseMovedTo(41, 12));
  EXPECT_TRUE(program.WaitFor(
      [&] { return program.HasLine(15, 12, kItem1, kAnsiYellow) && program.HasLine(15, 13, kItem2, kAnsiGreen); }));

  // Off the items the driver's pointer shows again, once the idle passes have made up for the
  // hidden ones: the cell keeps its character, its colours become (attribute AND 77h) XOR 77h.
  program.Send(MouseMovedTo(20, 3));
  for (int step = 0; step < 20; ++step) program.Send("\033[B\033[A");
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

TEST(TerminalEndToEnd, EndingAndCrashSignalsRestoreTheTerminal) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGSEGV}) {
    SCOPED_TRACE(strsignal(signal));
    ProgramOnTerminal program;
    ASSERT_TRUE(program.WaitFor([&] { return TitleShown(program); })) << program.Output();
    kill(program.Pid(), signal);
    const int status = program.WaitForEnd();
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    ExpectTerminalRestored(program);
    for (int row = 2; row <= kRows; ++row) EXPECT_EQ(program.RowText(row), "") << row;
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
  ProgramOnTerminal program({{"TERM", "vte-256color"}, {"COLORTERM", "truecolor"}});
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
