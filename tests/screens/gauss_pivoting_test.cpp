/*
 * Checks the Gauss elimination that exchanges rows to find a usable pivot, through its result
 * screen, its entry grid, the key that opens it from the plain method, and the printout. The
 * screen tests queue any keys first, run the flow until it waits for more input, then compare what
 * is shown by column, row, text and colour. A system is 20 numbers, four rows of four coefficients
 * and a right side, and the count passed with it tells how many of them are already entered.
 */
#include "methods/gauss/pivoting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/gauss/gauss.h"
#include "platform/cp866.h"
#include "screen_test_support.h"

namespace screens {
namespace {

// Uniquely solvable with every root 1, but its second pivot in place is 0.
const std::vector<std::string> kSecondPivotZero = {"1", "1", "0", "0", "2", "1", "1", "1", "0", "3",
                                                   "0", "1", "1", "1", "3", "0", "0", "1", "1", "2"};
// The same 20 numbers as the strings above. Subtracting row 1 from row 2 leaves 0 0 1 0 | 1, so
// the second pivot is 0 until row 3 takes its place.
const CoefficientMatrix kSecondPivotZeroMatrix{{1, 1, 0, 0, 2, 1, 1, 1, 0, 3, 0, 1, 1, 1, 3, 0, 0, 1, 1, 2}};

constexpr const char* kPivotingTitle = "           ░░░░░▓▓▓▓▓ С ВЫБОРОМ ГЛАВНОГО ЭЛЕМЕНТА ▓▓▓▓▓░░░░░     ";
constexpr const char* kSingularMessage = "       ░░░░░МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА░░░░░         ";

class GaussPivotingTest : public ScreenTest {
 protected:
  // Tests that loop over cases call this again before each run, so that no screen, typed text or
  // tone count carries over.
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  // Every root 1 and every residual 0, in cyan.
  void ExpectRootsOne() {
    // Roots start at columns 13, 28, 43 and 58, residuals at 10, 26, 42 and 58: the two rows have
    // different steps.
    for (int k = 1; k <= 4; ++k) {
      EXPECT_TRUE(HasLine(Shown(), 15 * k - 2, 20, "X" + std::to_string(k) + " = 1.000", kCyan));
      EXPECT_TRUE(HasLine(Shown(), 16 * k - 6, 21, std::to_string(k) + " = 0.00000000", kCyan));
    }
  }
};

TEST_F(GaussPivotingTest, TheResultScreenNamesTheMethodAndTheRowExchanges) {
  // With all coefficients given, nothing is asked for and the flow goes straight to the results.
  // Rows 1 and 2 both offer 1 as the first pivot, and the tie causes no exchange: only 2 and 3 are
  // reported.
  RunUntilIdle([] { RunGaussWithPivoting(kSecondPivotZeroMatrix, kAllCoefficients); });
  EXPECT_TRUE(HasLine(Shown(), 15, 6, std::string(kGaussTitle), kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "            ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3             ", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 4, 9, kPivotingTitle, kCyan));
  // The matrix as entered on the left, the transformed one with rows 2 and 3 exchanged on the right.
  EXPECT_TRUE(
      HasLine(Shown(), 4, 14, "│1.00  │1.00  │1.00  │0.00  │3.00  ││0.00  │1.00  │1.00  │1.00  │3.00  │", kCyan));
  // The third matrix row: as entered on the left; on the right the former second row, reduced to 0
  // 0 1 0 | 1 and moved down.
  EXPECT_TRUE(
      HasLine(Shown(), 4, 16, "│0.00  │1.00  │1.00  │1.00  │3.00  ││0.00  │0.00  │1.00  │0.00  │1.00  │", kCyan));
  ExpectRootsOne();
  EXPECT_TRUE(HasLine(Shown(), 15, 23, std::string(kBackButton), kRed));
}

TEST_F(GaussPivotingTest, ASystemThatNeedsNoExchangeSaysSo) {
  // Each pivot in place is already the largest in its column: 2 over 1, 2.5 over 1, 3.6 over 1,
  // and 4.72 is the last.
  const CoefficientMatrix tridiagonal{{2, 1, 0, 0, 3, 1, 3, 1, 0, 5, 0, 1, 4, 1, 6, 0, 0, 1, 5, 6}};
  RunUntilIdle([&] { RunGaussWithPivoting(tridiagonal, kAllCoefficients); });
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "             СТРОКИ НЕ ПЕРЕСТАВЛЯЛИСЬ              ", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 13, 20, "X1 = 1.000", kCyan));
}

