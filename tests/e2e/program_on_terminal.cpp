/*
 * Runs the built program on a pseudo-terminal and plays the terminal's part with libvterm, so that
 * tests can send input and look at cells, colours and modes. Output goes from the master side
 * through ReadSome, which keeps the raw bytes, to Show, which feeds the emulator and writes its
 * answers back to the program. Nothing is read in the background: the screen moves on only while a
 * test is in a call that reads, such as WaitFor, Send or ReadUntilQuiet. Columns and rows count
 * from 1 here and from 0 in libvterm.
 */
#include "program_on_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace e2e {
namespace {

// Writes one to three bytes, so the code point must be below 0x10000. For example U+2502, the
// frame's │, gives E2 94 82, and the Cyrillic letter U+041C gives D0 9C.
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

// Counts the bytes that do not continue a character (10xxxxxx): "│" has three bytes and length 1.
// HasLine takes this for the number of cells.
int Length(const std::string& utf8) {
  int characters = 0;
  for (const char byte : utf8) characters += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return characters;
}

// As a shell with job control runs a command: in a process group of its own in the terminal's
// foreground, so that Ctrl+Z really stops it. When it stops, the shell takes the terminal back and
// says so; a byte on `resume` is the user's "fg". The shell ends as the job ended.
[[noreturn]] void RunAsJob(int resume, char* const* command) {
  signal(SIGTTOU, SIG_IGN);  // the shell hands the terminal on from the background
  const pid_t job = fork();
  if (job == 0) {
    // Both sides set the group and the foreground, as shells do, so that neither waits for the other.
    setpgid(0, 0);
    tcsetpgrp(STDIN_FILENO, getpid());
    // Only after the group has the foreground: until then the ignored signal, inherited from the
    // shell, lets the call above through from the background. An ignored signal would also stay
    // ignored across the exec.
    signal(SIGTTOU, SIG_DFL);
    execv(command[0], command);
    _exit(127);
  }
  setpgid(job, job);
  tcsetpgrp(STDIN_FILENO, job);
  for (;;) {
    int status = 0;
    // WUNTRACED makes the wait return when the job stops too, not only when it ends.
    if (waitpid(job, &status, WUNTRACED) < 0) _exit(126);
    if (WIFEXITED(status)) _exit(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) {
      // The shell dies of the same signal, so the test's own waitpid sees a death by signal and
      // not an exit code.
      signal(WTERMSIG(status), SIG_DFL);
      raise(WTERMSIG(status));
    }
    tcsetpgrp(STDIN_FILENO, getpgrp());
    const std::string notice = std::string("\r\n") + kStoppedNotice + "\r\n";
    [[maybe_unused]] ssize_t ignored = write(STDOUT_FILENO, notice.data(), notice.size());
    char byte;
    // Blocks until Resume writes its byte. If the test closes the pipe instead, read gives 0 and
    // the shell ends.
    if (read(resume, &byte, 1) != 1) _exit(126);
    tcsetpgrp(STDIN_FILENO, job);
    // The foreground is handed over first, or the job could be stopped again as soon as it read
    // from the terminal. The minus sends the signal to the whole group.
    kill(-job, SIGCONT);
  }
}

}  // namespace

const char* ProgramPath() { return NUMERICAL_METHODS_PROGRAM; }

// An SGR mouse report: 35 is 32 for motion plus 3 for no button held. Column 5, row 7 gives ESC
// [<35;5;7M.
std::string MouseMovedTo(int column, int row) {
  return "\033[<35;" + std::to_string(column) + ";" + std::to_string(row) + "M";
}

// Press and release in one string, told apart by the final M and m; 0 is the left button. The
// bytes are sent whether or not the program has asked for mouse reports.
std::string LeftClickAt(int column, int row) {
  const std::string at = std::to_string(column) + ";" + std::to_string(row);
  return "\033[<0;" + at + "M\033[<0;" + at + "m";
}

