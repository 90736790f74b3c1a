#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/rungekutta/runge_kutta.h"
#include "platform/cp866.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

constexpr const char* kRungeHeading = "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(шаг h/2)▒▒▒▒X▒▒▒▒оценка Рунге▒▒▒";

RungeKuttaVariant Variant(const std::string& formula, Real x0, Real y0, Real h, int count,
                          const std::string& exact = "") {
  RungeKuttaVariant variant;
  variant.formula = formula;
  variant.x0 = x0;
  variant.y0 = y0;
  variant.h = h;
  variant.to.reset();
  variant.count = count;
  variant.exact = exact;
  return variant;
}

class RungeKuttaVariantTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  void Open(const RungeKuttaVariant& variant) {
    CurrentVariant.rungeKutta = variant;
    DrawMethodHeader(kRungeKuttaTitle);
    RunUntilIdle([] { RunRungeKutta(); });
  }

  Real ShownReal(int column, int row, int length) { return std::stod(TextAt(Shown(), column, row, length)); }

  // The x on a row of the table, in the table's colour, and nothing after it.
  bool ShowsX(int row, const std::string& x) {
    return HasLine(Shown(), 53, row, x, kRed) && TextAt(Shown(), 53, row, 8) == x + std::string(8 - x.size(), ' ');
  }
};

TEST_F(RungeKuttaVariantTest, YPrimeEqualsYReachesEAtOneWithinTheMethodsError) {
  Open(Variant("y", 0, 1, 0.1, 10, "exp(x)"));
  EXPECT_TRUE(HasLine(Shown(), 14, 8, "Уравнение y' = y, точное решение y = exp(x)", kRed));
  EXPECT_TRUE(HasLine(Shown(), 14, 9, "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;1]", kRed));
  EXPECT_TRUE(HasLine(Shown(), 14, 10, "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(аналит.)▒▒▒▒X▒▒▒▒▒▒▒невязка▒▒▒▒▒", kRed));
  EXPECT_TRUE(ShowsX(21, "1.0"));
  // The fourth-order method's error for h = 0.1 is a few millionths at x = 1.
  EXPECT_NEAR(ShownReal(18, 21, 10), std::exp(1.0), 3e-6);
  EXPECT_TRUE(HasLine(Shown(), 37, 21, "2.71828183", kRed));
  EXPECT_NEAR(ShownReal(61, 21, 12), std::exp(1.0) - ShownReal(18, 21, 10), 1e-8);
  EXPECT_GT(ShownReal(61, 21, 12), 1e-7);
  EXPECT_TRUE(HasLine(Shown(), 53, 12, "0.1", kRed));
}

TEST_F(RungeKuttaVariantTest, WithoutTheExactSolutionTheErrorIsRungesEstimateNamedAsSuch) {
  Open(Variant("y", 0, 1, 0.1, 10));
  EXPECT_TRUE(HasLine(Shown(), 14, 8, "Уравнение y' = y, погрешность - оценка Рунге по шагу h/2", kRed));
  EXPECT_TRUE(HasLine(Shown(), 14, 10, kRungeHeading, kRed));
  // The estimate of the shown value's error at x = 1 comes near its true error.
  const Real trueError = std::exp(1.0) - ShownReal(18, 21, 10);
  EXPECT_NEAR(ShownReal(61, 21, 12), trueError, trueError / 10);
  // The value by half steps is nearer e.
  EXPECT_LT(std::fabs(ShownReal(37, 21, 10) - std::exp(1.0)), trueError);
}

// As in the PC's own table, every x has the same decimals: as many as the step and the start take.
TEST_F(RungeKuttaVariantTest, TheXColumnKeepsTheDecimalsOfTheStepAndTheStart) {
  struct Case {
    Real x0;
    Real h;
    int count;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {0, 0.1, 10, "0.1", "1.0"},
      {0, 0.25, 4, "0.25", "1.00"},
      {0.125, 0.5, 3, "0.625", "1.625"},
      {-1, 1, 2, "0.0", "1.0"},
      {0, 1e-3, 10, "0.001", "0.010"},
      {0, 1.0 / 3, 3, "0.33333", "1.00000"},  // more decimals than the column holds: rounded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.h);
    SetUp();
    Open(Variant("y", c.x0, 1, c.h, c.count));
    EXPECT_TRUE(ShowsX(12, c.first));
    EXPECT_TRUE(ShowsX(11 + c.count, c.last));
  }
}

