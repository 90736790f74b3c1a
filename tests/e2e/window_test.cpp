// The built program in its window, on the X server that the test runs on: what a user sees at known cells
// and pixels after moving the pointer, clicking and typing, at several scales; and how the program ends.

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <thread>

#include "platform/console_font.h"
#include "platform/cp866.h"
#include "platform/pixels/program_icon.h"
#include "x_session.h"

namespace {

using e2e::Screenshot;

constexpr std::uint32_t kBlack = 0x000000, kGreen = 0x00AA00, kCyan = 0x00AAAA, kRed = 0xAA0000, kMagenta = 0xAA00AA,
                        kLightGrey = 0xAAAAAA, kYellow = 0xFFFF55, kWhite = 0xFFFFFF;

constexpr char kTitle[] = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";
constexpr char kShadedLine[] = "░░░▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒░░░";
constexpr char kItem1[] = "░░░▒▒    ЛИНЕЙНЫЕ АЛГЕБРАИЧЕСКИЕ УРАВНЕНИЯ    ▒▒░░░";
constexpr char kItem2[] = "░░░▒▒        ТРАНСЦЕНДЕНТНЫЕ УРАВНЕНИЯ        ▒▒░░░";
constexpr char kItem3[] = "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░";
constexpr char kExitItem[] = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓ ВЫЙТИ ИЗ ПРОГРАММЫ ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr char kGridTop[] = "       ┌──────┬──────┬──────┬──────┬──────┐        ";
constexpr char kReturnButton[] = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr char kInitialGuessButton[] = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";

// Where the picture of the text screen stands in the window, as a user measures it.
struct Layout {
  int scale, left, top;
};

// The window pixel in the middle of the cell with this 0-based MouseCol and MouseRow.
struct WindowPixel {
  int x, y;
};
WindowPixel MiddleOfCell(const Layout& layout, int mouseCol, int mouseRow) {
  return {layout.left + (mouseCol * 8 + 4) * layout.scale, layout.top + (mouseRow * 16 + 8) * layout.scale};
}

// The cell (1-based column and row) shows the font's glyph of the character in these colours, every one of
// its pixels a scale × scale square.
testing::AssertionResult CellShows(const Screenshot& shot, const Layout& layout, int column, int row,
                                   std::uint8_t character, std::uint32_t foreground, std::uint32_t background) {
  const auto& glyph = platform::kTextFont[character];
  for (int y = 0; y < 16 * layout.scale; ++y) {
    for (int x = 0; x < 8 * layout.scale; ++x) {
      const std::uint32_t expected =
          platform::GlyphPixel(glyph[y / layout.scale], x / layout.scale) ? foreground : background;
      const int windowX = layout.left + ((column - 1) * 8) * layout.scale + x;
      const int windowY = layout.top + ((row - 1) * 16) * layout.scale + y;
      if (shot.At(windowX, windowY) != expected) {
        return testing::AssertionFailure()
               << std::hex << "cell " << std::dec << column << ", " << row << " at window pixel " << windowX << ", "
               << windowY << ": " << std::hex << shot.At(windowX, windowY) << " where " << expected;
      }
    }
  }
  return testing::AssertionSuccess();
}

// The line of the title screen stands at (15, row) in the colour on black, but for the cell under the
// pointer, if any.
testing::AssertionResult LineShows(const Screenshot& shot, const Layout& layout, int row, const char* utf8,
                                   std::uint32_t colour, int pointerColumn = 0) {
  const std::string text = platform::Cp866OfUtf8(utf8);
  for (int i = 0; i < static_cast<int>(text.size()); ++i) {
    if (15 + i == pointerColumn) continue;
    const testing::AssertionResult shown =
        CellShows(shot, layout, 15 + i, row, static_cast<std::uint8_t>(text[i]), colour, kBlack);
    if (!shown) return shown;
  }
  return testing::AssertionSuccess();
}

// An environment variable unset while this lives.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name) : name_(name) {
    if (const char* value = std::getenv(name)) saved_ = value;
    unsetenv(name);
  }
  ~UnsetVariable() {
    if (saved_) setenv(name_, saved_->c_str(), 1);
  }
  UnsetVariable(const UnsetVariable&) = delete;
  UnsetVariable& operator=(const UnsetVariable&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// The processes running whose parent is this process, by their ids, with their names. Children that have
// ended are reaped first.
std::map<pid_t, std::string> ChildrenRunning() {
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  std::map<pid_t, std::string> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream stat(entry.path() / "stat");
    std::string line;
    if (!std::getline(stat, line)) continue;
    // pid (name) state ppid ...
    const std::size_t nameStart = line.find('('), nameEnd = line.rfind(')');
    if (nameStart == std::string::npos || nameEnd == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &parent) != 2 || parent != getpid()) continue;
    children[std::stoi(line)] = line.substr(nameStart + 1, nameEnd - nameStart - 1);
  }
  return children;
}