TEST_F(GaussPivotingTest, ASingularMatrixGetsItsMessageWithTheStep) {
  // Row 2 is twice row 1, right side included, so the system has infinitely many solutions; it
  // still gets the message, as column 2 has only zeros left from the second row down.
  const CoefficientMatrix dependent{{1, 2, 0, 0, 1, 2, 4, 0, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}};
  RunUntilIdle([&] { RunGaussWithPivoting(dependent, kAllCoefficients); });
  EXPECT_TRUE(HasLine(Shown(), 15, 9, kSingularMessage, kLightRed));
  EXPECT_TRUE(HasLine(Shown(), 15, 11, "   НА ШАГЕ 2 В СТОЛБЦЕ 2 НЕТ НЕНУЛЕВОГО ЭЛЕМЕНТА   ", kLightRed));
  for (const int row : {8, 10, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}) EXPECT_TRUE(RowIsBlank(Shown(), row)) << row;
}

TEST_F(GaussPivotingTest, AnEntryStoppedByAZeroLeadingElementGoesOnFromTheSecondCell) {
  // The plain entry stops after the 0, the rest of the typed line still unread.
  frontEnd.Type("0 1 0 0 1  1 0 0 0 1");
  DrawMethodHeader(kGaussTitle);
  RunUntilIdle([] { RunGauss(); });
  // All zeros, so with a count of 1 its first cell stands for the 0 already typed.
  CoefficientMatrix typed{};
  RunUntilIdle([&] { RunGaussWithPivoting(typed, 1); });
  // The grid shows the number typed before and waits for the second cell.
  EXPECT_TRUE(HasLine(Shown(), 22, 11, "│0.00  │      │", kGreen));

  // The 19 numbers that complete the matrix after the given 0.
  frontEnd.Type("1 0 0 1  1 0 0 0 1  0 0 1 0 1  0 0 0 1 1\n");
  RunUntilIdle([&] { RunGaussWithPivoting(typed, 1); });
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "            ПЕРЕСТАВЛЕНЫ СТРОКИ: 1 И 2             ", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 4, 12, "│0.00  │1.00  │0.00  │0.00  │1.00  ││1.00  │0.00", kCyan));
  ExpectRootsOne();
}

TEST_F(GaussPivotingTest, EscInTheEntryLeavesThroughTheBackButton) {
  frontEnd.Type("1 2");
  frontEnd.Key(platform::KeyCode::Escape);
  // Called without RunUntilIdle, because Esc must make the flow return by itself. The three tones
  // are those of the back button.
  RunGaussWithPivoting({}, 0);
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  EXPECT_TRUE(HasLine(frontEnd.PlayedTones().back().shownAtStart, 15, 23, std::string(kBackButton), kYellow));
}

