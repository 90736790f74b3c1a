#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "console/pc.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/newton/newton.h"
#include "platform/cp866.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

class NewtonVariantTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
  }

  void Solve(const std::string& formula, Real x0, Real eps = 0.0001) {
    NewtonVariant variant;
    variant.formula = formula;
    variant.x0 = x0;
    variant.eps = eps;
    CurrentVariant.newton = variant;
    DrawMethodHeader(kNewtonTitle);
    RunUntilIdle([] { RunNewton(); });
  }

  // No cell of the screen holds the texts of a value that is not a number.
  void ExpectNoNanOrInfinity() {
    for (int row = 1; row <= 25; ++row) {
      const std::string text = RowText(Shown(), row);
      EXPECT_EQ(text.find("nan"), std::string::npos) << row;
      EXPECT_EQ(text.find("inf"), std::string::npos) << row;
    }
  }
};

TEST_F(NewtonVariantTest, KnownRootsOfOwnEquations) {
  struct Case {
    const char* formula;
    Real x0;
    const char* root;
  };
  for (const Case& c : {Case{"x^2 - 2", 1, "1.4142135624"}, Case{"cos(x) - x", 1, "0.7390851332"},
                        Case{"x^3-2*x-5", 2, "2.0945514815"}, Case{"2*sqrt(x)-cos(pi*x/2)", 0.2, "0.2210506395"}}) {
    SCOPED_TRACE(c.formula);
    Solve(c.formula, c.x0, 1e-9);
    EXPECT_TRUE(HasLine(Shown(), 40, 15, c.root, kCyan));
    // The residual's ten decimals are all 0, its sign that of the value.
    EXPECT_NE(TextAt(Shown(), 40, 17, 13).find("0.0000000000"), std::string::npos);
    EXPECT_TRUE(RowIsBlank(Shown(), 19));
  }
}

TEST_F(NewtonVariantTest, TheEquationItsExactDerivativeAndTheNumbersStandAboveTheTable) {
  Solve("x^2 - 2", 1, 1e-6);
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "УРАВНЕНИЕ    x^2-2 = 0", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 9, "ПРОИЗВОДНАЯ  2*x", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 10, "X0 = 1  E = 1e-6", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 15, 11, "░░░▒▒▒▒▒▒▒▒▒▒▒       РЕШЕНИЕ       ▒▒▒▒▒▒▒▒▒▒▒▒▒░░░", kGreen));
  EXPECT_TRUE(HasLine(Shown(), 40, 13, "5", kCyan));
  EXPECT_TRUE(HasLine(Shown(), 15, 21, "░░░▒▒▒   НАХОЖДЕНИЕ НАЧАЛЬНОГО ПРИБЛИЖЕНИЯ   ▒▒▒░░░", kCyan));
}

TEST_F(NewtonVariantTest, ALongFormulaIsCutAtTheScreensEdge) {
  std::string formula = "x";
  while (formula.size() < 90) formula += "+x";
  Solve(formula + "-1", 1);
  EXPECT_TRUE(HasLine(Shown(), 15, 8, "УРАВНЕНИЕ    " + formula.substr(0, 50) + "...", kGreen));
}

TEST_F(NewtonVariantTest, AnIterationThatCannotGoOnSaysWhyAndWhere) {
  struct Case {
    const char* formula;
    Real x0;
    const char* what;
    const char* where;
  };
  // clang-format off
  const Case cases[] = {
      {"x^2 - 1", 0, "░░░░░ПРОИЗВОДНАЯ РАВНА НУЛЮ░░░░░", "ПРИБЛИЖЕНИЕ 0: X = 0"},
      {"sqrt(x) - 3", -1, "░░░░░F(X): КОРЕНЬ ИЗ ОТРИЦАТЕЛЬНОГО ЧИСЛА░░░░░", "ПРИБЛИЖЕНИЕ 0: X = -1"},
      {"sqrt(x) - 3", 0, "░░░░░F'(X): ДЕЛЕНИЕ НА НУЛЬ░░░░░", "ПРИБЛИЖЕНИЕ 0: X = 0"},
      {"ln(x)", 3, "░░░░░F(X): ЛОГАРИФМ ЧИСЛА, НЕ БОЛЬШЕГО НУЛЯ░░░░░", "ПРИБЛИЖЕНИЕ 1: X = -0.295836866"},
      {"1/x - 1", 0, "░░░░░F(X): ДЕЛЕНИЕ НА НУЛЬ░░░░░", "ПРИБЛИЖЕНИЕ 0: X = 0"},
      {"exp(x) - 1", 100, "░░░░░ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ░░░░░", "ПРИБЛИЖЕНИЕ 0: X = 100"},
      {"atan(x)", 2, "░░░░░ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ░░░░░", "ПРИБЛИЖЕНИЕ 6: X = 8.590766672e20"},
      {"x^2 + 1", 0.5, "░░░░░НЕТ СХОДИМОСТИ ЗА 50 ПРИБЛИЖЕНИЙ░░░░░", ""},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formula);
    Solve(c.formula, c.x0);
    EXPECT_EQ(TextAt(Shown(), 15, 19, 51), CentredLine(c.what));
    EXPECT_EQ(Shown().At(33, 19).attribute, kLightRed);
    if (*c.where) {
      EXPECT_EQ(TextAt(Shown(), 15, 20, 51), CentredLine(c.where));
    } else {
      EXPECT_NE(RowText(Shown(), 20).find("ПРИБЛИЖЕНИЕ 50: X = "), std::string::npos);
    }
    // The table's cells stay empty: nothing that is no number is shown.
    for (const int row : {13, 15, 17}) EXPECT_EQ(TextAt(Shown(), 36, row, 29), std::string(29, ' ')) << row;
    ExpectNoNanOrInfinity();
  }
}