// Each test runs the program as on a plain X session, ssh -X or a kiosk, where no session bus runs, and
// checks that nothing the program started outlives it: whatever its descendants leave behind becomes this
// process's child.
class WindowTest : public testing::Test {
 protected:
  void SetUp() override {
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    childrenBefore_ = ChildrenRunning();  // a window manager started beside the tests
  }
  void TearDown() override {
    program_.reset();
    std::vector<std::string> left;
    for (const auto& [pid, name] : ChildrenRunning()) {
      if (childrenBefore_.count(pid)) continue;
      left.push_back(name);
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(left, std::vector<std::string>{}) << "left running after the program";
  }

  // Starts a program and waits for its window.
  void Start(const std::string& path, const std::vector<std::string>& arguments) {
    x_.ParkPointer();  // off the window, which opens in the middle of the screen
    program_ = std::make_unique<e2e::Program>(path, arguments);
    const std::optional<Window> window = x_.WindowOf(program_->Pid());
    ASSERT_TRUE(window) << "no window came up";
    window_ = *window;
  }
  void StartProgram() { Start(NUMERICAL_METHODS, {"--window"}); }

  // Waits until a screenshot passes the check; fails with the last screenshot's reason.
  testing::AssertionResult Eventually(const std::function<testing::AssertionResult(const Screenshot&)>& check) {
    const auto deadline = std::chrono::steady_clock::now() + e2e::kPatience;
    for (;;) {
      const Screenshot shot = x_.Capture(window_);
      const testing::AssertionResult result =
          shot.pixels.empty() ? testing::AssertionFailure() << "the window cannot be read" : check(shot);
      if (result || std::chrono::steady_clock::now() > deadline) return result;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  void PointAt(const WindowPixel& pixel) { x_.MovePointer(window_, pixel.x, pixel.y); }
  void ExpectAltEnterTogglesFullScreen();

  bool TitleBarSays(const std::string& title) {
    const auto deadline = std::chrono::steady_clock::now() + e2e::kPatience;
    while (x_.TitleOf(window_) != title) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // Text typed key by key.
  void Type(const std::string& text) {
    for (const char character : text) {
      const char name[] = {character, '\0'};
      x_.TapKey(character == ' ' ? "space" : character == '\r' ? "Return" : name);
    }
  }

  const UnsetVariable sessionBus_{"DBUS_SESSION_BUS_ADDRESS"};
  const UnsetVariable runtimeDirectory_{"XDG_RUNTIME_DIR"};  // where libdbus looks for a bus next
  std::map<pid_t, std::string> childrenBefore_;
  e2e::XSession x_;
  std::unique_ptr<e2e::Program> program_;
  Window window_ = 0;
};

// The menu's item rows 12 to 14 and the exit item's row 18 are hit at MouseRow 11 to 13 and 17.
constexpr int kItem2MouseRow = 12;
constexpr int kExitMouseRow = 17;

TEST_F(WindowTest, TitleScreenShowsTheConsoleFontInVgaColoursAndTheHoveredItemInYellow) {
  StartProgram();
  // The desktop's icon, at twice its drawn size.
  const int iconSize = 2 * platform::kProgramIconDrawnSize;
  const std::vector<std::uint8_t> rgba = platform::ProgramIconRgba(iconSize);
  std::vector<std::uint32_t> expectedIcon{static_cast<std::uint32_t>(iconSize), static_cast<std::uint32_t>(iconSize)};
  for (std::size_t at = 0; at < rgba.size(); at += 4) {
    expectedIcon.push_back(rgba[at + 3] << 24 | rgba[at] << 16 | rgba[at + 1] << 8 | rgba[at + 2]);
  }
  EXPECT_EQ(x_.IconOf(window_), expectedIcon);
  // The title bar says what the screen wants, after the program's name.
  EXPECT_TRUE(TitleBarSays("ЧИСЛЕННЫЕ МЕТОДЫ — Мышь или ↑↓ и Enter — выбрать пункт")) << x_.TitleOf(window_);
  int width, height;
  x_.SizeOf(window_, width, height);
  ASSERT_EQ(width, 1280);  // twice the PC's 640 × 480 where the desktop has room
  ASSERT_EQ(height, 960);
  const Layout layout{2, 0, 80};  // the 640 × 400 text picture letterboxed

  PointAt(MiddleOfCell(layout, 5, 5));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) {
    // The pointer on a blank: attribute 07h AND 77h XOR 77h is grey on black, a solid grey block.
    return CellShows(shot, layout, 6, 6, ' ', kBlack, kLightGrey);
  }));
  const Screenshot shot = x_.Capture(window_);
  EXPECT_TRUE(LineShows(shot, layout, 9, kTitle, kCyan));  // the title's shading and its letters
  EXPECT_TRUE(CellShows(shot, layout, 32, 9, platform::Cp866OfUtf8("Ч")[0], kCyan, kBlack));
  EXPECT_TRUE(LineShows(shot, layout, 11, kShadedLine, kGreen));
  EXPECT_TRUE(LineShows(shot, layout, 13, kItem2, kGreen));
  EXPECT_TRUE(LineShows(shot, layout, 18, kExitItem, kRed));
  EXPECT_EQ(shot.At(640, 79), kBlack) << "the bar above the picture";
  EXPECT_EQ(shot.At(640, 880), kBlack) << "the bar below the picture";

  PointAt(MiddleOfCell(layout, 30, kItem2MouseRow));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 13, kItem2, kYellow); }))
      << "the hovered item stands in for the pointer, which is hidden";
  EXPECT_TRUE(LineShows(x_.Capture(window_), layout, 12, kItem1, kGreen));

  // The pointer on a shaded character keeps it and inverts its colours: green 02h becomes 75h.
  PointAt(MiddleOfCell(layout, 20, 10));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) {
    return CellShows(shot, layout, 21, 11, platform::Cp866OfUtf8("▒")[0], kMagenta, kLightGrey);
  }));
  EXPECT_TRUE(LineShows(x_.Capture(window_), layout, 11, kShadedLine, kGreen, 21));
}

