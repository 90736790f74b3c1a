#include "methods/gauss/gauss.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/mouse.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "screen_test_support.h"

namespace screens {
namespace {

constexpr const char* kEntryTitle = "       ░░░░░▓▓▓▓▓ ВВЕДИТЕ ДАННЫЕ ▓▓▓▓▓░░░░░        ";
constexpr const char* kGridTop = "       ┌──────┬──────┬──────┬──────┬──────┐        ";
constexpr const char* kCellRow = "       │      │      │      │      │      │        ";
constexpr const char* kGridMiddle = "       ├──────┼──────┼──────┼──────┼──────┤        ";
constexpr const char* kGridBottom = "       └──────┴──────┴──────┴──────┴──────┘        ";
constexpr const char* kZeroPivotMessage = "       ░░░░░ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ░░░░░        ";
constexpr const char* kButton = "│▒▒▒▒▒▓▓▓▓▓▓▓▓▓  ВЕРНУТЬСЯ В МЕНЮ  ▓▓▓▓▓▓▓▓▓▓▒▒▒▒▒│";

// The system 2·x1 + x2 = 3, x1 + 3·x2 + x3 = 5, x2 + 4·x3 + x4 = 6, x3 + 5·x4 = 6, all on one line.
constexpr const char* kTridiagonal = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n";

class GaussTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    OpenGaussScreen();
  }

  // A fresh PC showing the Gauss header, as the menu leaves it.
  void OpenGaussScreen() {
    pc::Install(frontEnd);
    ResetMouse();
    ShowMouse();
    DrawMethodHeader(kGaussTitle);
  }

  void RunUntilWaiting() {
    RunUntilIdle([] { RunGauss(); });
  }

  // The flow returns after a click on the return button and its tones.
  void ClickReturnButton() {
    frontEnd.Click(40, 22);
    const std::size_t tonesBefore = frontEnd.PlayedTones().size();
    RunGauss();
    ASSERT_EQ(frontEnd.PlayedTones().size(), tonesBefore + 3);
    EXPECT_EQ(frontEnd.PlayedTones()[tonesBefore].frequency, 350);
    EXPECT_EQ(frontEnd.PlayedTones()[tonesBefore + 1].frequency, 300);
    EXPECT_EQ(frontEnd.PlayedTones()[tonesBefore + 2].frequency, 50);
  }

  // What the user saw while the return button's tones played.
  const platform::TextScreen& ShownAtReturn() const { return frontEnd.PlayedTones().back().shownAtStart; }

  // The title and the grid's lines between its cell rows, as drawn.
  void ExpectEntryGridLines(const platform::TextScreen& screen) {
    EXPECT_TRUE(HasLine(screen, 15, 9, kEntryTitle, kGreen));
    EXPECT_TRUE(HasLine(screen, 15, 10, kGridTop, kGreen));
    for (int row = 12; row <= 16; row += 2) EXPECT_TRUE(HasLine(screen, 15, row, kGridMiddle, kGreen)) << row;
    EXPECT_TRUE(HasLine(screen, 15, 18, kGridBottom, kGreen));
  }

  // Only the header, the message and the return button's frame.
  void ExpectZeroPivotScreen(const platform::TextScreen& screen) {
    EXPECT_TRUE(HasLine(screen, 15, 6, kGaussTitle, kGreen));
    EXPECT_TRUE(HasLine(screen, 15, 9, kZeroPivotMessage, kLightRed));
    EXPECT_TRUE(RowIsBlank(screen, 8));
    for (int row = 10; row <= 21; ++row) EXPECT_TRUE(RowIsBlank(screen, row)) << row;
    EXPECT_TRUE(HasLine(screen, 15, 23, kButton, kYellow));
  }
};