// Sets up the emulator first, then the pseudo-terminal, then the child, so that everything the
// child writes finds a screen to go to. The child's output is not read here.
ProgramOnTerminal::ProgramOnTerminal(const Launch& launch)
    : columns_(launch.columns), rows_(launch.rows), deviceAttributes_(launch.deviceAttributes) {
  terminal_ = vterm_new(rows_, columns_);
  vterm_set_utf8(terminal_, 1);
  screen_ = vterm_obtain_screen(terminal_);
  vterm_screen_enable_altscreen(screen_, launch.alternateScreen);
  callbacks_.settermprop = &ProgramOnTerminal::OnTermProp;
  callbacks_.damage = &ProgramOnTerminal::OnDamage;
  // libvterm keeps both pointers, so the callbacks are a member and the object must stay where it
  // was made.
  vterm_screen_set_callbacks(screen_, &callbacks_, this);
  vterm_screen_reset(screen_, 1);
  // A line from before the program, on row 1. ExpectTerminalRestored looks for it there after the
  // program has ended.
  Show(std::string(kEarlierContent) + "\r\n");
  if (launch.charset != "UTF-8") toUtf8_ = iconv_open("UTF-8", launch.charset.c_str());

  // A tool to run under comes first with its options, then the program: valgrind's words, for
  // example, then ProgramPath().
  std::vector<std::string> command = launch.runUnder;
  if (launch.command.empty()) {
    command.emplace_back(ProgramPath());
  } else {
    command.insert(command.end(), launch.command.begin(), launch.command.end());
  }
  std::vector<char*> arguments;
  for (std::string& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  // The way to send "fg" to RunAsJob: the child keeps the reading end and the test the writing
  // end.
  int resume[2];
  if (pipe(resume) != 0) std::abort();
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows_);
  size.ws_col = static_cast<unsigned short>(columns_);
  size.ws_xpixel = static_cast<unsigned short>(launch.pixelWidth);
  size.ws_ypixel = static_cast<unsigned short>(launch.pixelHeight);
  // The terminal's modes are read before the child exists: read after the fork, they could already be
  // the program's own, and its end would be held up against them instead of the user's.
  int slave = -1;
  if (openpty(&master_, &slave, nullptr, nullptr, &size) != 0) std::abort();
  tcgetattr(slave, &modesBefore_);
  startedAt_ = std::chrono::steady_clock::now();
  child_ = fork();
  if (child_ == 0) {
    close(master_);
    // Starts a new session with the slave as its controlling terminal and as standard input,
    // output and error.
    if (login_tty(slave) != 0) _exit(127);
    const rlimit noCoreFiles{0, 0};  // crash signals are part of the tests
    setrlimit(RLIMIT_CORE, &noCoreFiles);
    setenv("TERM", "xterm-256color", 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // the click tones keep their time, and no sound card is touched
    unsetenv("COLORTERM");
    // After the settings above, so that a test can replace them, as with another SDL_AUDIODRIVER.
    // The removals come last and win over both.
    for (const auto& [name, value] : launch.environment) setenv(name.c_str(), value.c_str(), 1);
    for (const std::string& name : launch.unset) unsetenv(name.c_str());
    // With its own copy of the writing end open, the shell would never see the test close the
    // pipe.
    close(resume[1]);
    // Does not return. It uses execv, so the first word must be a path, while the call below also
    // searches PATH.
    if (launch.asJob) RunAsJob(resume[0], arguments.data());
    execvp(arguments[0], arguments.data());
    _exit(127);
  }
  // While the test has the slave open, the master does not report the end when the program closes
  // its side.
  close(slave);
  close(resume[0]);
  resume_ = resume[1];
  // A second hold on the slave, for UnreadInput and HoldOutput. O_NOCTTY keeps it from becoming
  // the test's controlling terminal.
  if (launch.holdTerminal) heldSlave_ = open(ptsname(master_), O_RDWR | O_NOCTTY | O_NONBLOCK);
  // Without blocking, a write takes only what fits, and Send can turn to reading before it goes
  // on.
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
}

ProgramOnTerminal::~ProgramOnTerminal() {
  // Once the child has been waited for, its number may belong to another process, so no signal is
  // sent then.
  if (child_ > 0 && !exited_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (heldSlave_ >= 0) close(heldSlave_);
  if (master_ >= 0) close(master_);
  close(resume_);
  if (toUtf8_ != kNoConverter) iconv_close(toUtf8_);
  vterm_free(terminal_);
}

// Reads while it writes. A program held up on its own output would not get to its input, and with
// long input both sides would wait for each other. It gives up after ten seconds in which the
// terminal is ready for neither.
void ProgramOnTerminal::Send(const std::string& bytes) {
  std::size_t sent = 0;
  while (sent < bytes.size()) {
    pollfd terminal{master_, POLLIN | POLLOUT, 0};
    if (poll(&terminal, 1, 10000) <= 0) {
      ADD_FAILURE() << "the program takes no input";
      return;
    }
    if ((terminal.revents & POLLIN) && !ReadSome(0)) break;
    if (terminal.revents & POLLOUT) {
      const ssize_t count = write(master_, bytes.data() + sent, bytes.size() - sent);
      if (count > 0) sent += static_cast<std::size_t>(count);
      if (count < 0 && errno != EAGAIN) break;
    }
  }
  EXPECT_EQ(sent, bytes.size()) << "the program has gone";
}

// The emulator picks the bytes, which depend on the modes the program has set, such as the one for
// cursor keys.
void ProgramOnTerminal::PressKey(VTermKey key) {
  vterm_keyboard_key(terminal_, key, VTERM_MOD_NONE);
  SendWhatTheTerminalSays();
}

// Unlike MouseMovedTo, this says nothing when the program has not switched on reports of motion.
void ProgramOnTerminal::MovePointer(int column, int row) {
  vterm_mouse_move(terminal_, row - 1, column - 1, VTERM_MOD_NONE);
  SendWhatTheTerminalSays();
}

// The report carries the position of the last MovePointer, so that call has to come first.
void ProgramOnTerminal::SetLeftButton(bool down) {
  vterm_mouse_button(terminal_, 1, down, VTERM_MOD_NONE);
  SendWhatTheTerminalSays();
}

void ProgramOnTerminal::SendWhatTheTerminalSays() {
  char bytes[256];
  std::string said;
  while (const std::size_t count = vterm_output_read(terminal_, bytes, sizeof bytes)) said.append(bytes, count);
  if (!said.empty()) Send(said);
}

// Works only for a launch with asJob, where RunAsJob waits for this byte after a stop.
void ProgramOnTerminal::Resume() { ASSERT_EQ(write(resume_, "f", 1), 1); }

void ProgramOnTerminal::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  vterm_set_size(terminal_, rows, columns);
  winsize size{};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(columns);
  // Setting the size on the master also sends SIGWINCH to the foreground group. The emulator
  // already has the new size, so the redrawing lands in it.
  ioctl(master_, TIOCSWINSZ, &size);
}

// Checks before it reads, so a condition that already holds costs no wait. Each read waits 100 ms
// at most, so the limit can be passed by about that much. When the output ends, the condition gets
// one last look.
bool ProgramOnTerminal::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline || !ReadSome(100)) return condition();
  }
  return true;
}