TEST_F(WindowTest, HitTestsHoldAtEveryScaleAndLetterbox) {
  StartProgram();
  // Once the title screen shows, the window has taken its own size and leaves the size to the desktop.
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, {2, 0, 80}, 9, kTitle, kCyan); }));
  struct Case {
    int width, height;
    Layout layout;
  };
  const Case cases[] = {
      {640, 480, {1, 0, 40}},
      {2000, 1500, {3, 40, 150}},
      {1400, 800, {2, 60, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    ASSERT_TRUE(x_.Resize(window_, c.width, c.height));
    const Layout& layout = c.layout;
    const int itemY = MiddleOfCell(layout, 30, kItem2MouseRow).y;
    const int firstOfColumn20 = layout.left + 20 * 8 * layout.scale;

    PointAt({firstOfColumn20 - 1, itemY});  // MouseCol 19: beside the items, where the pointer stands
    EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 13, kItem2, kGreen, 20); }));
    PointAt({firstOfColumn20, itemY});  // MouseCol 20: on item 2
    EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 13, kItem2, kYellow); }));

    const int firstOfRow12 = layout.top + 12 * 16 * layout.scale;
    PointAt({firstOfColumn20, firstOfRow12 - 1});  // MouseRow 11: item 1
    EXPECT_TRUE(Eventually([&](const Screenshot& shot) {
      const testing::AssertionResult item1 = LineShows(shot, layout, 12, kItem1, kYellow);
      return item1 ? LineShows(shot, layout, 13, kItem2, kGreen) : item1;
    }));
    const Screenshot shot = x_.Capture(window_);
    EXPECT_TRUE(LineShows(shot, layout, 9, kTitle, kCyan));
    EXPECT_EQ(shot.At(0, 0), kBlack) << "the bars around the picture";
    EXPECT_EQ(shot.At(c.width - 1, c.height - 1), kBlack);
  }
}