TEST_F(GaussTest, TheEntryGridIsGreenAndTheMouseDoesNothingDuringTheEntry) {
  frontEnd.Click(40, 22);
  frontEnd.MoveTo(30, 22);
  frontEnd.PressLeft();
  RunUntilWaiting();
  ExpectEntryGridLines(Shown());
  for (int row = 11; row <= 17; row += 2) EXPECT_TRUE(HasLine(Shown(), 15, row, kCellRow, kGreen)) << row;
  EXPECT_TRUE(HasLine(Shown(), 15, 23, kButton, kRed));
  EXPECT_TRUE(RowIsBlank(Shown(), 20));
  EXPECT_TRUE(frontEnd.PlayedTones().empty());
}

TEST_F(GaussTest, NumbersTypedOnOneLineFillTheFollowingCellsWithoutEcho) {
  frontEnd.Type("2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5\n6");
  RunUntilWaiting();
  // The line stands where the first cell's echo began, across the borders; the cells it filled after
  // the first show nothing, and the 20th cell takes what is typed next.
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5", kGreen));
  ExpectEntryGridLines(Shown());
  for (int row = 13; row <= 15; row += 2) EXPECT_TRUE(HasLine(Shown(), 15, row, kCellRow, kGreen)) << row;
  EXPECT_TRUE(HasLine(Shown(), 22, 17, "│      │      │      │      │6     │", kGreen));
}

TEST_F(GaussTest, EnterAloneKeepsTheCellAndTheEchoGoesToTheRowBelow) {
  frontEnd.Type("\n5\n7");
  RunUntilWaiting();
  EXPECT_TRUE(HasLine(Shown(), 1, 12, "5", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 12, kGridMiddle, kGreen));
  // 5 took the first cell, whose own place stays empty; the second cell is asked next.
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│      │7     │", kGreen));
}

TEST_F(GaussTest, ALongNumberRunsOverTheBorderAndTheResultScreenCoversIt) {
  frontEnd.Type("123456789.5\n4");
  RunUntilWaiting();
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│123456749.5  │", kGreen));

  OpenGaussScreen();
  frontEnd.Type("123456789.5 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n");
  RunUntilWaiting();
  // The long value runs into the next cell and that cell's value, written later, covers it.
  EXPECT_TRUE(HasLine(Shown(), 4, 12, "│12345671.000 │0.00  │", kCyan));
}

TEST_F(GaussTest, AZeroPivotClearsTheScreenToTheMessage) {
  struct Case {
    const char* typed;
    const char* why;
  };
  for (const Case c :
       {Case{"0 5 6\n", "a zero first number stops the entry at once"}, Case{"0.0\n", "zero typed with decimals"},
        Case{"-0\n", "minus zero"}, Case{"1e-40 1 0 0 3\n", "below the real type's smallest magnitude"},
        Case{"-1e-400\n", "far below it"},
        Case{"1 1 0 0 2 1 1 1 0 3 0 1 1 1 3 0 0 1 1 2\n", "second pivot, without row exchange"},
        Case{"1 0 0 0 1 0 1 0 0 2 0 0 1 0 3 1 1 1 0 6\n", "fourth pivot"}}) {
    SCOPED_TRACE(c.why);
    OpenGaussScreen();
    frontEnd.Type(c.typed);
    ClickReturnButton();
    ExpectZeroPivotScreen(ShownAtReturn());
  }
}

TEST_F(GaussTest, NumbersLeftOnTheLineAreNotTakenByTheNextVisit) {
  frontEnd.Type("0 5 6\n");
  ClickReturnButton();
  DrawMethodHeader(kGaussTitle);
  frontEnd.Type("7");
  RunUntilWaiting();
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│7     │      │", kGreen));
}

