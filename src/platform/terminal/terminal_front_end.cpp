#include "platform/terminal/terminal_front_end.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/debug_log.h"
#include "platform/terminal/picture_place.h"
#include "platform/terminal/rgb_colour_capabilities.h"
#include "platform/terminal/terminal_guard.h"
#include "platform/terminal/terminal_type.h"
#include "platform/text_pointer.h"
#include "platform/vga_palette.h"

// The function forms only: ncurses' macros (erase, clear, refresh ...) would clash with C++ names.
#define NCURSES_NOMACROS
#include <curses.h>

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

// A lone ESC is the Escape key when nothing follows it within this time.
constexpr int kEscapeTimeoutMilliseconds = 100;

// Primary Device Attributes: the terminal answers with what it can do, sixels among them.
constexpr char kAskDeviceAttributes[] = "\033[c";
// A terminal answers at once; a slow line may take a moment more, a terminal that does not answer
// costs the graphics screen's start no more than this.
constexpr int kAnswerTimeoutMilliseconds = 100;

// The ANSI colour number of each PC colour: the two orders differ (PC 1 blue is ANSI 4, PC 4 red ANSI 1 ...).
constexpr std::array<int, 16> kAnsiOfPc = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

constexpr int kDirectColours = 1 << 24;

constexpr char kDeleteKittyImages[] = "\033_Ga=d\033\\";

// Light grey on black, 9:1 (dark grey's 2.8:1 is hard to read, the more where bright black is dim).
constexpr std::uint8_t kHintAttribute = 0x07;

// A terminal capability's string, empty when the terminal has none.
std::string Capability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  return value;
}

// ncurses keeps a terminal's size in a short, and each of its pictures of the screen holds every cell:
// a larger size than any screen has is taken as this.
constexpr int kLargestSide = 1000;

struct WindowSize {
  int columns;
  int rows;
};

// The size of the terminal's window; none where the terminal tells none.
std::optional<WindowSize> SizeOfWindow() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 || size.ws_col == 0) return std::nullopt;
  return WindowSize{size.ws_col, size.ws_row};
}

// The size that ncurses is given for a window of this size.
WindowSize HeldByNcurses(WindowSize size) {
  return {std::min(size.columns, kLargestSide), std::min(size.rows, kLargestSide)};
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
  error = "cannot use the terminal type \"" + type + "\"";
  return false;
}

// The user's wish for text without colour (no-color.org): NO_COLOR set, and not empty.
bool NoColourAsked() {
  const char* noColour = std::getenv("NO_COLOR");
  return noColour != nullptr && *noColour != '\0';
}

// A cell drawn without colour. The hovered line and the pointer would not show, so they are drawn in
// reverse video. A cell is taken as hovered when it is yellow, the colour that the program draws the
// hovered line in and no other text; the pointer's cell is reversed, or shown plain over a reversed
// cell, as the PC's pointer inverts what it covers.
attr_t MonochromeAttributes(std::uint8_t attribute, bool underPointer) {
  constexpr int kHoverColour = 14;
  const bool hovered = (attribute & 0x0F) == kHoverColour;
  return hovered != underPointer ? A_REVERSE : A_NORMAL;
}

// Ctrl+S and Ctrl+Q reach the program as keys: as flow control they would freeze the screen, and
// every write of the program with it.
void TurnOffFlowControl() {
  termios modes{};
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~IXON;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

// The lines of the notice shown in place of the PC screen in a terminal of this size (`columns` ×
// `rows`, as ncurses holds it), which names the window's own size:
// each sentence on a line, or in as few lines as its parts fit in where the terminal is narrow, each
// line cut to the width; the Russian one where the terminal shows Cyrillic.
std::vector<std::wstring> TooSmallNotice(int columns, int rows, WindowSize window) {
  const auto showsAll = [](std::wstring_view text) {
    return std::all_of(text.begin(), text.end(), [](wchar_t c) { return TerminalCharset::Shows(c); });
  };
  const std::wstring by = showsAll(L"×") ? L" × " : L" x ";
  const std::wstring needed = std::to_wstring(kColumns) + by + std::to_wstring(kFewestRows);
  const std::wstring now = std::to_wstring(window.columns) + by + std::to_wstring(window.rows);
  std::vector<std::vector<std::wstring>> sentences;
  if (showsAll(L"Окно слишком мало: нужно, сейчас")) {
    sentences.push_back({L"Окно слишком мало:", L"нужно " + needed + L",", L"сейчас " + now});
  }
  sentences.push_back({L"Terminal too small:", needed + L" needed,", L"now " + now});
  std::vector<std::wstring> lines;
  for (const std::vector<std::wstring>& parts : sentences) {
    std::wstring line = parts.front();
    for (std::size_t part = 1; part < parts.size(); ++part) {
      if (static_cast<int>(line.size() + 1 + parts[part].size()) <= columns) {
        line += L" " + parts[part];
      } else {
        lines.push_back(line.substr(0, columns));
        line = parts[part];
      }
    }
    lines.push_back(line.substr(0, columns));
  }
  if (static_cast<int>(lines.size()) > rows) lines.resize(rows);
  return lines;
}

// The Linux console's fonts hold the full block and the shades but none of the half and quarter blocks
// (no console font of Debian's console-setup has them), whatever the locale's charset holds.
bool ShownByLinuxConsoleFonts(char32_t character) {
  const bool otherBlock =
      character >= 0x2580 && character <= 0x259F && character != 0x2588 && (character < 0x2591 || character > 0x2593);
  return !otherBlock && TerminalCharset::Shows(character);
}

}  // namespace

