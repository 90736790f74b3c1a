// The built program on a pseudo-terminal of 80 × 25, its output read back by libvterm as the cells
// a user sees: characters, colours, and the terminal's modes.

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <cstring>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr int kRows = 25;
constexpr int kColumns = 80;

// The ANSI colour numbers that the PC colours of the title screen must arrive as.
constexpr int kAnsiGreen = 2, kAnsiRed = 1, kAnsiCyan = 6, kAnsiYellow = 11, kAnsiWhite = 15;
constexpr int kAnsiBlack = 0, kAnsiLightGrey = 7;

constexpr const char* kBanner = "░░░▒▒▒▓▓▓▓▓▓▓ Z.A.Z...A.Z.I.V.U.V.E.V ▓▓▓▓▓▓▓▒▒▒░░░";
constexpr const char* kTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";
constexpr const char* kShaded = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
constexpr const char* kItem1 = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
constexpr const char* kItem2 = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
constexpr const char* kItem3 = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";
constexpr const char* kFrameTop = "┌─────────────────────────────────────────────────┐";
constexpr const char* kExit = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr const char* kFrameBottom = "└─────────────────────────────────────────────────┘";

// What the shell had shown before the program started; it must come back.
constexpr const char* kEarlierContent = "$ numerical-methods";

// Mouse reports as xterm sends them in SGR mode, at 1-based terminal cells.
std::string MouseMovedTo(int column, int row) {
  return "\033[<35;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}
std::string LeftClickAt(int column, int row) {
  const std::string at = std::to_string(column) + ";" + std::to_string(row);
  return "\033[<0;" + at + "M\033[<0;" + at + "m";
}

void AppendUtf8(std::string& out, std::uint32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | c >> 6);
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | c >> 12);
    out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The program on a pseudo-terminal whose other end is a libvterm screen.
class ProgramOnTerminal {
 public:
  explicit ProgramOnTerminal(std::vector<std::pair<std::string, std::string>> environment = {}) {
    terminal_ = vterm_new(kRows, kColumns);
    vterm_set_utf8(terminal_, 1);
    screen_ = vterm_obtain_screen(terminal_);
    vterm_screen_enable_altscreen(screen_, 1);
    callbacks_.settermprop = &ProgramOnTerminal::OnTermProp;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
    Show(std::string(kEarlierContent) + "\r\n");

    winsize size{};
    size.ws_row = kRows;
    size.ws_col = kColumns;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    if (child_ == 0) {
      const rlimit noCoreFiles{0, 0};  // crash signals are part of the tests
      setrlimit(RLIMIT_CORE, &noCoreFiles);
      setenv("TERM", "xterm-256color", 1);
      setenv("LC_ALL", "C.UTF-8", 1);
      unsetenv("COLORTERM");
      unsetenv("LINES");
      unsetenv("COLUMNS");
      for (const auto& [name, value] : environment) setenv(name.c_str(), value.c_str(), 1);
      execl(NUMERICAL_METHODS_PROGRAM, NUMERICAL_METHODS_PROGRAM, static_cast<char*>(nullptr));
      _exit(127);
    }
    tcgetattr(master_, &modesBefore_);
  }

  ~ProgramOnTerminal() {
    if (child_ > 0 && !exited_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
    vterm_free(terminal_);
  }

  void Send(const std::string& bytes) { ASSERT_EQ(write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size())); }