// Returns the raw wait status, for WIFEXITED and its relatives, and not an exit code.
int ProgramOnTerminal::WaitForEnd(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Where the test holds the terminal too, its end does not close the terminal: the process is watched.
  while (Running()) {
    if (std::chrono::steady_clock::now() >= deadline || !ReadSome(100)) {
      waitpid(child_, &status_, 0);
      exited_ = true;
    }
  }
  // Takes in what the program wrote just before its end. The loop normally stops when the closed
  // terminal makes the read fail; with the slave held that does not happen, so it stops when
  // nothing is pending.
  while (ReadSome(0) && (heldSlave_ < 0 || PendingOutput())) {
  }
  return status_;
}

bool ProgramOnTerminal::PendingOutput() const {
  pollfd source{master_, POLLIN, 0};
  return poll(&source, 1, 0) > 0 && (source.revents & POLLIN);
}

// Bytes sent that the program has not read yet. It needs a launch with holdTerminal; if the query
// fails, the result stays -1.
int ProgramOnTerminal::UnreadInput() const {
  int count = -1;
  ioctl(heldSlave_, FIONREAD, &count);
  return count;
}

void ProgramOnTerminal::HoldOutput(bool held) { tcflow(heldSlave_, held ? TCOOFF : TCOON); }

// ReadSome returns true after a timeout as well as after data, so the size of the output tells the
// two apart. Each piece that arrives starts the quiet time again.
void ProgramOnTerminal::ReadUntilQuiet(std::chrono::milliseconds quiet) {
  for (;;) {
    const std::size_t before = output_.size();
    if (!ReadSome(static_cast<int>(quiet.count())) || output_.size() == before) return;
  }
}