TEST_F(GaussTest, ABadTextIsWipedAndItsCellAskedAgain) {
  struct Case {
    std::string_view typed;
    int row;
    const char* rowAfter;  // the row from column 22 after the wipe, with 3 typed next
  };
  using namespace std::string_view_literals;
  // One case a line, the typed text as it comes.
  // clang-format off
  const Case cases[] = {
      // 1 and 2 are taken; the echo from the bad text on is wiped, the border under its end restored.
      {"1 2 x 4\n3", 11, "│1 2   │      │3     │"},
      {"1 2 1.2.3 4\n3", 11, "│1 2   │      │3     │"},
      {"1 2 --5 4\n3", 11, "│1 2   │      │3     │"},
      {"1 2 1e39 4\n3", 11, "│1 2   │      │3     │"},
      {"1 2 1,2,3\n3", 11, "│1 2   │      │3     │"},
      // A control character inside a number, unechoed, makes it no number.
      {"1 2 1\0" "2 4\n3"sv, 11, "│1 2   │      │3     │"},
      {"1 2 4\x01\n3"sv, 11, "│1 2   │      │3     │"},
      // Edited over the border: what the echo covered comes back, not the blanks that Backspace left.
      {"123456789\b\b\bx\n3", 11, "│3     │      │      │"},
      // Echoed on the grid line below after an Enter alone.
      {"\nabcdefghijklmnopqrstuvwxyz\n3", 12, "├──────┼──────┼──────┼"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.typed)));
    OpenGaussScreen();
    frontEnd.Type(c.typed);
    RunUntilWaiting();
    EXPECT_TRUE(HasLine(Shown(), 22, c.row, c.rowAfter, kGreen));
    EXPECT_EQ(TextAt(Shown(), 1, c.row, 21), std::string(21, ' '));
    EXPECT_EQ(TextAt(Shown(), 45, 11, 36), "     │      │" + std::string(23, ' '));
    EXPECT_TRUE(HasLine(Shown(), 34, 20, "ВВЕДИТЕ ЧИСЛО", kLightRed));
    EXPECT_EQ(TextAt(Shown(), 1, 20, 33) + TextAt(Shown(), 47, 20, 34), std::string(67, ' '));
  }
}

TEST_F(GaussTest, TheHintGoesWhenTheNextNumberIsTaken) {
  frontEnd.Type("1 2 x 4\nyy\n3\n4");
  RunUntilWaiting();
  EXPECT_TRUE(RowIsBlank(Shown(), 20));
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│1 2   │      │3     │4     │", kGreen));

  // Nothing typed before the bad text was lost: the matrix goes on from where it stood.
  OpenGaussScreen();
  frontEnd.Type("2 1 0 x 4\n0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n");
  RunUntilWaiting();
  EXPECT_TRUE(HasLine(Shown(), 13, 20, "X1 = 1.000", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 5, 12, "2.00  │1.00  │0.00  │0.00  │3.00", kCyan));
}

// A front end whose keyboard comes only on request (a phone's) learns when the entry waits for typed
// text, over all its lines, and when the pointer is read again.
TEST_F(GaussTest, TheFrontEndKnowsWhileTheEntryWaitsForTypedText) {
  struct Case {
    const char* typed;
    bool wanted;
  };
  for (const Case c : {Case{"", true}, Case{"2 1 0\n0 3\n", true}, Case{"2 1 0 x\n", true}, Case{kTridiagonal, false},
                       Case{"0\n", false}}) {
    SCOPED_TRACE(c.typed);
    OpenGaussScreen();
    frontEnd.Type(c.typed);
    RunUntilWaiting();
    EXPECT_EQ(frontEnd.TextInputWanted(), c.wanted);
  }
}

// A row pasted from a spreadsheet has Tabs between its numbers: each separates two numbers, as a blank.
TEST_F(GaussTest, TabsSeparateTheNumbersOfAPastedRow) {
  frontEnd.Type("2\t1\t0\t0\t3\n1\t3\t1\t0\t5\n0\t1\t4\t1\t6\n0\t0\t1\t5\t6\n");
  ClickReturnButton();
  const platform::TextScreen& screen = ShownAtReturn();
  EXPECT_TRUE(HasLine(screen, 4, 12, "│2.00  │1.00  │0.00  │0.00  │3.00  │", kCyan));
  EXPECT_TRUE(HasLine(screen, 4, 18, "│0.00  │0.00  │1.00  │5.00  │6.00  │", kCyan));
  EXPECT_EQ(RowText(screen, 20), "            X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000             ");
}

