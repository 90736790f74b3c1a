// The keys beside the mouse: Up, Down, Tab and Shift+Tab lead the pointer from one active line to the
// next, Esc clicks the return button or closes the graphics screen; each screen says what it wants in
// its hint.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/pc.h"
#include "main_program/main_program.h"
#include "screen_test_support.h"

namespace screens {
namespace {

using platform::KeyCode;

// The system of the Gauss tests, all on one line.
constexpr const char* kTridiagonal = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n";
constexpr const char* kReturnButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";
constexpr const char* kTitle = "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░";

enum class Screen { Title, Gauss, Newton, RungeKutta };

// From the start, with keys alone: the pointer starts on item 2 at the screen's centre.
void OpenWithKeys(platform::HeadlessFrontEnd& front, Screen screen) {
  switch (screen) {
    case Screen::Title: return;
    case Screen::Gauss:
      front.Key(KeyCode::Up);
      front.Key(KeyCode::Enter);
      front.Type(kTridiagonal);
      return;
    case Screen::Newton: front.Key(KeyCode::Enter); return;
    case Screen::RungeKutta:
      front.Key(KeyCode::Down);
      front.Key(KeyCode::Enter);
      return;
  }
}

// The rows of the screen's menu items and buttons.
std::vector<int> LineRows(Screen screen) {
  switch (screen) {
    case Screen::Title: return {12, 13, 14, 18};
    case Screen::Newton: return {21, 23};
    default: return {23};
  }
}

// The lines drawn yellow: the hovered one, and a button that keeps the colour of the previous pass.
std::set<int> YellowRows(const platform::TextScreen& screen, const std::vector<int>& lineRows) {
  std::set<int> rows;
  for (const int row : lineRows) {
    if (screen.At(15, row).attribute == kYellow) rows.insert(row);
  }
  return rows;
}

bool ShowsTitle(const platform::TextScreen& screen) { return HasLine(screen, 15, 9, kTitle, kCyan); }

std::vector<int> Frequencies(const platform::HeadlessFrontEnd& front) {
  std::vector<int> frequencies;
  for (const auto& tone : front.PlayedTones()) frequencies.push_back(tone.frequency);
  return frequencies;
}

// Every case on a PC of its own.
class KeysTest : public ScreenTest {
 protected:
  template <typename Case>
  void OnFreshPc(platform::HeadlessFrontEnd& front, Case test) {
    pc::Install(front);
    ResetProgramGlobals();
    test();
  }