// Collects the child when it finds it ended. A process can be waited for only once, so exited_
// keeps later calls from trying again.
bool ProgramOnTerminal::Running() {
  if (!exited_ && waitpid(child_, &status_, WNOHANG) == child_) exited_ = true;
  return !exited_;
}

std::pair<int, int> ProgramOnTerminal::Cursor() const {
  VTermPos position{};
  vterm_state_get_cursorpos(vterm_obtain_state(terminal_), &position);
  return {position.col + 1, position.row + 1};
}

bool ProgramOnTerminal::ModesAsBefore() const {
  termios now{};
  // On Linux the master gives the modes of the slave, so this works after the program has gone and
  // its side is closed.
  tcgetattr(master_, &now);
  return now.c_lflag == modesBefore_.c_lflag && now.c_iflag == modesBefore_.c_iflag &&
         now.c_oflag == modesBefore_.c_oflag;
}

VTermScreenCell ProgramOnTerminal::CellAt(int column, int row) const {
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
  return cell;
}

std::string ProgramOnTerminal::TextAt(int column, int row, int length) const {
  std::string text;
  for (int at = column; at < column + length; ++at) {
    const VTermScreenCell cell = CellAt(at, row);
    // A cell that was never written holds 0 and reads as a space, so text can be compared across
    // gaps.
    AppendUtf8(text, cell.chars[0] == 0 ? ' ' : cell.chars[0]);
  }
  return text;
}