std::unique_ptr<TerminalFrontEnd> TerminalFrontEnd::Open(Clock& clock, ToneDevice& tones, std::string& error) {
  if (!CheckTerminalType(error)) return nullptr;
  terminal_guard::Install();
  if (!StartNcurses(error)) return nullptr;
  return std::unique_ptr<TerminalFrontEnd>(new TerminalFrontEnd(clock, tones));
}

TerminalFrontEnd::TerminalFrontEnd(Clock& clock, ToneDevice& tones) : clock_(clock), tones_(tones) {
  if (!charset_.IsUtf8()) decoder_.UseSingleByteCharset(charset_.Cp866OfHighBytes());
  cbreak();  // keys one by one; Ctrl+C and Ctrl+Z still signal
  noecho();
  nonl();
  typeahead(-1);  // never cut a screen update short because input is waiting
  TurnOffFlowControl();
  if (!has_colors() || NoColourAsked()) {
    depth_ = ColourDepth::None;
  } else {
    SendEveryColourAsRgb();
    start_color();
    use_default_colors();  // the terminal around the PC screen keeps its own colours
    depth_ = COLORS >= kDirectColours ? ColourDepth::Direct : COLORS >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
  }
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

int TerminalFrontEnd::TerminalColour(int pcColour) const {
  switch (depth_) {
    case ColourDepth::Direct: {
      const Rgb rgb = kVgaPalette[pcColour];
      return rgb.red << 16 | rgb.green << 8 | rgb.blue;
    }
    case ColourDepth::Sixteen: return kAnsiOfPc[pcColour];
    case ColourDepth::Eight: return kAnsiOfPc[pcColour] & 7;
    case ColourDepth::None: break;
  }
  return 0;
}

int TerminalFrontEnd::PairOf(std::uint8_t attribute) {
  int& pair = pairOfAttribute_[attribute];
  if (pair == 0) {
    pair = nextPair_++;
    init_extended_pair(pair, TerminalColour(attribute & 0x0F), TerminalColour(attribute >> 4 & 0x07));
  }
  return pair;
}

void TerminalFrontEnd::PlaceScreen() {
  const ScreenView view = ViewOf(shown_, COLS, LINES);
  if (view == view_) return;
  // Every row the terminal shows may hold another of the PC's now.
  view_ = view;
  staleRows_.set();
  decoder_.SetScreenOrigin(view_.originColumn, view_.OriginRow());
}

void TerminalFrontEnd::Present(const TextScreen& screen, const PointerState& pointer) {
  for (int row = 1; row <= kRows; ++row) {
    for (int column = 1; column <= kColumns && !staleRows_[row - 1]; ++column) {
      staleRows_[row - 1] = screen.At(column, row) != shown_.At(column, row);
    }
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
  } else if (picture_) {
    DrawPicture();
  } else {
    DrawText();
  }
}

// Puts the cells of the stale rows into ncurses' picture of the screen; ncurses then sends only the
// cells that changed. Only those rows: ncurses compares every cell it is given with what the terminal
// shows, and a hover change touches two or three rows of twenty-five.
void TerminalFrontEnd::DrawText() {
  for (int row = view_.firstRow; row <= view_.lastRow; ++row) {
    if (!staleRows_[row - 1]) continue;
    for (int column = 1; column <= kColumns; ++column) {
      const Cell& cell = shown_.At(column, row);
      const bool underPointer =
          shownPointer_.visible && shownPointer_.column == column - 1 && shownPointer_.row == row - 1;
      const wchar_t glyph[] = {charset_.GlyphOf(cell.character), L'\0'};
      cchar_t drawn;
      if (depth_ == ColourDepth::None) {
        setcchar(&drawn, glyph, MonochromeAttributes(cell.attribute, underPointer), 0, nullptr);
      } else {
        const std::uint8_t attribute = underPointer ? PointerAttribute(cell.attribute) : cell.attribute;
        int pair = PairOf(attribute);
        setcchar(&drawn, glyph, NeedsBold(attribute & 0x0F) ? A_BOLD : A_NORMAL, 0, &pair);
      }
      mvwadd_wch(stdscr, view_.TerminalRow(row), view_.originColumn + column - 1, &drawn);
    }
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

void TerminalFrontEnd::ShowHint(std::string_view text, std::string_view) { hint_ = charset_.GlyphsOf(text); }

// The hint centred on the 80 columns of the PC's screen, on this terminal row if the terminal has it.
// ncurses sends it only when it changed.
void TerminalFrontEnd::DrawHint(int row) {
  if (row >= LINES) return;
  std::wstring line = hint_.substr(0, kColumns);
  line.insert(0, (kColumns - line.size()) / 2, L' ');
  line.resize(kColumns, L' ');
  int pair = PairOf(kHintAttribute);
  wattr_set(stdscr, NeedsBold(kHintAttribute) ? A_BOLD : A_NORMAL, 0, &pair);
  mvwaddnwstr(stdscr, row, view_.originColumn, line.c_str(), kColumns);
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
}

void TerminalFrontEnd::EraseScreen() {
  werase(stdscr);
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

// Sends the whole screen again, whatever the terminal shows now.
void TerminalFrontEnd::Redraw() {
  EraseScreen();
  clearok(curscr, TRUE);
  // A picture is written past ncurses, onto a terminal that ncurses has cleared.
  if (picture_) wrefresh(stdscr);
  Show();
}

bool TerminalFrontEnd::StartGraphics() {
  AwaitDeviceAttributes();
  const ColourMode colours = depth_ == ColourDepth::None     ? ColourMode::None
                             : depth_ == ColourDepth::Direct ? ColourMode::TrueColour
                             : COLORS >= 256                 ? ColourMode::Colours256
                                                             : ColourMode::Colours16;
  std::string missing;
  picture_ =
      ChafaPicture::Load(colours, OnLinuxConsole() ? &ShownByLinuxConsoleFonts : &TerminalCharset::Shows, missing);
  if (!picture_) {
    WriteDebugLog("libchafa cannot be used: " + missing);
    return false;
  }
  pixelMode_ = picture_->ModeFor(decoder_.Attributes().sixels);
  EraseScreen();
  curs_set(0);
  wrefresh(stdscr);
  drawnSurfaceRevision_ = ~shownSurface_.Revision();
  return true;
}

void TerminalFrontEnd::PresentGraphics(const Surface& surface, const PointerState&) {
  // The terminal draws its own mouse pointer over the picture.
  if (surface.Revision() == drawnSurfaceRevision_) return;
  shownSurface_ = surface;
  Show();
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
  CellArea drawn = place.area;
  // xterm puts the cursor under a sixel image, and scrolls to make room for it under the last row.
  if (pixelMode_ == PixelMode::Sixels && place.row - 1 + drawn.rows == LINES) --drawn.rows;
  const TerminalPicture picture = picture_->Render(shownSurface_, drawn, pixelMode_);
  const std::string at = "\033[" + std::to_string(place.row) + ";" + std::to_string(place.column) + "H";
  // A kitty image stays until it is deleted, also where a new one is drawn at another size.
  if (pixelMode_ == PixelMode::Kitty) terminal_guard::Write(kDeleteKittyImages);
  // The cursor goes back to where ncurses left it, so that ncurses knows where it is.
  terminal_guard::Write(at + charset_.Encode(picture.text) + "\033[" + std::to_string(LINES) + ";" +
                        std::to_string(COLS) + "H");
  DrawCaptions(picture.captions, place);
  drawnSurfaceRevision_ = shownSurface_.Revision();
}

// The picture's cells black, and at least the PC screen's 80 columns beside it, which the text
// screens fill black from edge to edge.
void TerminalFrontEnd::FillGraphsArea(const PicturePlace& place) {
  const int left = std::min(place.column - 1, view_.originColumn);
  const int right = std::max(place.column - 1 + place.area.columns, view_.originColumn + kColumns);
  cchar_t blank;
  int pair = depth_ == ColourDepth::None ? 0 : PairOf(0x00);
  setcchar(&blank, L" ", A_NORMAL, 0, &pair);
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
void TerminalFrontEnd::DrawCaptions(const std::vector<TextCaption>& captions, const PicturePlace& place) {
  for (const TextCaption& caption : captions) {
    int pair = depth_ == ColourDepth::None ? 0 : PairOf(caption.colour);
    const attr_t attributes = NeedsBold(caption.colour) ? A_BOLD : A_NORMAL;
    for (const CaptionCell& cell : caption.cells) {
      const wchar_t glyph[] = {charset_.GlyphOf(cell.character), L'\0'};
      cchar_t drawn;
      setcchar(&drawn, glyph, attributes, 0, &pair);
      mvwadd_wch(stdscr, place.row - 1 + cell.row, place.column - 1 + cell.column, &drawn);
    }
  }
  ParkCursor();
  wrefresh(stdscr);
}

void TerminalFrontEnd::CloseGraphics() {
  // Sixels and symbols go with the cleared screen.
  if (pixelMode_ == PixelMode::Kitty) terminal_guard::Write(kDeleteKittyImages);
  picture_.reset();
  // ncurses does not know what the picture left on the terminal: the next screen is sent whole.
  EraseScreen();
  clearok(curscr, TRUE);
}

// Reads input until the terminal's device attributes have come, for a short time at most, and only
// while nothing else comes: input first means that the terminal has not answered.
void TerminalFrontEnd::AwaitDeviceAttributes() {
  const std::int64_t deadline = clock_.NowMilliseconds() + kAnswerTimeoutMilliseconds;
  const std::size_t eventsBefore = events_.size();
  while (!decoder_.Attributes().answered && events_.size() == eventsBefore) {
    const std::int64_t left = deadline - clock_.NowMilliseconds();
    pollfd source{STDIN_FILENO, POLLIN, 0};
    if (left <= 0 || poll(&source, 1, static_cast<int>(left)) <= 0 || !ReadInput()) return;
  }
}

std::optional<InputEvent> TerminalFrontEnd::NextEvent(bool wait) {
  while (!EventReady()) {
    // Sleeps without limit while nothing is pending, so an idle program takes no CPU.
    if (!TakeTerminalInput(PollTimeout(wait ? -1 : 0))) return InputEvent::QuitRequested();
    if (!wait && !EventReady()) return std::nullopt;
  }
  const InputEvent event = events_.front();
  events_.pop_front();
  return event;
}

// The input waits in the queue for the next read, but what the terminal asks to be redrawn is drawn now.
void TerminalFrontEnd::Pause(int milliseconds) {
  const std::int64_t end = clock_.NowMilliseconds() + milliseconds;
  for (std::int64_t now = clock_.NowMilliseconds(); now < end; now = clock_.NowMilliseconds()) {
    if (!TakeTerminalInput(PollTimeout(static_cast<int>(end - now)))) {
      clock_.SleepMilliseconds(static_cast<int>(end - now));  // the terminal is gone: the next read says so
      return;
    }
  }
}

// Waits up to the timeout (-1: without limit) for the terminal, then takes what it sent: its input into
// the queue, and a resize, a stop's end or a request to redraw as a redraw. False when it is gone.
bool TerminalFrontEnd::TakeTerminalInput(int timeoutMilliseconds) {
  pollfd sources[] = {{STDIN_FILENO, POLLIN, 0}, {terminal_guard::WakeFd(), POLLIN, 0}};
  if (poll(sources, 2, timeoutMilliseconds) < 0 && errno != EINTR) return false;
  if (sources[1].revents & POLLIN) HandleWakeups();
  if ((sources[0].revents & (POLLIN | POLLHUP | POLLERR)) && !ReadInput()) return false;
  if (decoder_.Pending() && clock_.NowMilliseconds() >= pendingDeadline_) {
    for (const InputEvent& event : decoder_.GiveUpPending()) Queue(event);
  }
  return true;
}

// The limit (-1: none), shortened to when a started sequence is given up.
int TerminalFrontEnd::PollTimeout(int limit) const {
  if (!decoder_.Pending() || limit == 0) return limit;
  const int untilGivenUp = static_cast<int>(std::max<std::int64_t>(0, pendingDeadline_ - clock_.NowMilliseconds()));
  return limit < 0 ? untilGivenUp : std::min(limit, untilGivenUp);
}

// Reads what the terminal sent; false when the terminal is gone.
bool TerminalFrontEnd::ReadInput() {
  char bytes[4096];
  const ssize_t count = read(STDIN_FILENO, bytes, sizeof bytes);
  if (count < 0) return errno == EINTR || errno == EAGAIN;
  if (count == 0) return false;
  for (const InputEvent& event : decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(count)))) Queue(event);
  if (decoder_.Pending()) pendingDeadline_ = clock_.NowMilliseconds() + kEscapeTimeoutMilliseconds;
  if (decoder_.TakeRedrawRequest()) Redraw();
  return true;
}

// While the screen does not fit, keys wait in the queue and the pointer's reports are dropped.
void TerminalFrontEnd::Queue(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Key) {
    events_.push_back(event);
    return;
  }
  if (!ScreenFits()) return;
  if (event.kind != InputEvent::Kind::PointerMoved) {
    (event.button == MouseButton::Left ? leftHeld_ : rightHeld_) = event.kind == InputEvent::Kind::ButtonPressed;
  }
  pointerX_ = event.x;
  pointerY_ = event.y;
  events_.push_back(event);
}

void TerminalFrontEnd::LetGoOfButtons() {
  if (leftHeld_) events_.push_back(InputEvent::Released(MouseButton::Left, pointerX_, pointerY_));
  if (rightHeld_) events_.push_back(InputEvent::Released(MouseButton::Right, pointerX_, pointerY_));
  leftHeld_ = rightHeld_ = false;
}

void TerminalFrontEnd::HandleWakeups() {
  const terminal_guard::Wakeups wakeups = terminal_guard::TakeWakeups();
  if (!wakeups.resized && !wakeups.continued) return;
  // A stopped program hears of no resize, so the size is looked at after a stop too.
  const bool fitted = ScreenFits();
  if (const std::optional<WindowSize> size = SizeOfWindow()) {
    const WindowSize held = HeldByNcurses(*size);
    resizeterm(held.rows, held.columns);
  }
  PlaceScreen();
  if (fitted && !ScreenFits()) LetGoOfButtons();
  // After a stop the terminal shows its cursor again behind ncurses' back.
  if (wakeups.continued) curs_set(1);
  Redraw();
}

std::string TerminalFrontEnd::ForegroundSequence(int pcColour) const {
  const std::string setForeground = Capability("setaf");
  if (depth_ == ColourDepth::None || setForeground.empty()) return "";
  return Capability("sgr0") + (NeedsBold(pcColour) ? Capability("bold") : "") +
         tiparm(setForeground.c_str(), TerminalColour(pcColour));
}

// The last screen's text in its colours, from its first to its last row with text, each row up to its
// last character that is not blank.
std::string TerminalFrontEnd::TextOnNormalScreen(const TextScreen& last) const {
  const auto lastTextColumn = [&](int row) {
    int column = kColumns;
    while (column > 0 && last.At(column, row).character == ' ') --column;
    return column;
  };
  int firstRow = 1;
  while (firstRow <= kRows && lastTextColumn(firstRow) == 0) ++firstRow;
  int lastRow = kRows;
  while (lastRow >= firstRow && lastTextColumn(lastRow) == 0) --lastRow;

  std::string text;
  for (int row = firstRow; row <= lastRow; ++row) {
    int colour = -1;
    for (int column = 1; column <= lastTextColumn(row); ++column) {
      const Cell& cell = last.At(column, row);
      if (cell.character != ' ' && (cell.attribute & 0x0F) != colour) {
        colour = cell.attribute & 0x0F;
        text += ForegroundSequence(colour);
      }
      text += charset_.EncodeCp866(std::string(1, static_cast<char>(cell.character)));
    }
    text += Capability("sgr0") + "\r\n";
  }
  return text;
}

void TerminalFrontEnd::End(const TextScreen& last, int exitCode) {
  terminal_guard::Restore();
  terminal_guard::Write(TextOnNormalScreen(last));
  std::exit(exitCode);
}

}  // namespace platform