TEST_F(GaussTest, TheResultScreenCellByCell) {
  frontEnd.Type(kTridiagonal);
  ClickReturnButton();
  const platform::TextScreen& screen = ShownAtReturn();
  EXPECT_TRUE(HasLine(screen, 4, 9, "              ░░░░░▓▓▓▓▓ РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ ▓▓▓▓▓░░░░░        ", kCyan));
  EXPECT_TRUE(
      HasLine(screen, 4, 10, "      ▒▒▒ ИСХОДНЫЕ ДАННЫЕ ▒▒▒                 ▒▒▒ РЕШЕНИЕ ▒▒▒           ", kCyan));
  EXPECT_TRUE(
      HasLine(screen, 4, 11, "┌──────┬──────┬──────┬──────┬──────┐┌──────┬──────┬──────┬──────┬──────┐", kCyan));
  for (int row = 13; row <= 17; row += 2) {
    EXPECT_TRUE(
        HasLine(screen, 4, row, "├──────┼──────┼──────┼──────┼──────┤├──────┼──────┼──────┼──────┼──────┤", kCyan));
  }
  EXPECT_TRUE(
      HasLine(screen, 4, 19, "└──────┴──────┴──────┴──────┴──────┘└──────┴──────┴──────┴──────┴──────┘", kCyan));

  const char* entered[4][5] = {{"2.00", "1.00", "0.00", "0.00", "3.00"},
                               {"1.00", "3.00", "1.00", "0.00", "5.00"},
                               {"0.00", "1.00", "4.00", "1.00", "6.00"},
                               {"0.00", "0.00", "1.00", "5.00", "6.00"}};
  const char* transformed[4][5] = {{"1.00", "0.50", "0.00", "0.00", "1.50"},
                                   {"0.00", "1.00", "0.40", "0.00", "1.40"},
                                   {"0.00", "0.00", "1.00", "0.28", "1.28"},
                                   {"0.00", "0.00", "0.00", "4.72", "4.72"}};
  for (int i = 1; i <= 4; ++i) {
    const int row = 2 * i + 10;
    for (int j = 1; j <= 5; ++j) {
      SCOPED_TRACE(testing::Message() << "cell " << i << ", " << j);
      // Each value fills its cell from the first column, the rest of the cell blank, the borders kept.
      EXPECT_TRUE(HasLine(screen, 7 * j - 3, row, std::string("│") + entered[i - 1][j - 1] + "  ", kCyan));
      EXPECT_TRUE(HasLine(screen, 7 * j + 33, row, std::string("│") + transformed[i - 1][j - 1] + "  ", kCyan));
    }
    EXPECT_TRUE(HasLine(screen, 39, row, "││", kCyan));
    EXPECT_TRUE(HasLine(screen, 75, row, "│", kCyan));
  }
  EXPECT_EQ(RowText(screen, 20), "            X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000             ");
  EXPECT_EQ(RowText(screen, 21), "         1 = 0.00000000  2 = 0.00000000  3 = 0.00000000  4 = 0.00000000         ");
  for (int k = 1; k <= 4; ++k) {
    EXPECT_TRUE(HasLine(screen, 15 * k - 2, 20, "X" + std::to_string(k) + " = 1.000", kCyan));
    EXPECT_TRUE(HasLine(screen, 16 * k - 6, 21, std::to_string(k) + " = 0.00000000", kCyan));
  }
  // The header and the return button's frame stay; nothing stands beside the grids.
  EXPECT_TRUE(HasLine(screen, 15, 6, kGaussTitle, kGreen));
  EXPECT_TRUE(HasLine(screen, 15, 22, "┌─────────────────────────────────────────────────┐", kRed));
  EXPECT_TRUE(RowIsBlank(screen, 8));
  for (int row = 9; row <= 21; ++row) {
    EXPECT_EQ(TextAt(screen, 1, row, 3), "   ") << row;
    EXPECT_EQ(TextAt(screen, 76, row, 5), "     ") << row;
  }
}