// Reads kColumns cells whatever the size after Resize, and drops the blanks at the end.
std::string ProgramOnTerminal::RowText(int row) const {
  std::string text = TextAt(1, row, kColumns);
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Counts cells with a block character (U+2580 to U+259F) in a colour other than black. The shades
// U+2591 to U+2593 are left out: the program's own messages use ░, which is no part of a picture.
int ProgramOnTerminal::PictureCells(int firstRow, int lastRow) const {
  const auto block = [](std::uint32_t c) { return c >= 0x2580 && c <= 0x259F && (c < 0x2591 || c > 0x2593); };
  const auto coloured = [](const VTermColor& colour) {
    if (VTERM_COLOR_IS_DEFAULT_FG(&colour)) return false;
    if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx != 0;
    return colour.rgb.red != 0 || colour.rgb.green != 0 || colour.rgb.blue != 0;
  };
  int cells = 0;
  for (int row = firstRow; row <= lastRow; ++row) {
    for (int column = 1; column <= columns_; ++column) {
      const VTermScreenCell cell = CellAt(column, row);
      cells += block(cell.chars[0]) && (coloured(cell.fg) || coloured(cell.bg));
    }
  }
  return cells;
}

std::string ProgramOnTerminal::Dump() const {
  std::string all;
  for (int row = 1; row <= rows_; ++row) all += std::to_string(row) + ":" + RowText(row) + "\n";
  return all + "cursor " + std::to_string(Cursor().first) + "," + std::to_string(Cursor().second);
}

// The text is compared first, then the colours of each of its cells; the failure names the row's
// text or the first cell that differs.
testing::AssertionResult ProgramOnTerminal::HasLine(int column, int row, const std::string& text, int foreground,
                                                    int background) const {
  if (TextAt(column, row, Length(text)) != text) {
    return testing::AssertionFailure() << "row " << row << " reads \"" << RowText(row) << "\"";
  }
  for (int at = column; at < column + Length(text); ++at) {
    const VTermScreenCell cell = CellAt(at, row);
    if (!IsIndexed(cell.fg, foreground) || !IsIndexed(cell.bg, background)) {
      return testing::AssertionFailure() << "cell (" << at << ", " << row << ") has colours " << Describe(cell.fg)
                                         << " on " << Describe(cell.bg);
    }
  }
  return testing::AssertionSuccess();
}

// A default colour does not match any index, even if it looks the same on the screen.
bool ProgramOnTerminal::IsIndexed(const VTermColor& colour, int index) {
  return VTERM_COLOR_IS_INDEXED(&colour) && !VTERM_COLOR_IS_DEFAULT_FG(&colour) &&
         !VTERM_COLOR_IS_DEFAULT_BG(&colour) && colour.indexed.idx == index;
}

std::string ProgramOnTerminal::Describe(const VTermColor& colour) {
  if (VTERM_COLOR_IS_DEFAULT_FG(&colour) || VTERM_COLOR_IS_DEFAULT_BG(&colour)) return "default";
  if (VTERM_COLOR_IS_INDEXED(&colour)) return "index " + std::to_string(colour.indexed.idx);
  // Exactly enough for #, six hexadecimal digits and the closing zero.
  char rgb[8];
  std::snprintf(rgb, sizeof rgb, "#%02X%02X%02X", colour.rgb.red, colour.rgb.green, colour.rgb.blue);
  return rgb;
}

int ProgramOnTerminal::OnTermProp(VTermProp property, VTermValue* value, void* user) {
  auto* self = static_cast<ProgramOnTerminal*>(user);
  if (property == VTERM_PROP_ALTSCREEN) self->alternateScreen_ = value->boolean;
  if (property == VTERM_PROP_MOUSE) self->mouseMode_ = value->number;
  if (property == VTERM_PROP_CURSORVISIBLE) self->cursorVisible_ = value->boolean;
  return 1;
}

int ProgramOnTerminal::OnDamage(VTermRect rectangle, void* user) {
  auto* self = static_cast<ProgramOnTerminal*>(user);
  // The rectangle's end row is not part of it: start 0 and end 2 mark rows 1 and 2.
  for (int row = rectangle.start_row; row < rectangle.end_row; ++row) self->writtenRows_.insert(row + 1);
  return 1;
}

// The terminal answers the program's queries at once, as a real one does.
void ProgramOnTerminal::Show(const std::string& bytes) {
  vterm_input_write(terminal_, bytes.data(), bytes.size());
  std::string answer;
  char bytesOut[256];
  while (const std::size_t count = vterm_output_read(terminal_, bytesOut, sizeof bytesOut)) {
    answer.append(bytesOut, count);
  }
  // Only an answer that begins like a device attributes report is replaced, and then as a whole.
  // An empty replacement makes a terminal that does not answer.
  if (deviceAttributes_ && answer.starts_with("\033[?")) answer = *deviceAttributes_;
  if (master_ < 0 || answer.empty()) return;
  if (write(master_, answer.data(), answer.size()) != static_cast<ssize_t>(answer.size())) {
    ADD_FAILURE() << "the terminal's answer is lost";
  }
}

// Returns false only when no more output can come. A timeout gives true, so callers need a limit
// of their own.
bool ProgramOnTerminal::ReadSome(int timeoutMilliseconds) {
  pollfd source{master_, POLLIN, 0};
  if (poll(&source, 1, timeoutMilliseconds) <= 0) return true;
  char bytes[4096];
  const ssize_t count = read(master_, bytes, sizeof bytes);
  if (count < 0 && errno == EAGAIN) return true;
  // On Linux a read from the master fails with EIO once the last slave is closed, which is the
  // usual end here.
  if (count <= 0) return false;
  lastOutputAt_ = std::chrono::steady_clock::now();
  // The output is kept as sent, before any conversion, so tests can search it for exact control
  // sequences.
  output_.append(bytes, static_cast<std::size_t>(count));
  Show(ToUtf8(std::string(bytes, static_cast<std::size_t>(count))));
  return true;
}

// The other charsets used here are single-byte ones, so no character is cut between reads.
std::string ProgramOnTerminal::ToUtf8(const std::string& bytes) {
  if (toUtf8_ == kNoConverter) return bytes;
  std::string utf8(4 * bytes.size(), '\0');
  char* in = const_cast<char*>(bytes.data());
  char* out = utf8.data();
  std::size_t inLeft = bytes.size(), outLeft = utf8.size();
  // iconv stops at a byte it cannot convert with the pointers moved up to it. The body puts one ?
  // in its place and steps over it, and the rest is converted in the next round.
  while (inLeft > 0 && iconv(toUtf8_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
    *out++ = '?';  // a byte the charset lacks: it shows, and the test that reads it fails
    --outLeft;
    ++in;
    --inLeft;
  }
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

// The bytes `last` were sent, and after the last `before`.
testing::AssertionResult SentAfter(const std::string& output, const std::string& last, const std::string& before) {
  // The last of each is compared, since a mode may be switched several times. If `before` was
  // never sent, `last` alone is enough.
  const std::size_t lastAt = output.rfind(last);
  if (lastAt == std::string::npos) return testing::AssertionFailure() << testing::PrintToString(last) << " never sent";
  const std::size_t beforeAt = output.rfind(before);
  if (beforeAt != std::string::npos && beforeAt > lastAt) {
    return testing::AssertionFailure() << testing::PrintToString(before) << " sent after it";
  }
  return testing::AssertionSuccess();
}

void ExpectTerminalRestored(const ProgramOnTerminal& program) {
  EXPECT_FALSE(program.AlternateScreen());
  EXPECT_EQ(program.MouseMode(), VTERM_PROP_MOUSE_NONE);
  EXPECT_TRUE(program.CursorVisible());
  const std::string& output = program.Output();
  EXPECT_TRUE(SentAfter(output, "\033[?1006l", "\033[?1006h")) << "SGR mouse coordinates left on";
  // libvterm shows the cursor again when the alternate screen is left, but a terminal such as tmux
  // does not: the cursor's restore must be among the bytes, xterm-256color's cnorm after its civis.
  EXPECT_TRUE(SentAfter(output, "\033[?12l\033[?25h", "\033[?25l")) << "the cursor left hidden";
  EXPECT_TRUE(program.ModesAsBefore());
  EXPECT_EQ(program.RowText(1), kEarlierContent);
}

bool TitleShown(const ProgramOnTerminal& program) {
  // Row 24 must have text as well, so a title screen of which only the upper part has arrived does
  // not count.
  return program.RowText(9).find("ЧИСЛЕННЫЕ МЕТОДЫ") != std::string::npos && program.RowText(24) != "";
}

// Goes from the title through the Newton screen, waiting for each before it clicks, so that no
// click reaches the wrong screen. The caller's `drawn` decides when there is a picture.
testing::AssertionResult GraphicsScreenOpened(ProgramOnTerminal& program, const std::function<bool()>& drawn) {
  if (!program.WaitFor([&] { return TitleShown(program); })) {
    return testing::AssertionFailure() << "no title screen\n" << program.Dump();
  }
  program.Send(LeftClickAt(kItemColumn, kNewtonItemRow));
  if (!program.WaitFor([&] { return program.RowShows(kInitialGuessButtonRow, "НАХОЖДЕНИЕ"); })) {
    return testing::AssertionFailure() << "no Newton screen\n" << program.Dump();
  }
  program.Send(LeftClickAt(kItemColumn, kInitialGuessButtonRow));
  if (!program.WaitFor(drawn)) return testing::AssertionFailure() << "no picture\n" << program.Dump();
  // `drawn` may hold while the rest of the picture is still coming; after this the screen can be
  // compared as a whole.
  program.ReadUntilQuiet(300ms);
  return testing::AssertionSuccess();
}

}  // namespace e2e
