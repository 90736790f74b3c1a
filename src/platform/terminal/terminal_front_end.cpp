#include "platform/terminal/terminal_front_end.h"

#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <type_traits>
#include <vector>

#include "platform/quoted_word.h"
#include "platform/terminal/curses_cells.h"
#include "platform/terminal/normal_screen_text.h"
#include "platform/terminal/picture_place.h"
#include "platform/terminal/rgb_colour_capabilities.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_type.h"
#include "platform/terminal/too_small_notice.h"
#include "platform/text_pointer.h"

namespace platform {
namespace {

// We ask for the mouse ourselves and decode its reports ourselves (ncurses would ask for clicks
// only, and hold a press back to merge it with its release): clicks (1000), every motion (1003),
// in SGR coordinates (1006), which have no 223-cell limit.
constexpr char kMouseOn[] = "\033[?1000h\033[?1003h\033[?1006h";
constexpr char kMouseOff[] = "\033[?1006l\033[?1003l\033[?1000l";
// A signal may cut our output short inside an escape sequence: CAN ends any sequence, so that what
// puts the terminal back is read as it is meant.
constexpr char kCancelSequence[] = "\030";

// Primary Device Attributes: the terminal answers with what it can do, sixels among them.
constexpr char kAskDeviceAttributes[] = "\033[c";
// Light grey on black, 9:1 (dark grey's 2.8:1 is hard to read, the more where bright black is dim).
constexpr std::uint8_t kHintAttribute = 0x07;

// A terminal capability's string, empty when the terminal has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

// ncurses starts with the size in LINES and COLUMNS: the window's own size, not what a shell left
// there; where the window tells none, ncurses asks the terminal type.
void HandWindowSizeToNcurses() {
  const std::optional<WindowSize> size = SizeOfWindow();
  if (!size) {
    unsetenv("COLUMNS");
    unsetenv("LINES");
    return;
  }
  const WindowSize held = HeldByNcurses(*size);
  setenv("COLUMNS", std::to_string(held.columns).c_str(), 1);
  setenv("LINES", std::to_string(held.rows).c_str(), 1);
}

// ncurses on the terminal named by TERM, or on its direct-colour variant (TerminalTypeForColours);
// false, with the reason in error, where ncurses cannot start on it.
bool StartNcurses(std::string& error) {
  HandWindowSizeToNcurses();
  const std::string type = TerminalTypeForColours();
  if (newterm(type.c_str(), stdout, stdin) != nullptr) return true;
  error = "cannot use the terminal type " + Quoted(type);
  return false;
}

// The user's wish for text without colour (no-color.org): NO_COLOR set, and not empty.
bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

// Ctrl+S and Ctrl+Q reach the program as keys: as flow control they would freeze the screen, and
// every write of the program with it.
void TurnOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~IXON;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

}  // namespace

std::unique_ptr<TerminalFrontEnd> TerminalFrontEnd::Open(Clock& clock, ToneDevice& tones, std::string& error) {
  if (!CheckTerminalType(error)) return nullptr;
  terminal_guard::Install();
  if (!StartNcurses(error)) return nullptr;
  return std::unique_ptr<TerminalFrontEnd>(new TerminalFrontEnd(clock, tones));
}

TerminalFrontEnd::TerminalFrontEnd(Clock& clock, ToneDevice& tones)
    : tones_(tones), input_(STDIN_FILENO, terminal_guard::WakeFd(), clock, *this) {
  if (!charset_.IsUtf8()) input_.Decoder().UseSingleByteCharset(charset_.Cp866OfHighBytes());
  cbreak();  // keys one by one; Ctrl+C and Ctrl+Z still signal
  noecho();
  nonl();
  typeahead(-1);  // never cut a screen update short because input is waiting
  TurnOffFlowControl();
  const bool colours = has_colors() && !NoColourAsked();
  if (colours) {
    SendEveryColourAsRgb();
    start_color();         // which tells COLORS
    use_default_colors();  // the terminal around the PC screen keeps its own colours
  }
  depth_ = ColourDepthOf(colours, COLORS);
  cells_ = std::make_unique<CursesCells>(charset_, depth_);
  wrefresh(stdscr);  // sends ncurses' start: the alternate screen, cleared
  terminal_guard::Write(kMouseOn);
  terminal_guard::Write(kAskDeviceAttributes);  // the answer is read with the input, whenever it comes
  // The screen is cleared before it is left: a terminal without an alternate screen (the Linux
  // console, GNU screen with its altscreen off) would keep it under the shell's prompt.
  terminal_guard::Engage(kCancelSequence + std::string(kMouseOff) + Capability("sgr0") + Capability("cnorm") +
                             Capability("clear") + Capability("rmcup"),
                         Capability("smcup") + kMouseOn);
  PlaceScreen();
}

TerminalFrontEnd::~TerminalFrontEnd() { terminal_guard::Restore(); }

void TerminalFrontEnd::PlaceScreen() {
  const ScreenView view = ViewOf(shown_, COLS, LINES);
  input_.SetScreenFits(view.fits);
  if (view == view_) return;
  // Every row the terminal shows may hold another of the PC's now.
  view_ = view;
  staleRows_.set();
  heldRows_.reset();
  hintRow_ = -1;
  input_.Decoder().SetScreenOrigin(view_.originColumn, view_.OriginRow());
}

void TerminalFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  // Compared as bytes: cell by cell, the comparison cost a tenth of a hover change.
  static_assert(std::has_unique_object_representations_v<Cell>);
  for (int row = 1; row <= kRows; ++row) {
    if (std::memcmp(&screen.At(1, row), &shown_.At(1, row), kColumns * sizeof(Cell)) != 0) staleRows_.set(row - 1);
  }
  if (pointer != shownPointer_) {
    if (shownPointer_.visible) staleRows_.set(shownPointer_.row);
    if (pointer.visible) staleRows_.set(pointer.row);
  }
  shown_ = screen;
  shownPointer_ = pointer;
  PlaceScreen();
  Show();
}