TEST_F(RungeKuttaVariantTest, ALongTableIsShownTenRowsAPageByItsPageLine) {
  Open(Variant("-y", 0, 1, 0.05, 25));
  EXPECT_TRUE(HasLine(Shown(), 14, 11, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓ СТРОКИ 1-10 ИЗ 25 ∙ ДАЛЕЕ ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 53, 12, "0.05", kRed));
  EXPECT_TRUE(ShowsX(21, "0.50"));

  SetUp();
  frontEnd.Click(40, 10);
  Open(Variant("-y", 0, 1, 0.05, 25));
  EXPECT_TRUE(HasLine(Shown(), 14, 11, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓ СТРОКИ 11-20 ИЗ 25 ∙ ДАЛЕЕ ▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓", kYellow));
  EXPECT_TRUE(HasLine(Shown(), 53, 12, "0.55", kRed));

  // One press turns one page however long it is held; the last page has five rows.
  SetUp();
  frontEnd.Click(40, 10);
  frontEnd.PressLeft();
  frontEnd.MoveTo(41, 10);
  frontEnd.MoveTo(42, 10);
  frontEnd.ReleaseLeft();
  Open(Variant("-y", 0, 1, 0.05, 25));
  EXPECT_TRUE(HasLine(Shown(), 53, 16, "1.25", kRed));
  for (int row = 17; row <= 21; ++row) EXPECT_TRUE(RowIsBlank(Shown(), row)) << row;

  // After the last page, the first again.
  SetUp();
  for (int click = 0; click < 3; ++click) frontEnd.Click(40, 10);
  Open(Variant("-y", 0, 1, 0.05, 25));
  EXPECT_TRUE(HasLine(Shown(), 53, 12, "0.05", kRed));
}

TEST_F(RungeKuttaVariantTest, AStepThatCannotBeMadeEndsTheTableWithWhy) {
  struct Case {
    RungeKuttaVariant variant;
    int row;
    const char* message;
  };
  const Case cases[] = {
      {Variant("sqrt(1 - x)", 0, 0, 0.5, 4), 14, "ШАГ 3: F(X,Y): КОРЕНЬ ИЗ ОТРИЦАТЕЛЬНОГО ЧИСЛА"},
      {Variant("y^2", 0, 1, 0.5, 10), 14, "░░░░░ШАГ 3: ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ░░░░░"},
      {Variant("1", 0, 0, 0.1, 10, "ln(x - 0.25)"), 12, "ШАГ 1: Y(X): ЛОГАРИФМ ЧИСЛА, НЕ БОЛЬШЕГО НУЛЯ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    SetUp();
    Open(c.variant);
    EXPECT_TRUE(HasLine(Shown(), 15, c.row, CentredLine(c.message), kLightRed));
    for (int row = c.row + 1; row <= 21; ++row) EXPECT_TRUE(RowIsBlank(Shown(), row)) << row;
    for (int row = 1; row <= 25; ++row) {
      EXPECT_EQ(RowText(Shown(), row).find("nan"), std::string::npos) << row;
      EXPECT_EQ(RowText(Shown(), row).find("inf"), std::string::npos) << row;
    }
  }
}

TEST_F(RungeKuttaVariantTest, PrintedEveryPageAndTheStopsExitCode) {
  CurrentVariant.rungeKutta = Variant("-y", 0, 1, 0.05, 25);
  const Printed pages = PrintRungeKutta();
  EXPECT_EQ(pages.exitCode, kPrintedRootsExitCode);
  // The first page whole, the second and third from their page lines on.
  ASSERT_EQ(pages.report.screens.front().rows.size(), 14u + 11u + 6u);
  EXPECT_NE((pages.report.screens.front().rows[14]).find("СТРОКИ 11-20 ИЗ 25"), std::string::npos);
  EXPECT_NE((pages.report.screens.front().rows[25]).find("СТРОКИ 21-25 ИЗ 25"), std::string::npos);
  EXPECT_EQ((pages.report.screens.front().rows[30]).substr(52, 4), "1.25");

  CurrentVariant.rungeKutta = Variant("y^2", 0, 1, 0.5, 10);
  EXPECT_EQ(PrintRungeKutta().exitCode, kPrintedMessageExitCode);
}

// Values too long for their columns keep fewer decimals: every column stays apart from the next, and the
// printed steps pages stay within the 80 columns with their rules.
TEST_F(RungeKuttaVariantTest, LargeValuesKeepFewerDecimalsAndTheirColumnsApart) {
  for (int click = 0; click < 2; ++click) frontEnd.Click(40, 10);
  Open(Variant("10*y", 0, 1, 0.1, 30));
  EXPECT_TRUE(HasLine(Shown(), 18, 21, "9573339220800.0000 10576674499000  3.0     1070224296700.00000", kRed));
  CurrentVariant.rungeKutta = Variant("y", 0, 1, 0.1, 30);
  const Printed printed = PrintRungeKutta(true);
  for (const report::Screen& page : printed.report.screens) {
    for (const std::string& row : page.rows) {
      const std::u32string cells = platform::UnicodeOfUtf8(row);
      EXPECT_LE(cells.size(), 80u) << row;
      if (cells.find(U'│') != std::u32string::npos) {
        EXPECT_EQ(cells.back(), U'│') << row;
      }
    }
  }
}

}  // namespace
}  // namespace screens