TEST_F(WindowTest, ExitItemEndsTheProgramWithCodeZero) {
  StartProgram();
  const Layout layout{2, 0, 80};
  PointAt(MiddleOfCell(layout, 30, kExitMouseRow));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 18, kExitItem, kYellow); }));
  x_.Click();
  EXPECT_EQ(program_->ExitCode(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsTheProgramAtOnceWithCodeZero) {
  StartProgram();
  const Layout layout{2, 0, 80};
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 9, kTitle, kCyan); }));
  x_.AskToClose(window_);
  EXPECT_EQ(program_->ExitCode(std::chrono::seconds(2)), 0);
}

// The menu item's three tones take 1.5 s; a close while they play ends the program as it does when
// idle, without waiting for them (the bound leaves the machine's load ample room).
TEST_F(WindowTest, ClosingTheWindowDuringTheTonesEndsTheProgramAtOnce) {
  StartProgram();
  const Layout layout{2, 0, 80};
  PointAt(MiddleOfCell(layout, 30, kItem2MouseRow));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 13, kItem2, kYellow); }));
  x_.Click();
  x_.AskToClose(window_);
  EXPECT_EQ(program_->ExitCode(std::chrono::milliseconds(900)), 0);
}

TEST_F(WindowTest, InterruptTerminateAndHangUpEndTheProgramWith128PlusTheSignalsNumber) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(testing::Message() << "signal " << signal);
    StartProgram();
    EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, {2, 0, 80}, 9, kTitle, kCyan); }));
    kill(program_->Pid(), signal);
    EXPECT_EQ(program_->ExitCode(std::chrono::seconds(2)), 128 + signal);
  }
}

TEST_F(WindowTest, TheWindowIsCreatedOnce) {
  x_.WatchTopLevelWindows();
  StartProgram();
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, {2, 0, 80}, 9, kTitle, kCyan); }));
  EXPECT_EQ(x_.TopLevelWindowsCreated(), 1);
}

// Keys alone, with the system's pointer off the window: arrows and Tab lead from line to line, Enter
// clicks, Esc leaves the screen it is on.
TEST_F(WindowTest, KeysAloneReachEveryScreenAndEndTheProgram) {
  StartProgram();
  const Layout layout{2, 0, 80};
  const auto shows = [&](int row, const char* line, std::uint32_t colour, int pointerColumn = 0) {
    return Eventually(
        [&](const Screenshot& shot) { return LineShows(shot, layout, row, line, colour, pointerColumn); });
  };
  // The driver's pointer starts on item 2, Newton's method.
  EXPECT_TRUE(shows(13, kItem2, kYellow));
  x_.TapKey("Return");
  EXPECT_TRUE(TitleBarSays("ЧИСЛЕННЫЕ МЕТОДЫ — Esc — вернуться в меню, V (М) — ваш вариант, S (Ы) — шаги решения"))
      << x_.TitleOf(window_);
  x_.TapKey("Down");  // to the initial approximation's button, over which the pointer stays shown
  EXPECT_TRUE(shows(21, kInitialGuessButton, kYellow, 41));
  x_.TapKey("Return");
  EXPECT_TRUE(TitleBarSays("ЧИСЛЕННЫЕ МЕТОДЫ — Щелчок или Esc — продолжить")) << x_.TitleOf(window_);
  x_.TapKey("Escape");
  EXPECT_TRUE(shows(9, kTitle, kCyan));

  x_.TapKey("Tab", "Shift_L");  // up from row 21 to the exit item, and on to item 3
  EXPECT_TRUE(shows(18, kExitItem, kYellow));
  x_.TapKey("Tab", "Shift_L");
  EXPECT_TRUE(shows(14, kItem3, kYellow));
  x_.TapKey("Return");  // the Runge–Kutta method's screen
  EXPECT_TRUE(shows(23, kReturnButton, kRed));
  x_.TapKey("Escape");  // a click on its return button
  EXPECT_TRUE(shows(9, kTitle, kCyan));

  x_.TapKey("Tab");  // round from the return button's row to item 1
  EXPECT_TRUE(shows(12, kItem1, kYellow));
  x_.TapKey("Return");
  EXPECT_TRUE(TitleBarSays(
      "ЧИСЛЕННЫЕ МЕТОДЫ — Введите 20 чисел через пробел, Enter — ввод, Backspace — стереть, Esc — в меню"));
  Type("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\r");
  EXPECT_TRUE(TitleBarSays(
      "ЧИСЛЕННЫЕ МЕТОДЫ — Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения"))
      << x_.TitleOf(window_);
  x_.TapKey("Up");  // the return button is the screen's one line
  EXPECT_TRUE(shows(23, kReturnButton, kYellow));
  x_.TapKey("space");  // typed text: a blank clicks too
  EXPECT_TRUE(shows(9, kTitle, kCyan));

  x_.TapKey("Escape");  // nothing on the title screen
  x_.TapKey("Up");
  EXPECT_TRUE(shows(18, kExitItem, kYellow));
  x_.TapKey("Return");
  EXPECT_EQ(program_->ExitCode(), 0);
}