// Sends what the PC shows, or the notice in its place.
void TerminalFrontEnd::Show() {
  if (!ScreenFits()) {
    DrawTooSmallNotice();
  } else if (picture_.IsOpen()) {
    DrawPicture();
  } else {
    DrawText();
  }
}

// Puts the cells of the stale rows into ncurses' picture of the screen; ncurses then sends only the
// cells that changed. Only those rows, and in them only the cells that the picture holds otherwise:
// ncurses compares every cell it is given with what the terminal shows, and a hover change touches two
// or three rows of twenty-five, and of those rows the line that changes colour.
void TerminalFrontEnd::DrawText() {
  for (int row = view_.firstRow; row <= view_.lastRow; ++row) {
    if (staleRows_[row - 1]) DrawRow(row);
  }
  DrawHint(view_.TerminalRow(kRows) + 1);
  if (shown_.CursorShown() && view_.Shows(shown_.CursorRow())) {
    const int column = std::min(shown_.CursorColumn(), kColumns);  // past the last cell it waits on it
    wmove(stdscr, view_.TerminalRow(shown_.CursorRow()), view_.originColumn + column - 1);
    leaveok(stdscr, FALSE);
    curs_set(1);
  } else {
    curs_set(0);
    leaveok(stdscr, TRUE);
  }
  wrefresh(stdscr);
  staleRows_.reset();
}

// Each run of the row's cells that ncurses' picture holds otherwise goes in with one call, which puts
// the cells in place as they are: added one by one, each would be looked at as typed text. A cell is
// shown under the pointer inverted in its colours, or without colours in reverse video.
void TerminalFrontEnd::DrawRow(int row) {
  const Cell* cells = &shown_.At(1, row);
  HeldCell* heldCells = &heldCells_[(row - 1) * kColumns];
  const bool held = heldRows_[row - 1];
  const bool monochrome = depth_ == ColourDepth::None;
  const int pointerColumn = shownPointer_.visible && shownPointer_.row == row - 1 ? shownPointer_.column : -1;
  std::array<cchar_t, kColumns> run;
  int runColumn = 0, runLength = 0;
  const auto handOver = [&] {
    if (runLength > 0) {
      mvwadd_wchnstr(stdscr, view_.TerminalRow(row), view_.originColumn + runColumn, run.data(), runLength);
    }
    runLength = 0;
  };
  for (int column = 0; column < kColumns; ++column) {
    const Cell cell = cells[column];
    const bool underPointer = column == pointerColumn;
    const HeldCell shows{cell.character, underPointer ? PointerAttribute(cell.attribute) : cell.attribute,
                         monochrome && ReversedWithoutColour(cell.attribute, underPointer)};
    if (held && heldCells[column] == shows) {
      handOver();
      continue;
    }
    heldCells[column] = shows;
    if (runLength == 0) runColumn = column;
    run[runLength++] = cells_->Of(shows.character, shows.attribute, shows.reversed);
  }
  handOver();
  heldRows_.set(row - 1);
}

void TerminalFrontEnd::ShowHint(std::string_view text, std::string_view) { hint_ = charset_.GlyphsOf(text); }