TEST_F(GaussTest, AnOverflowIsReportedInPlaceOfTheRootsAndResiduals) {
  // Without row exchanges the first row is divided by 3e-39, the real type's smallest magnitude but
  // little: its elements go far beyond the real type, and so do the second row's.
  frontEnd.Type("3e-39 1e10 0 0 1 1 1 0 0 2 0 0 1 0 1 0 0 0 1 1\n");
  ClickReturnButton();
  const platform::TextScreen& screen = ShownAtReturn();
  EXPECT_TRUE(HasLine(screen, 15, 20, "       ░░░░░ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ░░░░░      ", kLightRed));
  EXPECT_TRUE(HasLine(screen, 15, 21, "      КОРНИ И НЕВЯЗКИ НЕ МОГУТ БЫТЬ ВЫЧИСЛЕНЫ      ", kLightRed));
  for (int row = 20; row <= 21; ++row) {
    EXPECT_EQ(TextAt(screen, 1, row, 14) + TextAt(screen, 66, row, 15), std::string(29, ' ')) << row;
  }
  // The matrices are shown; an element beyond the real type leaves its cell empty.
  EXPECT_TRUE(HasLine(screen, 4, 12, "│0.00  │1000000", kCyan));
  EXPECT_TRUE(HasLine(screen, 40, 12, "│1.00  │      │0.00  │0.00  │      │", kCyan));
  EXPECT_TRUE(HasLine(screen, 40, 18, "│0.00  │0.00  │0.00  │1.00  │1.00  │", kCyan));
  for (int row = 1; row <= 25; ++row) {
    const std::string text = RowText(screen, row);
    EXPECT_EQ(text.find("INF"), std::string::npos) << row;
    EXPECT_EQ(text.find("NAN"), std::string::npos) << row;
  }
}

class GaussFromTheMenuTest : public ScreenTest {};

TEST_F(GaussFromTheMenuTest, TheReturnButtonLeadsBackToTheMenu) {
  frontEnd.Click(40, 11);
  frontEnd.Type(kTridiagonal);
  frontEnd.Click(40, 22);
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([] { RunMainProgram(); });
  EXPECT_EQ(MenuChoice, 0);
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "░░░▒▒▒▓▓▓▓▓▓▓▓▓▓ ЧИСЛЕННЫЕ МЕТОДЫ ▓▓▓▓▓▓▓▓▓▓▓▒▒▒░░░", kCyan));
  ASSERT_EQ(frontEnd.PlayedTones().size(), 6u);
  EXPECT_EQ(frontEnd.PlayedTones()[0].frequency, 100);
  EXPECT_EQ(frontEnd.PlayedTones()[3].frequency, 350);
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones()[3].shownAtStart, 13, 20, "X1 = 1.000", kCyan));
}

// The flow tells how it ended before the return button waits: what a printout of the screen reports.
TEST_F(GaussTest, TheFlowTellsHowItEnded) {
  const struct {
    const char* typed;
    GaussOutcome outcome;
  } cases[] = {
      {kTridiagonal, GaussOutcome::RootsShown},
      {"0\n", GaussOutcome::MessageShown},  // a leading 0: the zero pivot message
      {"3e-39 1e10 0 0 1 1 1 0 0 2 0 0 1 0 1 0 0 0 1 1\n", GaussOutcome::MessageShown},  // the overflow
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.typed);
    SetUp();
    frontEnd.Type(test.typed);
    GaussOutcome outcome = GaussOutcome::Left;
    RunUntilIdle([&] { RunGauss(outcome); });
    EXPECT_EQ(outcome, test.outcome);
  }
  SetUp();
  frontEnd.Type("1 2");
  frontEnd.Key(platform::KeyCode::Escape);
  GaussOutcome outcome = GaussOutcome::RootsShown;
  RunGauss(outcome);  // Esc leaves the entry, and the flow returns at once
  EXPECT_EQ(outcome, GaussOutcome::Left);
}

}  // namespace
}  // namespace screens