// In the Gauss entry a Tab separates two numbers: its echo is blanks up to the next tab stop.
TEST_F(WindowTest, TabInTheGaussEntryTypesBlanksToTheNextTabStop) {
  StartProgram();
  const Layout layout{2, 0, 80};
  PointAt(MiddleOfCell(layout, 30, kItem2MouseRow - 1));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 12, kItem1, kYellow); }));
  x_.TapKey("Return");
  // Keys typed before the entry asks for them go to the menu's pointer, which drops them.
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 10, kGridTop, kGreen); }));
  // The first cell's echo starts at column 23.
  x_.TapKey("2");
  x_.TapKey("Tab");
  x_.TapKey("1");
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) {
    const testing::AssertionResult two = CellShows(shot, layout, 23, 11, '2', kGreen, kBlack);
    if (!two) return two;
    const testing::AssertionResult blank = CellShows(shot, layout, 24, 11, ' ', kGreen, kBlack);
    return blank ? CellShows(shot, layout, 25, 11, '1', kGreen, kBlack) : blank;
  }));
}

TEST_F(WindowTest, GraphicsScreenShowsTheSurfacePixelForPixelWithTheDriversArrow) {
  Start(GRAPHICS_PROBE, {});
  // The 640 × 480 picture fills the 1280 × 960 window at scale 2.
  const auto pictureAt = [](const Screenshot& shot, int x, int y) { return shot.At(2 * x + 1, 2 * y + 1); };
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) -> testing::AssertionResult {
    for (int band = 0; band < 16; ++band) {
      static constexpr std::uint32_t kPalette[] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                                   0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                                   0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
      if (pictureAt(shot, band * 40 + 20, 100) != kPalette[band]) {
        return testing::AssertionFailure()
               << "band " << band << " is " << std::hex << pictureAt(shot, band * 40 + 20, 100);
      }
    }
    for (int x = 0; x < 40; ++x) {
      for (int corner = 0; corner < 4; ++corner) {
        if (shot.At(2 * x + corner % 2, 480 + corner / 2) != (x % 2 ? kBlack : kWhite)) {
          return testing::AssertionFailure() << "pixel " << x << " of the line of single pixels";
        }
      }
    }
    return testing::AssertionSuccess();
  }));

  PointAt({2 * 100 + 1, 2 * 50 + 1});
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) -> testing::AssertionResult {
    const bool arrow = pictureAt(shot, 100, 50) == kBlack && pictureAt(shot, 101, 51) == kWhite &&
                       pictureAt(shot, 102, 51) == kBlack && pictureAt(shot, 105, 59) == kWhite &&
                       pictureAt(shot, 103, 51) == kGreen && pictureAt(shot, 99, 50) == kGreen;
    return arrow ? testing::AssertionSuccess() : testing::AssertionFailure() << "no arrow with its tip at 100, 50";
  }));

  PointAt({2 * 321 + 1, 2 * 457 + 1});
  x_.Click();
  EXPECT_EQ(program_->ExitCode(), 0);
  EXPECT_EQ(program_->Output(), "clicked at 321 457\n") << "the driver counts in the picture's pixels";
}

