/*
 * Runs the Runge-Kutta method's screen against a scripted front end and compares the cells it
 * leaves with tables kept here as text. A test either goes through OpenScreen, which plays the
 * whole screen until nothing more happens, or calls SolveRungeKutta itself and reads pc::Screen()
 * afterwards. Pointer moves and presses are queued on frontEnd before the code under test runs,
 * because that code reads them from its own loop. Screens that are already gone are checked
 * through the snapshots stored with the played tones.
 */
#include "methods/rungekutta/runge_kutta.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/mouse.h"
#include "console/real_format.h"
#include "main_program/main_program.h"
#include "method_frame/method_frame.h"
#include "screen_test_support.h"

namespace screens {
namespace {

// Printed from column 14 on rows 8 to 11. The last two fill columns 14 to 73, so the first table
// test can demand blanks from column 74 on.
constexpr const char* kHeadings[] = {
    "Вычисление корней дифф. уравнения методом Рунге - Кутта",
    "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;1]",
    "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(аналит.)▒▒▒▒X▒▒▒▒▒▒▒невязка▒▒▒▒▒",
    "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░░░░░░░░░░░▓▓▓▓▓░░░░░░░░░░░░░░░░░",
};

// One table row as printed: numerical solution, analytic solution, x, residual.
struct TableRow {
  // Kept as text because the printed digits themselves are compared. The widths must stay 10, 10,
  // 3 and 12 characters, since ExpectedRowText overwrites exactly that many blanks.
  const char* numerical;
  const char* analytic;
  const char* x;
  const char* residual;
};

// The analytic column agrees with exp(x*x/4): at x = 1.0 that is exp(0.25) = 1.28402542. The
// residual is printed with two more decimals than the solutions, so it shows differences their
// digits cannot.
constexpr TableRow kTable[] = {
    {"1.00250313", "1.00250313", "0.1", "0.0000000000"}, {"1.01005017", "1.01005017", "0.2", "0.0000000000"},
    {"1.02275503", "1.02275503", "0.3", "0.0000000001"}, {"1.04081077", "1.04081077", "0.4", "0.0000000002"},
    {"1.06449446", "1.06449446", "0.5", "0.0000000003"}, {"1.09417428", "1.09417428", "0.6", "0.0000000007"},
    {"1.13031912", "1.13031912", "0.7", "0.0000000014"}, {"1.17351087", "1.17351087", "0.8", "0.0000000025"},
    {"1.22446008", "1.22446009", "0.9", "0.0000000046"}, {"1.28402541", "1.28402542", "1.0", "0.0000000080"},
};

// Where the four values of a row start; each one stands under its heading.
constexpr int kNumericalColumn = 18;
constexpr int kAnalyticColumn = 37;
constexpr int kXColumn = 53;
constexpr int kResidualColumn = 61;

// The whole screen row of table row i (1..10), blanks included.
std::string ExpectedRowText(const TableRow& row) {
  // Screen columns count from 1 and string offsets from 0, hence each - 1. Equal widths keep the
  // text at 80 characters: the values take columns 18-27, 37-46, 53-55 and 61-72.
  std::string text(80, ' ');
  text.replace(kNumericalColumn - 1, 10, row.numerical);
  text.replace(kAnalyticColumn - 1, 10, row.analytic);
  text.replace(kXColumn - 1, 3, row.x);
  text.replace(kResidualColumn - 1, 12, row.residual);
  return text;
}

class RungeKuttaTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  // The method's screen as the main program opens it, with the pointer away from the button.
  void OpenScreen() {
    // No press is queued, so the return button does not end the screen here; RunUntilIdle stops
    // the run once the queued move is used up.
    DrawMethodHeader(kRungeKuttaTitle);
    frontEnd.MoveTo(0, 0);
    RunUntilIdle([] { RunRungeKutta(); });
  }
};

TEST_F(RungeKuttaTest, TheTableStandsInRedUnderItsHeadings) {
  OpenScreen();
  const auto& screen = Shown();
  for (int line = 0; line < 4; ++line) {
    EXPECT_TRUE(HasLine(screen, 14, 8 + line, kHeadings[line], kRed));
    EXPECT_EQ(TextAt(screen, 1, 8 + line, 13), std::string(13, ' '));
  }
  EXPECT_EQ(TextAt(screen, 74, 10, 7), std::string(7, ' '));
  EXPECT_EQ(TextAt(screen, 74, 11, 7), std::string(7, ' '));
  for (int i = 1; i <= 10; ++i) {
    // Table row 1 stands on screen row 12 and row 10 on row 21.
    const int row = i + 11;
    const TableRow& expected = kTable[i - 1];
    SCOPED_TRACE(testing::Message() << "screen row " << row);
    // The whole-row comparison catches stray characters between the columns; the HasLine calls
    // below add the colour, which RowText does not carry.
    EXPECT_EQ(RowText(screen, row), ExpectedRowText(expected));
    EXPECT_TRUE(HasLine(screen, kNumericalColumn, row, expected.numerical, kRed));
    EXPECT_TRUE(HasLine(screen, kAnalyticColumn, row, expected.analytic, kRed));
    EXPECT_TRUE(HasLine(screen, kXColumn, row, expected.x, kRed));
    EXPECT_TRUE(HasLine(screen, kResidualColumn, row, expected.residual, kRed));
  }
  // Row 22 holds the button's frame and nothing from the table.
  EXPECT_EQ(RowText(screen, 22),
            std::string(14, ' ') + "┌─────────────────────────────────────────────────┐" + std::string(15, ' '));
}

TEST_F(RungeKuttaTest, TheColumnsAgreeAsFarAsTheMethodReaches) {
  OpenScreen();
  const auto& screen = Shown();
  // Residuals may repeat but not shrink: the first two rows both print 0.0000000000.
  double previousResidual = 0;
  for (int row = 12; row <= 21; ++row) {
    SCOPED_TRACE(testing::Message() << "screen row " << row);
    const std::string numerical = TextAt(screen, kNumericalColumn, row, 10);
    const std::string analytic = TextAt(screen, kAnalyticColumn, row, 10);
    // Both are 1.xxxxxxxx: the eight decimals read as one whole number.
    const long numericalDigits = std::stol(numerical.substr(2));
    const long analyticDigits = std::stol(analytic.substr(2));
    // Only x = 0.9 and x = 1.0, on rows 20 and 21, differ in the eighth decimal. For the last row
    // 28402542 - 28402541 = 1, although the residual is just 0.0000000080, because each column is
    // rounded separately.
    EXPECT_EQ(analyticDigits - numericalDigits, row >= 20 ? 1 : 0);
    EXPECT_EQ(std::stod(TextAt(screen, kXColumn, row, 3)) * 10, row - 11);
    const double residual = std::stod(TextAt(screen, kResidualColumn, row, 12));
    EXPECT_GE(residual, previousResidual);
    previousResidual = residual;
  }
}

TEST_F(RungeKuttaTest, TheTableTakesTheColourLastSet) {
  SetTextColour(kCyan);
  std::vector<RungeKuttaStep> steps;
  // Called without the method's header or loop: it draws the headings and table itself, in the
  // current colour, and leaves that colour set.
  SolveRungeKutta(steps);
  EXPECT_TRUE(HasLine(pc::Screen(), 14, 8, kHeadings[0], kCyan));
  EXPECT_TRUE(HasLine(pc::Screen(), kResidualColumn, 21, kTable[9].residual, kCyan));
  EXPECT_EQ(pc::Screen().Colour(), kCyan);
}

TEST_F(RungeKuttaTest, TheStepsGivenAreTheRowsShown) {
  std::vector<RungeKuttaStep> steps;
  SolveRungeKutta(steps);
  ASSERT_EQ(steps.size(), 10u);
  EXPECT_EQ(steps[0].k1, 0);
  // With the slope x*y/2, which belongs to exp(x*x/4), the middle of the first step gives 0.05 * 1
  // / 2 = 0.025.
  EXPECT_EQ(FormatReal(steps[0].k2, 3, 10), "0.0250000000");
  for (int i = 1; i <= 10; ++i) {
    const RungeKuttaStep& step = steps[i - 1];
    SCOPED_TRACE(i);
    // The first step has no predecessor. From the second on, each must start exactly where the one
    // before ended, so the doubles are compared without tolerance.
    if (i > 1) {
      EXPECT_EQ(step.y, steps[i - 2].nextY);
    }
    EXPECT_EQ(step.nextY, step.y + step.increment);
    // The width 3 is only a minimum: 1.00250313 takes ten characters and is not cut.
    EXPECT_EQ(TextAt(pc::Screen(), kNumericalColumn, i + 11, 10), FormatReal(step.nextY, 3, 8));
    EXPECT_EQ(TextAt(pc::Screen(), kResidualColumn, i + 11, 12), FormatReal(step.residual, 3, 10));
  }
}

TEST_F(RungeKuttaTest, TheReturnButtonLeadsBack) {
  DrawMethodHeader(kRungeKuttaTitle);
  // Pointer rows count from 0 and screen rows from 1, so row 22 here is the button's text on row
  // 23.
  frontEnd.MoveTo(40, 22);
  frontEnd.PressLeft();
  RunRungeKutta();
  EXPECT_TRUE(frontEnd.ScriptDone());
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  EXPECT_EQ(frontEnd.PlayedTones()[0].frequency, 350);
  EXPECT_EQ(frontEnd.PlayedTones()[2].frequency, 50);
  // The table stays as it was while the click's tones play.
  const auto& whileClicked = frontEnd.PlayedTones()[0].shownAtStart;
  EXPECT_TRUE(HasLine(whileClicked, 15, 23, kReturnButton, kYellow));
  EXPECT_EQ(RowText(whileClicked, 21), ExpectedRowText(kTable[9]));
}

TEST_F(RungeKuttaTest, ASecondVisitShowsTheSameTable) {
  frontEnd.Click(40, 13);  // menu item 3
  frontEnd.Click(40, 22);  // back to the menu
  frontEnd.Click(40, 13);  // and item 3 again
  frontEnd.MoveTo(0, 0);
  RunUntilIdle([] { RunMainProgram(); });
  // Tones 0..2 are the first menu click, 3..5 the return button, 6..8 the second menu click.
  ASSERT_EQ(frontEnd.PlayedTones().size(), 9u);
  // A tone's snapshot shows the screen as its click began: tone 3 still has the first visit's
  // table, tone 6 the menu between the visits.
  const auto& firstVisit = frontEnd.PlayedTones()[3].shownAtStart;
  const auto& menuBetween = frontEnd.PlayedTones()[6].shownAtStart;
  const auto& secondVisit = Shown();
  EXPECT_TRUE(HasLine(menuBetween, 15, 14, "░░░▒▒ ОБЫКНОВЕННЫЕ ДИФФЕРЕНЦИАЛЬНЫЕ УРАВНЕНИЯ ▒▒░░░", kYellow));
  EXPECT_TRUE(RowIsBlank(menuBetween, 21));  // the menu was drawn on a cleared screen
  EXPECT_EQ(RowText(firstVisit, 12), ExpectedRowText(kTable[0]));
  // The range ends above the button's frame, because the button was lit in the first snapshot and
  // the pointer is away from it in the second.
  for (int row = 8; row <= 21; ++row) {
    EXPECT_EQ(RowText(secondVisit, row), RowText(firstVisit, row)) << row;
    bool sameColours = true;
    for (int column = 1; column <= 80; ++column) {
      sameColours = sameColours && secondVisit.At(column, row).attribute == firstVisit.At(column, row).attribute;
    }
    EXPECT_TRUE(sameColours) << row;
  }
  EXPECT_TRUE(HasLine(secondVisit, 15, 6, kRungeKuttaTitle, kGreen));
}

}  // namespace
}  // namespace screens