  // Reads the program's output until the condition holds; false when it does not within the time.
  bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 10s) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
      if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return condition();
    }
    return true;
  }

  // Reads everything until the program has gone, and gives its wait status.
  int WaitForEnd() {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline && ReadSome(100)) {
    }
    int status = 0;
    waitpid(child_, &status, 0);
    exited_ = true;
    return status;
  }

  pid_t Pid() const { return child_; }
  const std::string& Output() const { return output_; }
  bool AlternateScreen() const { return alternateScreen_; }
  int MouseMode() const { return mouseMode_; }
  bool CursorVisible() const { return cursorVisible_; }

  // The terminal's line discipline is as it was before the program started.
  bool ModesAsBefore() const {
    termios now{};
    tcgetattr(master_, &now);
    return now.c_lflag == modesBefore_.c_lflag && now.c_iflag == modesBefore_.c_iflag &&
           now.c_oflag == modesBefore_.c_oflag;
  }

  VTermScreenCell CellAt(int column, int row) const {  // 1-based
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
  }

  std::string TextAt(int column, int row, int length) const {
    std::string text;
    for (int at = column; at < column + length; ++at) {
      const VTermScreenCell cell = CellAt(at, row);
      AppendUtf8(text, cell.chars[0] == 0 ? ' ' : cell.chars[0]);
    }
    return text;
  }

  std::string RowText(int row) const {
    std::string text = TextAt(1, row, kColumns);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }

  // The text stands at (column, row), every cell of it in this ANSI colour on this background.
  testing::AssertionResult HasLine(int column, int row, const std::string& text, int foreground,
                                   int background = kAnsiBlack) const {
    if (TextAt(column, row, Length(text)) != text) {
      return testing::AssertionFailure() << "row " << row << " reads \"" << RowText(row) << "\"";
    }
    for (int at = column; at < column + Length(text); ++at) {
      const VTermScreenCell cell = CellAt(at, row);
      if (!IsIndexed(cell.fg, foreground) || !IsIndexed(cell.bg, background)) {
        return testing::AssertionFailure() << "cell (" << at << ", " << row << ") has colours "
                                           << Describe(cell.fg) << " on " << Describe(cell.bg);
      }
    }
    return testing::AssertionSuccess();
  }

  static bool IsIndexed(const VTermColor& colour, int index) {
    return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
           !VTERM_COLOR_IS_DEFAULT_BG(&colour) && colour.indexed.idx == index;
  }

  static std::string Describe(const VTermColor& colour) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return "default";
    if (VTERM_COLOR_IS_INDEXED(&colour)) return "index " + std::to_string(colour.indexed.idx);
    char rgb[8];
    std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", colour.rgb.red, colour.rgb.green, colour.rgb.blue);
    return rgb;
  }

 private:
  static int Length(const std::string& utf8) {
    int characters = 0;
    for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return characters;
  }

  static int OnTermProp(VTermProp property, VTermValue* value, void* user) {
    auto* self = static_cast<ProgramOnTerminal*>(user);
    if (property == VTERM_PROP_ALTSCREEN) self->alternateScreen_ = value->boolean;
    if (property == VTERM_PROP_MOUSE) self->mouseMode_ = value->number;
    if (property == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean;
    return 1;
  }

  void Show(const std::string& bytes) { vterm_input_write(terminal_, bytes.data(), bytes.size()); }

  // False once the program's side of the terminal is closed.
  bool ReadSome(int timeoutMilliseconds) {
    pollfd source{master_, POLLIN, 0};
    if (poll(&source, 1, timeoutMilliseconds) <= 0) return true;
    char bytes[4096];
    const ssize_t count = read(master_, bytes, sizeof bytes);
    if (count <= 0) return false;
    output_.append(bytes, static_cast<std::size_t>(count));
    Show(std::string(bytes, static_cast<std::size_t>(count)));
    return true;
  }

  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  int master_ = -1;
  pid_t child_ = -1;
  bool exited_ = false;
  termios modesBefore_{};
  std::string output_;
  bool alternateScreen_ = false;
  int mouseMode_ = VTERM_PROP_MOUSE_NONE;
  bool cursorVisible_ = true;
};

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

// The whole title screen has arrived: ncurses sends a screen from top to bottom, and row 24 is its last line.
bool TitleShown(const ProgramOnTerminal& program) {
  return program.RowText(9).find("ЧИСЛЕННЫЕ МЕТОДЫ") != std::string::npos && program.RowText(24) != "";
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
    execl(NUMERICAL_METHODS_PROGRAM, NUMERICAL_METHODS_PROGRAM, static_cast<char*>(nullptr));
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