TEST_F(NewtonVariantTest, PrintedTheMessageEndsWithItsExitCode) {
  CurrentVariant.newton = NewtonVariant{"x^2 - 1", 0, 0.0001, {}, {}};
  const Printed stopped = PrintNewton();
  EXPECT_EQ(stopped.exitCode, kPrintedMessageExitCode);
  ASSERT_EQ(stopped.report.screens.front().rows.size(), 13u);
  EXPECT_EQ((stopped.report.screens.front().rows[11]), "                       ░░░░░ПРОИЗВОДНАЯ РАВНА НУЛЮ░░░░░");

  CurrentVariant.newton = NewtonVariant{"x^2 - 2", 1, 0.0001, {}, {}};
  const Printed solved = PrintNewton();
  EXPECT_EQ(solved.exitCode, kPrintedRootsExitCode);
  ASSERT_EQ(solved.report.screens.front().rows.size(), 11u);
  EXPECT_EQ((solved.report.screens.front().rows[0]), "              УРАВНЕНИЕ    x^2-2 = 0");
}

// A root or a residual too long for its cell with ten decimals keeps fewer, one blank before the table's
// line; the printed table holds the same texts.
TEST_F(NewtonVariantTest, ValuesTooLongForTheirCellsKeepFewerDecimalsInsideTheTable) {
  struct Case {
    const char* formula;
    Real x0;
    int row;
    const char* text;
  };
  for (const Case& c : {Case{"x-1e20", 1e20, 15, "100000000000000000000.00"},
                        Case{"tg(x)", 1.5707963267948966, 17, "16331239353000000.000000"}}) {
    SCOPED_TRACE(c.formula);
    SetUp();
    Solve(c.formula, c.x0);
    EXPECT_TRUE(HasLine(Shown(), 40, c.row, c.text, kCyan));
    EXPECT_TRUE(HasLine(Shown(), 64, c.row, " │", kGreen));
    const Printed printed = PrintNewton();
    const std::vector<report::Cell>& cells = printed.report.screens[0].blocks.back().table.rows.at(0);
    EXPECT_EQ(cells.at(c.row == 15 ? 1 : 2).text, c.text);
  }
}

// The exit code is how the screen ended, in the printout of the screen and in that of the steps alike:
// the root, or a message in its place, wherever the screen writes either.
TEST_F(NewtonVariantTest, PrintedExitCodeIsHowTheScreenEnded) {
  struct Case {
    const char* why;
    std::optional<NewtonVariant> variant;  // none: the PC's own equation
    bool rootShown;
  };
  const Case cases[] = {
      {"the PC's own equation", std::nullopt, true},
      {"a root", NewtonVariant{"x^2 - 2", 1, 0.0001, {}, {}}, true},
      {"a zero derivative", NewtonVariant{"x^2 - 1", 0, 0.0001, {}, {}}, false},
      {"f' undefined", NewtonVariant{"sqrt(x)", 1, 0.0001, {}, {}}, false},
      {"no convergence", NewtonVariant{"x^3 - 2*x + 2", 0, 0.0001, {}, {}}, false},
      // The steps converge, to a root at which f has no value: the screen says so.
      {"f undefined at the root", NewtonVariant{"sqrt(x - 1)", 1.00001, 0.0001, {}, {}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    CurrentVariant.newton = c.variant;
    pc::Install(frontEnd);  // the printouts run on PCs of their own
    DrawMethodHeader(kNewtonTitle);
    RunUntilIdle([] { RunNewton(); });
    // The message's row holds a message exactly where no root is shown.
    EXPECT_EQ(RowIsBlank(Shown(), 19), c.rootShown);
    const int exitCode = c.rootShown ? kPrintedRootsExitCode : kPrintedMessageExitCode;
    EXPECT_EQ(PrintNewton().exitCode, exitCode);
    EXPECT_EQ(PrintNewton(true).exitCode, exitCode) << "with the steps";
  }
}

}  // namespace
}  // namespace screens