TEST_F(GaussPivotingTest, PFromTheMessageOrTheResultsOpensThePivotingAndBackLeavesThatScreenAsItWas) {
  struct Case {
    const char* typed;
    const char* key;
    const char* exchanges;
  };
  // The second pivot is 0; the leading element is 0, the rest of the line typed still unread; a
  // system that the plain method solves.
  const Case cases[] = {
      {"1 1 0 0 2  1 1 1 0 3  0 1 1 1 3  0 0 1 1 2\n", "p", "ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3"},
      {"0 1 0 0 1  1 0 0 0 1  0 0 1 0 1  0 0 0 1 1\n", "З", "ПЕРЕСТАВЛЕНЫ СТРОКИ: 1 И 2"},
      {"2 1 0 0 3  1 3 1 0 5  0 1 4 1 6  0 0 1 5 6\n", "P", "СТРОКИ НЕ ПЕРЕСТАВЛЯЛИСЬ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    SetUp();
    frontEnd.Type(c.typed);
    DrawMethodHeader(kGaussTitle);
    RunUntilIdle([] { RunGauss(); });
    const platform::TextScreen before = Shown();
    // A leading 0 stops the entry and leaves one key on offer; a zero second pivot is met only
    // after the whole matrix is in, and both keys are offered.
    EXPECT_EQ(frontEnd.ScreenKeys().size(), std::string_view(c.typed).starts_with("0") ? 1u : 2u) << "P, and S";

    SetUp();
    frontEnd.Type(c.typed);
    frontEnd.Type(c.key);
    DrawMethodHeader(kGaussTitle);
    RunUntilIdle([] { RunGauss(); });
    EXPECT_TRUE(HasLine(Shown(), 15, 8, CentredLine(c.exchanges), kCyan));
    ExpectRootsOne();
    EXPECT_TRUE(HasLine(Shown(), 15, 23, std::string(kBackButton), kRed));
    EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться, S (Ы) — шаги решения");

    SetUp();
    frontEnd.Type(c.typed);
    frontEnd.Type(c.key);
    frontEnd.Key(platform::KeyCode::Escape);  // the back button
    DrawMethodHeader(kGaussTitle);
    const std::size_t tonesBefore = frontEnd.PlayedTones().size();
    // Esc closes only the pivoting screen; the plain method's screen then waits again, so the run
    // still ends by idling.
    RunUntilIdle([] { RunGauss(); });
    EXPECT_TRUE(SameCells(Shown(), before));
    EXPECT_EQ(frontEnd.PlayedTones().size(), tonesBefore + 3) << "the back button's click alone";
  }
}

TEST_F(GaussPivotingTest, ThePrintoutWritesTheScreenAndItsExitCode) {
  const Printed solved = PrintGauss(kSecondPivotZero, true);
  EXPECT_EQ(solved.exitCode, kPrintedRootsExitCode);
  // The 14 rows are screen rows 8 to 21, trailing blanks cut: index 0 is the exchange line, index
  // 12 the roots of row 20.
  ASSERT_EQ(solved.report.screens.front().rows.size(), 14u);
  EXPECT_EQ((solved.report.screens.front().rows[0]), "                          ПЕРЕСТАВЛЕНЫ СТРОКИ: 2 И 3");
  EXPECT_EQ((solved.report.screens.front().rows[12]),
            "            X1 = 1.000     X2 = 1.000     X3 = 1.000     X4 = 1.000");
  EXPECT_EQ(PrintGauss(kSecondPivotZero).exitCode, kPrintedMessageExitCode);

  // Column 4 is all zeros, so the first three steps succeed and the fourth finds no pivot. The
  // printout starts at the message, without the blank row above it.
  const Printed singular = PrintGauss(
      {"1", "0", "0", "0", "1", "0", "1", "0", "0", "2", "0", "0", "1", "0", "3", "1", "1", "1", "0", "6"}, true);
  EXPECT_EQ(singular.exitCode, kPrintedMessageExitCode);
  ASSERT_EQ(singular.report.screens.front().rows.size(), 3u);
  EXPECT_EQ((singular.report.screens.front().rows[0]), "                     ░░░░░МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА░░░░░");
  EXPECT_EQ((singular.report.screens.front().rows[2]),
            "                 НА ШАГЕ 4 В СТОЛБЦЕ 4 НЕТ НЕНУЛЕВОГО ЭЛЕМЕНТА");

  // A zero leading element does not stop the entry that chooses its pivots.
  EXPECT_EQ(
      PrintGauss({"0", "1", "0", "0", "1", "1", "0", "0", "0", "1", "0", "0", "1", "0", "1", "0", "0", "0", "1", "1"},
                 true)
          .exitCode,
      kPrintedRootsExitCode);
}

}  // namespace
}  // namespace screens