// A user's click on the initial-approximation button, single or double, with the button held 0.1 s each
// time: the graphics screen comes after the tones and stays until the next click.
class InitialGuessClickTest : public WindowTest, public testing::WithParamInterface<int> {};

TEST_P(InitialGuessClickTest, TheGraphicsScreenStaysUntilAClickAfterItsTones) {
  constexpr std::chrono::milliseconds kHeld(100);
  constexpr char kInitialGuessButton[] = "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░";
  const Layout layout{2, 0, 80};
  // The graphics screen's vertical axis, at the 640 × 480 picture's scale of 2.
  const auto axisShown = [](const Screenshot& shot) -> testing::AssertionResult {
    if (shot.At(2 * 20 + 1, 2 * 100 + 1) == kLightGrey) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no axis";
  };
  StartProgram();
  PointAt(MiddleOfCell(layout, 30, kItem2MouseRow));
  ASSERT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 13, kItem2, kYellow); }));
  x_.Click(kHeld);
  PointAt(MiddleOfCell(layout, 30, 20));
  ASSERT_TRUE(Eventually(
      [&](const Screenshot& shot) { return LineShows(shot, layout, 21, kInitialGuessButton, kYellow, 31); }));
  for (int click = 0; click < GetParam(); ++click) x_.Click(kHeld);
  ASSERT_TRUE(Eventually(axisShown));
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(axisShown(x_.Capture(window_)));

  x_.Click(kHeld);
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, layout, 9, kTitle, kCyan); }));
}

INSTANTIATE_TEST_SUITE_P(SingleAndDouble, InitialGuessClickTest, testing::Values(1, 2));

// Alt+Enter on the title screen takes the window to full screen and back, with the picture and the pointer
// at the scale of each.
void WindowTest::ExpectAltEnterTogglesFullScreen() {
  StartProgram();
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, {2, 0, 80}, 9, kTitle, kCyan); }));
  PointAt({100, 100});
  x_.TapKey("Return", "Alt_L");
  // The 2048 × 1536 screen holds the text picture three times: 1920 × 1200 from (64, 168).
  const Layout fullScreen{3, 64, 168};
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) -> testing::AssertionResult {
    if (shot.width != 2048 || shot.height != 1536) {
      return testing::AssertionFailure() << "the window is " << shot.width << " x " << shot.height;
    }
    return LineShows(shot, fullScreen, 9, kTitle, kCyan);
  }));
  PointAt(MiddleOfCell(fullScreen, 30, kItem2MouseRow));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, fullScreen, 13, kItem2, kYellow); }));

  x_.TapKey("Return", "Alt_L");
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) -> testing::AssertionResult {
    if (shot.width != 1280 || shot.height != 960) return testing::AssertionFailure() << "still full screen";
    return LineShows(shot, {2, 0, 80}, 9, kTitle, kCyan);
  }));
  const Layout windowed{2, 0, 80};
  PointAt(MiddleOfCell(windowed, 30, kExitMouseRow));
  EXPECT_TRUE(Eventually([&](const Screenshot& shot) { return LineShows(shot, windowed, 18, kExitItem, kYellow); }));
}

// On a bare X server, as in some kiosks, no window manager grants full screen: the program takes it itself.
TEST_F(WindowTest, AltEnterWithoutAWindowManagerTogglesFullScreen) { ExpectAltEnterTogglesFullScreen(); }

// Full screen is the window manager's to grant; this suite runs with one.
class FullScreenTest : public WindowTest {};

TEST_F(FullScreenTest, AltEnterTogglesFullScreenAndThePictureTakesTheLargerScale) {
  ASSERT_TRUE(x_.WaitForWindowManager());
  ExpectAltEnterTogglesFullScreen();
}

}  // namespace
