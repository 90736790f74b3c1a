#pragma once

// The built program on a pseudo-terminal of 80 × 25, its output read back by libvterm as the cells
// a user sees: characters, colours, and the terminal's modes. The output is read in the charset of the
// program's locale, through iconv; where Ctrl+Z must really stop the program, a small shell with job
// control runs it.

#include <iconv.h>
#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

using namespace std::chrono_literals;

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

// The ANSI colour numbers that the PC colours must arrive as.
inline constexpr int kAnsiGreen = 2, kAnsiRed = 1, kAnsiCyan = 6, kAnsiYellow = 11, kAnsiWhite = 15;
inline constexpr int kAnsiBlack = 0, kAnsiLightGrey = 7;

// Where the menu items and the buttons are clicked: their lines' middle column and their rows.
inline constexpr int kItemColumn = 41;
inline constexpr int kGaussItemRow = 12, kNewtonItemRow = 13, kRungeKuttaItemRow = 14, kExitItemRow = 18;
inline constexpr int kInitialGuessButtonRow = 21, kReturnButtonRow = 23;

// What the shell had shown before the program started; it must come back.
inline constexpr const char* kEarlierContent = "$ numerical-methods";

// What a shell with job control says when its job stops, as bash does.
inline constexpr const char* kStoppedNotice = "[1]+  Stopped";

// The path of the built program.
const char* ProgramPath();

// Mouse reports as xterm sends them in SGR mode, at 1-based terminal cells.
std::string MouseMovedTo(int column, int row);
std::string LeftClickAt(int column, int row);

// How the program is started.
struct Launch {
  std::vector<std::pair<std::string, std::string>> environment = {};  // over the usual one
  std::vector<std::string> unset = {};
  std::string charset = "UTF-8";           // what the program writes is read in this charset
  bool asJob = false;                      // under a job-control shell
  std::vector<std::string> runUnder = {};  // a command line the program runs under, such as valgrind's
  std::vector<std::string> command = {};   // another program's command line, run in place of ours
  bool alternateScreen = true;             // the terminal has one, as xterm has
  int columns = kColumns;                  // the terminal's size at the start
  int rows = kRows;
  int pixelWidth = 0;  // its window's size in pixels, 0 where it tells none
  int pixelHeight = 0;
  // The test keeps the terminal's own side open too, so that what the program leaves in its input
  // stays there after it ends, and its output can be held up.
  bool holdTerminal = false;
  // The terminal's answer to the Primary Device Attributes query: libvterm's own (a VT100's) unless
  // given here, such as a VT340's with sixels; none at all where it is empty.
  std::optional<std::string> deviceAttributes = std::nullopt;
};

// The program on a pseudo-terminal whose other end is a libvterm screen.
class ProgramOnTerminal {
 public:
  explicit ProgramOnTerminal(const Launch& launch = {});
  ~ProgramOnTerminal();
  ProgramOnTerminal(const ProgramOnTerminal&) = delete;
  ProgramOnTerminal& operator=(const ProgramOnTerminal&) = delete;

  // Writes the bytes as the terminal's input, reading the program's output meanwhile so that neither
  // side waits for the other.
  void Send(const std::string& bytes);

  // What the terminal sends for a key, a pointer move to a 1-based cell and the left button going down
  // or up there, in the modes the program has set: nothing for a move unless it asked for every motion.
  void PressKey(VTermKey key);
  void MovePointer(int column, int row);
  void SetLeftButton(bool down);

  // The user's "fg" to the job-control shell, once the program has stopped.
  void Resume();

  // The terminal's window changes its size, as a user drags it.
  void Resize(int columns, int rows);

  // Reads the program's output until the condition holds; false when it does not within the time.
  bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = 30s);

  // Reads everything until the program has gone, and gives its wait status.
  int WaitForEnd(std::chrono::milliseconds limit = 40s);

  // With holdTerminal: the bytes of input that nobody has read, and the terminal's output held up
  // (as Ctrl+S does) or let go again.
  int UnreadInput() const;
  void HoldOutput(bool held);

  // Reads what arrives within the time, at most one read; false once the program's side of the
  // terminal is closed.
  bool ReadSome(int timeoutMilliseconds);
  // Reads until the program has written nothing for the quiet time, or has gone.
  void ReadUntilQuiet(std::chrono::milliseconds quiet);
  bool Running();

  pid_t Pid() const { return child_; }
  const std::string& Output() const { return output_; }  // the bytes as the program wrote them
  using TimePoint = std::chrono::steady_clock::time_point;
  TimePoint StartedAt() const { return startedAt_; }  // just before the program's process was made
  TimePoint LastOutputAt() const { return lastOutputAt_; }
  // The rows (1-based) that the output wrote to since the last call.
  std::set<int> TakeWrittenRows() { return std::exchange(writtenRows_, {}); }
  bool AlternateScreen() const { return alternateScreen_; }
  int MouseMode() const { return mouseMode_; }
  bool CursorVisible() const { return cursorVisible_; }

  // The cursor's cell, 1-based (column, row).
  std::pair<int, int> Cursor() const;

  // The terminal's line discipline is as it was before the program started.
  bool ModesAsBefore() const;

  VTermScreenCell CellAt(int column, int row) const;  // 1-based
  std::string TextAt(int column, int row, int length) const;
  std::string RowText(int row) const;  // without the blanks at its end
  bool RowShows(int row, const std::string& text) const { return RowText(row).find(text) != std::string::npos; }

  // The cells of these rows that show a picture's symbol in a colour: the block elements but the
  // shades, with which the picture draws its lines, and which no text screen of the program has.
  int PictureCells(int firstRow, int lastRow) const;

  // Every row's text and the cursor, for a failure's message.
  std::string Dump() const;

  // The text stands at (column, row), every cell of it in this ANSI colour on this background.
  testing::AssertionResult HasLine(int column, int row, const std::string& text, int foreground,
                                   int background = kAnsiBlack) const;

  static bool IsIndexed(const VTermColor& colour, int index);
  static std::string Describe(const VTermColor& colour);

 private:
  static int OnTermProp(VTermProp property, VTermValue* value, void* user);
  static int OnDamage(VTermRect rectangle, void* user);
  void Show(const std::string& bytes);
  void SendWhatTheTerminalSays();
  bool PendingOutput() const;
  std::string ToUtf8(const std::string& bytes);

  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  static inline const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);
  iconv_t toUtf8_ = kNoConverter;
  int master_ = -1;
  int heldSlave_ = -1;
  int resume_ = -1;
  int columns_;
  int rows_;
  pid_t child_ = -1;
  bool exited_ = false;
  int status_ = 0;  // the wait status, once exited_
  termios modesBefore_{};
  std::string output_;
  TimePoint startedAt_;
  TimePoint lastOutputAt_;
  std::set<int> writtenRows_;
  bool alternateScreen_ = false;
  int mouseMode_ = VTERM_PROP_MOUSE_NONE;
  bool cursorVisible_ = true;
  std::optional<std::string> deviceAttributes_;
};

// Everything the program switched on is off again, and the shell's screen is back.
void ExpectTerminalRestored(const ProgramOnTerminal& program);

// The whole title screen has arrived: ncurses sends a screen from top to bottom, and row 24 is its last line.
bool TitleShown(const ProgramOnTerminal& program);

// Opens the graphics screen from the title with the mouse, in a terminal of 24 rows or more, and reads
// until the picture has come (`drawn` holds) and the program has written nothing for a while.
testing::AssertionResult GraphicsScreenOpened(ProgramOnTerminal& program, const std::function<bool()>& drawn);

}  // namespace e2e