// The hint centred on the 80 columns of the PC's screen, on this terminal row if the terminal has it;
// put into ncurses' picture only where that does not hold it yet.
void TerminalFrontEnd::DrawHint(int row) {
  if (row >= LINES || (hintRow_ == row && drawnHint_ == hint_)) return;
  hintRow_ = row;
  drawnHint_ = hint_;
  std::wstring line = hint_.substr(0, kColumns);
  line.insert(0, (kColumns - line.size()) / 2, L' ');
  line.resize(kColumns, L' ');
  int pair = cells_->PairOf(kHintAttribute);
  wattr_set(stdscr, NeedsBold(depth_, kHintAttribute) ? A_BOLD : A_NORMAL, 0, &pair);
  mvwaddnwstr(stdscr, row, view_.originColumn, line.c_str(), kColumns);
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

void TerminalFrontEnd::EraseScreen() {
  werase(stdscr);
  heldRows_.reset();
  hintRow_ = -1;
  staleRows_.set();
}

void TerminalFrontEnd::DrawTooSmallNotice() {
  EraseScreen();
  const std::vector<std::wstring> lines = TooSmallNotice(COLS, LINES, SizeOfWindow().value_or(WindowSize{COLS, LINES}));
  const int top = (LINES - static_cast<int>(lines.size())) / 2;
  for (std::size_t line = 0; line < lines.size(); ++line) {
    const int left = (COLS - static_cast<int>(lines[line].size())) / 2;
    mvwaddwstr(stdscr, top + static_cast<int>(line), left, lines[line].c_str());
  }
  curs_set(0);
  leaveok(stdscr, TRUE);
  wrefresh(stdscr);
}

void TerminalFrontEnd::Redraw() {
  EraseScreen();
  clearok(curscr, TRUE);
  // A picture is written past ncurses, onto a terminal that ncurses has cleared.
  if (picture_.IsOpen()) wrefresh(stdscr);
  Show();
}

bool TerminalFrontEnd::StartGraphics() {
  input_.AwaitDeviceAttributes();
  if (!picture_.Open(PictureColours(depth_, COLORS), input_.Decoder().Attributes().sixels)) return false;
  EraseScreen();
  curs_set(0);
  wrefresh(stdscr);
  return true;
}

void TerminalFrontEnd::PresentGraphics(const Surface& surface, const PointerState&) {
  // The terminal draws its own mouse pointer over the picture.
  if (picture_.Take(surface)) Show();
}

void TerminalFrontEnd::DrawPicture() {
  // Hidden again after a stop too, where the terminal showed it for the shell.
  curs_set(0);
  winsize window{};
  ioctl(STDOUT_FILENO, TIOCGWINSZ, &window);
  const PicturePlace place = PlacePicture(COLS, LINES, window);
  FillGraphsArea(place);
  DrawHint(place.row - 1 + place.area.rows);
  ParkCursor();
  wrefresh(stdscr);  // before the picture, which ncurses does not know of
  const PictureScreen::Drawn drawn = picture_.Draw(place, LINES, charset_);
  // The cursor goes back to where ncurses left it, so that ncurses knows where it is.
  terminal_guard::Write(drawn.text + "\033[" + std::to_string(LINES) + ";" + std::to_string(COLS) + "H");
  DrawCaptions(drawn.captions);
}

// The picture's cells black, and at least the PC screen's 80 columns beside it, which the text
// screens fill black from edge to edge.
void TerminalFrontEnd::FillGraphsArea(const PicturePlace& place) {
  const int left = std::min(place.column - 1, view_.originColumn);
  const int right = std::max(place.column - 1 + place.area.columns, view_.originColumn + kColumns);
  const cchar_t& blank = cells_->Of(' ', 0x00, false);
  for (int row = place.row - 1; row < place.row - 1 + place.area.rows; ++row) {
    for (int column = left; column < right; ++column) mvwadd_wch(stdscr, row, column, &blank);
  }
}

// On the terminal's last cell, which is beside the picture or its empty corner: where the terminal
// cannot hide the cursor (xterm-mono has no civis), it covers nothing there.
void TerminalFrontEnd::ParkCursor() {
  wmove(stdscr, LINES - 1, COLS - 1);
  leaveok(stdscr, FALSE);
}

// The captions as the terminal's own characters, over the picture, in their colours on black.
void TerminalFrontEnd::DrawCaptions(const std::vector<TextCaption>& captions) {
  for (const TextCaption& caption : captions) {
    for (const CaptionCell& cell : caption.cells) {
      mvwadd_wch(stdscr, cell.row, cell.column, &cells_->Of(cell.character, caption.colour, false));
    }
  }
  ParkCursor();
  wrefresh(stdscr);
}

void TerminalFrontEnd::CloseGraphics() {
  terminal_guard::Write(picture_.Close());
  // ncurses does not know what the picture left on the terminal: the next screen is sent whole.
  EraseScreen();
  clearok(curscr, TRUE);
}

std::optional<InputEvent> TerminalFrontEnd::NextEvent(bool wait) { return input_.Next(wait); }

void TerminalFrontEnd::Pause(int milliseconds) { input_.Pause(milliseconds); }

void TerminalFrontEnd::WakeUp() {
  const terminal_guard::Wakeups wakeups = terminal_guard::TakeWakeups();
  if (!wakeups.resized && !wakeups.continued) return;
  // A stopped program hears of no resize, so the size is looked at after a stop too.
  if (const std::optional<WindowSize> size = SizeOfWindow()) {
    const WindowSize held = HeldByNcurses(*size);
    resizeterm(held.rows, held.columns);
  }
  PlaceScreen();  // held buttons are let go where the screen no longer fits
  // After a stop the terminal shows its cursor again behind ncurses' back.
  if (wakeups.continued) curs_set(1);
  Redraw();
}

void TerminalFrontEnd::End(const TextScreen& last, int) {
  terminal_guard::Restore();
  terminal_guard::Write(
      TextOnNormalScreen(last, {depth_, Capability("sgr0"), Capability("bold"), Capability("setaf")}, charset_));
}

}  // namespace platform
