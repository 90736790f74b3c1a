#pragma once

// A program on a pseudo-terminal of 80 × 25 whose other end is a libvterm screen: the output is read
// back as the cells a user sees, and keys and mouse reports are sent as such a terminal sends them.
// Used by the end-to-end tests and by the benchmarks.

#include <sys/types.h>
#include <termios.h>
#include <vterm.h>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

class ProgramOnTerminal {
 public:
  using Environment = std::vector<std::pair<std::string, std::string>>;
  using TimePoint = std::chrono::steady_clock::time_point;
  static constexpr int kRows = 25;
  static constexpr int kColumns = 80;

  // The numerical-methods program, with TERM=xterm-256color and a UTF-8 locale unless the environment
  // given here says otherwise. The terminal shows "$ " and the program's name on its first line, as a
  // shell would have left it.
  explicit ProgramOnTerminal(const Environment& environment = {});
  // Any program with its arguments, in the same terminal.
  ProgramOnTerminal(const char* program, const std::vector<std::string>& arguments,
                    const Environment& environment = {});
  ~ProgramOnTerminal();
  ProgramOnTerminal(const ProgramOnTerminal&) = delete;
  ProgramOnTerminal& operator=(const ProgramOnTerminal&) = delete;

  void Send(const std::string& bytes);
  // What the terminal sends for a key, a pointer move and a left-button press or release at a 1-based
  // cell, in the modes the program has set: nothing for a move unless it asked for every motion.
  void PressKey(VTermKey key);
  void MovePointer(int column, int row);
  void SetLeftButton(bool down);

  // Reads the program's output until the condition holds; false when it does not within the time.
  bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(10));

  // Reads what arrives within the time (at most one read); false once the program's side of the
  // terminal is closed.
  bool ReadSome(int timeoutMilliseconds);

  // Reads until the program has written nothing for the quiet time, or has ended.
  void ReadUntilQuiet(std::chrono::milliseconds quiet);

  // Reads everything until the program has gone, and gives its wait status.
  int WaitForEnd();
  bool Running();

  pid_t Pid() const { return child_; }
  const std::string& Output() const { return output_; }
  TimePoint StartedAt() const { return startedAt_; }  // just before the program's process was made
  TimePoint LastOutputAt() const { return lastOutputAt_; }
  bool AlternateScreen() const { return alternateScreen_; }
  int MouseMode() const { return mouseMode_; }
  bool CursorVisible() const { return cursorVisible_; }
  // The rows (1-based) that the output wrote to since the last call.
  std::set<int> TakeWrittenRows() { return std::exchange(writtenRows_, {}); }

  // The terminal's line discipline is as it was before the program started.
  bool ModesAsBefore() const;

  VTermScreenCell CellAt(int column, int row) const;  // 1-based
  std::string TextAt(int column, int row, int length) const;
  std::string RowText(int row) const;

  // The text stands at (column, row), every cell of it in this ANSI colour on this background.
  testing::AssertionResult HasLine(int column, int row, const std::string& text, int foreground,
                                   int background = 0) const;

  static bool IsIndexed(const VTermColor& colour, int index);
  static std::string Describe(const VTermColor& colour);

 private:
  static void OnTerminalOutput(const char* bytes, std::size_t length, void* user);
  static int OnTermProp(VTermProp property, VTermValue* value, void* user);
  static int OnDamage(VTermRect rectangle, void* user);
  void Show(const std::string& bytes);

  VTerm* terminal_ = nullptr;
  VTermScreen* screen_ = nullptr;
  VTermScreenCallbacks callbacks_{};
  int master_ = -1;
  pid_t child_ = -1;
  bool exited_ = false;
  termios modesBefore_{};
  std::string output_;
  TimePoint startedAt_;
  TimePoint lastOutputAt_;
  bool alternateScreen_ = false;
  int mouseMode_ = VTERM_PROP_MOUSE_NONE;
  std::set<int> writtenRows_;
  bool cursorVisible_ = true;
};