  void Run() {
    RunUntilIdle([] { RunMainProgram(); });
  }
};

TEST_F(KeysTest, KeysLeadThePointerToTheMiddleOfTheNextActiveLine) {
  struct Case {
    const char* name;
    Screen screen;
    std::vector<KeyCode> keys;
    int column, row;  // the pointer's 0-based cell
    std::set<int> yellowRows;
    bool pointerShown = false;  // a hovered line hides the pointer, but for Newton's other button
  };
  const Case cases[] = {
      {"title at the start", Screen::Title, {}, 40, 12, {13}},
      {"title, Up", Screen::Title, {KeyCode::Up}, 40, 11, {12}},
      {"title, Down", Screen::Title, {KeyCode::Down}, 40, 13, {14}},
      {"title, Down to the exit item", Screen::Title, {KeyCode::Down, KeyCode::Down}, 40, 17, {18}},
      {"title, Down past the exit item", Screen::Title, {KeyCode::Down, KeyCode::Down, KeyCode::Down}, 40, 11, {12}},
      {"title, Up past item 1", Screen::Title, {KeyCode::Up, KeyCode::Up}, 40, 17, {18}},
      {"title, Tab", Screen::Title, {KeyCode::Tab}, 40, 13, {14}},
      {"title, Shift+Tab", Screen::Title, {KeyCode::BackTab}, 40, 11, {12}},
      {"title, Left and Right one cell", Screen::Title, {KeyCode::Left, KeyCode::Left, KeyCode::Right}, 39, 12, {13}},
      {"title, Right then Down to the middle", Screen::Title, {KeyCode::Right, KeyCode::Down}, 40, 13, {14}},
      {"title, Esc does nothing", Screen::Title, {KeyCode::Escape}, 40, 12, {13}},
      // The exit item and Newton's other button would stay yellow from the previous pass if the
      // pointer went straight to another line; as a hand's mouse, it passes beside the lines first.
      {"Newton, Down", Screen::Newton, {KeyCode::Down}, 40, 20, {21}, true},
      {"Newton, Down twice", Screen::Newton, {KeyCode::Down, KeyCode::Down}, 40, 22, {23}},
      {"Newton, Shift+Tab", Screen::Newton, {KeyCode::BackTab}, 40, 22, {23}},
      {"Newton, Tab thrice", Screen::Newton, {KeyCode::Tab, KeyCode::Tab, KeyCode::Tab}, 40, 20, {21}, true},
      {"Runge-Kutta, Up", Screen::RungeKutta, {KeyCode::Up}, 40, 22, {23}},
      {"Runge-Kutta, Tab twice", Screen::RungeKutta, {KeyCode::Tab, KeyCode::Tab}, 40, 22, {23}},
      {"Gauss result, Down", Screen::Gauss, {KeyCode::Down}, 40, 22, {23}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::HeadlessFrontEnd front;
    OnFreshPc(front, [&] {
      OpenWithKeys(front, c.screen);
      for (const KeyCode key : c.keys) front.Key(key);
      Run();
      EXPECT_EQ(pc::Mouse().Pointer().column, c.column);
      EXPECT_EQ(pc::Mouse().Pointer().row, c.row);
      EXPECT_EQ(YellowRows(front.Shown(), LineRows(c.screen)), c.yellowRows);
      EXPECT_EQ(front.ShownPointer().visible, c.pointerShown);
    });
  }
}

TEST_F(KeysTest, EnterOnTheLineAKeyLedToClicksItWithItsTones) {
  frontEnd.Key(KeyCode::Down);
  frontEnd.Key(KeyCode::Enter);  // item 3, the Runge–Kutta method
  frontEnd.Key(KeyCode::Tab);
  frontEnd.Type(" ");  // the return button
  Run();
  EXPECT_TRUE(ShowsTitle(Shown()));
  EXPECT_EQ(Frequencies(frontEnd), (std::vector<int>{100, 300, 350, 350, 300, 50}));
}

// Esc on a method screen is a click on the return button, wherever the pointer is.
TEST_F(KeysTest, EscOnAMethodScreenClicksTheReturnButton) {
  for (const Screen screen : {Screen::Gauss, Screen::Newton, Screen::RungeKutta}) {
    SCOPED_TRACE(static_cast<int>(screen));
    platform::HeadlessFrontEnd front;
    OnFreshPc(front, [&] {
      OpenWithKeys(front, screen);
      front.Key(KeyCode::Escape);
      Run();
      EXPECT_TRUE(ShowsTitle(front.Shown()));
      const std::vector<int> frequencies = Frequencies(front);
      ASSERT_EQ(frequencies.size(), 6u);
      EXPECT_EQ(std::vector<int>(frequencies.begin() + 3, frequencies.end()), (std::vector<int>{350, 300, 50}));
      EXPECT_TRUE(HasLine(front.PlayedTones()[3].shownAtStart, 15, 23, kReturnButton, kYellow));
    });
  }
}

// The entry had no way out but its 20 numbers or a leading 0: Esc leaves it, also halfway through a
// line, with the return button's tones.
TEST_F(KeysTest, EscLeavesTheGaussEntryForTheMenu) {
  for (const char* typed : {"", "2 1 0", "2 1 0\n0 3"}) {
    SCOPED_TRACE(typed);
    platform::HeadlessFrontEnd front;
    OnFreshPc(front, [&] {
      front.Key(KeyCode::Up);
      front.Key(KeyCode::Enter);
      front.Type(typed);
      front.Key(KeyCode::Escape);
      // Back on the title, where the pointer still stands on item 1.
      front.Key(KeyCode::Enter);
      front.Type("7\n");
      Run();
      EXPECT_EQ(Frequencies(front), (std::vector<int>{100, 300, 350, 350, 300, 50, 100, 300, 350}));
      EXPECT_TRUE(HasLine(front.PlayedTones()[3].shownAtStart, 15, 23, kReturnButton, kYellow));
      EXPECT_TRUE(ShowsTitle(front.PlayedTones()[6].shownAtStart));
      // The next entry starts empty, in its first cell.
      EXPECT_EQ(TextAt(front.Shown(), 23, 11, 6), "7     ");
      EXPECT_EQ(TextAt(front.Shown(), 30, 11, 6), "      ");
    });
  }
}

TEST_F(KeysTest, EscClosesTheGraphicsScreenLikeAClick) {
  frontEnd.Key(KeyCode::Enter);  // Newton
  frontEnd.Key(KeyCode::Down);
  frontEnd.Key(KeyCode::Enter);  // the initial approximation: the graphics screen
  frontEnd.Key(KeyCode::Escape);
  Run();
  EXPECT_EQ(Frequencies(frontEnd), (std::vector<int>{100, 300, 350, 350, 300, 50}));
  EXPECT_FALSE(frontEnd.InGraphics());
  EXPECT_TRUE(ShowsTitle(Shown()));
}

TEST_F(KeysTest, EveryScreenSaysWhatItWants) {
  struct Case {
    std::vector<KeyCode> keys;
    const char* typed;
    const char* hint;
  };
  const Case cases[] = {
      {{}, "", "Мышь или ↑↓ и Enter — выбрать пункт"},
      {{KeyCode::Up, KeyCode::Enter},
       "",
       "Введите 20 чисел через пробел, Enter — ввод, Backspace — стереть, Esc — в меню"},
      {{KeyCode::Up, KeyCode::Enter},
       kTridiagonal,
       "Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения"},
      // The zero leading element: no matrix, so no steps.
      {{KeyCode::Up, KeyCode::Enter},
       "0\n",
       "Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения: нет, ввод остановлен на "
       "первом числе 0"},
      {{KeyCode::Enter}, "", "Esc — вернуться в меню, V (М) — ваш вариант, S (Ы) — шаги решения"},
      {{KeyCode::Down, KeyCode::Enter}, "", "Esc — вернуться в меню, V (М) — ваш вариант, S (Ы) — шаги решения"},
      {{KeyCode::Enter, KeyCode::Down, KeyCode::Enter}, "", "Щелчок или Esc — продолжить"},
      {{KeyCode::Enter, KeyCode::Down, KeyCode::Enter, KeyCode::Escape}, "", "Мышь или ↑↓ и Enter — выбрать пункт"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hint);
    platform::HeadlessFrontEnd front;
    OnFreshPc(front, [&] {
      for (const KeyCode key : c.keys) front.Key(key);
      front.Type(c.typed);
      Run();
      EXPECT_EQ(front.Hint(), c.hint);
      EXPECT_FALSE(front.EnglishHint().empty());
    });
  }
}

}  // namespace
}  // namespace screens
