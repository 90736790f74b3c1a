// The steps view of a student's own Runge–Kutta equation, opened with S from its table: the steps that the
// table was computed from, ten to a page; and the lines of a student's formulas, fitted to the page.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "method_frame/steps_view.h"
#include "methods/newton/newton.h"
#include "methods/rungekutta/runge_kutta.h"
#include "platform/cp866.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

using platform::KeyCode;

constexpr int kDarkGrey = 8;

RungeKuttaVariant Variant(const std::string& formula, Real h, int count, const std::string& exact = "") {
  RungeKuttaVariant variant;
  variant.formula = formula;
  variant.x0 = 0;
  variant.y0 = 1;
  variant.h = h;
  variant.to.reset();
  variant.count = count;
  variant.exact = exact;
  return variant;
}

// The row of the screen that holds the text, or 0.
int RowWith(const platform::TextScreen& screen, const std::string& text) {
  for (int row = 1; row <= platform::kRows; ++row) {
    if (RowText(screen, row).find(text) != std::string::npos) return row;
  }
  return 0;
}

class OwnRungeKuttaStepsTest : public ScreenTest {
 protected:
  void SetUp() override { StartPc(frontEnd); }

  void StartPc(platform::HeadlessFrontEnd& front) {
    StartFreshPc(front);
    CurrentVariant.rungeKutta = variant;
  }

  // The table's page after this many clicks on its page line, on a PC of its own.
  platform::TextScreen TablePage(int clicks) {
    platform::HeadlessFrontEnd table;
    StartPc(table);
    for (int click = 0; click < clicks; ++click) table.Click(40, kRungeKuttaPageLineRow - 1);
    RunUntilIdle([] {
      DrawMethodHeader(kRungeKuttaTitle);
      RunRungeKutta();
    });
    StartPc(frontEnd);
    return table.Shown();
  }

  // The steps view, opened from the table and turned by these keys.
  void OpenSteps(const char* letter, const std::vector<KeyCode>& keys) {
    StartPc(frontEnd);
    frontEnd.Type(letter);
    for (const KeyCode key : keys) frontEnd.Key(key);
    RunUntilIdle([] {
      DrawMethodHeader(kRungeKuttaTitle);
      RunRungeKutta();
    });
  }

  // Every row of the increments page holds what the table's row shows: the numerical y, the value it is
  // compared with, x and the error column.
  void ExpectIncrementsAreTheTablesRows(const platform::TextScreen& table, int firstStep, int lastStep) {
    for (int i = firstStep; i <= lastStep; ++i) {
      SCOPED_TRACE("step " + std::to_string(i));
      const int row = (i - 1) % 10 + 12;
      const std::vector<ShownCell> cells = TableRow(Shown(), std::to_string(i));
      ASSERT_EQ(cells.size(), 6u);
      EXPECT_EQ(cells[1].text + " ", TextAt(table, 53, row, static_cast<int>(cells[1].text.size()) + 1));
      EXPECT_EQ(cells[3].text, TextAt(table, 18, row, 10));
      EXPECT_EQ(cells[4].text, TextAt(table, 37, row, 10));
      EXPECT_EQ(cells[5].text, TextAt(table, 61, row, 12));
      for (const ShownCell& cell : cells) EXPECT_EQ(cell.colour, kCyan) << cell.text;
    }
  }

  RungeKuttaVariant variant = Variant("x+y", 0.1, 10);
};

TEST_F(OwnRungeKuttaStepsTest, TheEquationPageNamesTheStudentsEquationAndRungesEstimate) {
  RunUntilIdle([] {
    DrawMethodHeader(kRungeKuttaTitle);
    RunRungeKutta();
  });
  EXPECT_NE(frontEnd.Hint().find("S (Ы) — шаги решения"), std::string::npos) << frontEnd.Hint();
  EXPECT_EQ(frontEnd.Hint().find("только"), std::string::npos) << frontEnd.Hint();
  for (const char* letter : {"S", "ы"}) {
    OpenSteps(letter, {});
    EXPECT_TRUE(HasLine(Shown(), 15, 3, std::string(kRungeKuttaTitle), kGreen)) << letter;
    EXPECT_NE(RowText(Shown(), 5).find("Уравнение и формулы  (1/3)"), std::string::npos) << letter;
  }
  const char* lines[] = {
      "y' = f(x, y) = x+y",
      "Y(0) = 1,  на отрезке [0; 1] с шагом h = 0.1",
      "  приращение = (((k1 + 2∙k2) + 2∙k3) + k4)∙h/6,  h/6 = 0.016666666667",
      "Точное решение не задано: погрешность - оценка Рунге по шагу h/2,",
      "  оценка Рунге = |y(i+1) - y(шаг h/2)|∙16/15,",
  };
  for (const char* line : lines) {
    const int row = RowWith(Shown(), line);
    ASSERT_NE(row, 0) << line;
    EXPECT_TRUE(HasLine(Shown(), 3, row, line, kCyan));
  }
  EXPECT_EQ(RowWith(Shown(), "exp(x∙x/4)"), 0) << "not the program's own solution";
  // The program's own equation keeps its line.
  CurrentVariant.rungeKutta.reset();
  EXPECT_EQ(PrintRungeKutta(true).report.screens.front().blocks.back().text,
            "Точное решение Y(x) = exp(x∙x/4); невязка = |y(i+1) - Y(x + h)|");
}

TEST_F(OwnRungeKuttaStepsTest, TheSlopesAndIncrementsAreThoseTheTableWasComputedFrom) {
  const platform::TextScreen table = TablePage(0);
  OpenSteps("S", {KeyCode::Right});
  EXPECT_NE(RowText(Shown(), 5).find("Наклоны на каждом шаге  (2/3)"), std::string::npos);
  const std::vector<ShownCell> first = TableRow(Shown(), "1");
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[1].text, "0.0");
  EXPECT_EQ(first[3].text, "1.00000000");  // k1 = f(0, 1)
  EXPECT_EQ(first[4].text, "1.10000000");  // k2 = f(0.05, 1 + 0.05)
  // Each step starts where the table's step before ended.
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(TableRow(Shown(), std::to_string(i))[2].text, TextAt(table, 18, i + 10, 10));

  OpenSteps("S", {KeyCode::End});
  EXPECT_NE(RowText(Shown(), 5).find("Приращения и оценка Рунге  (3/3)"), std::string::npos);
  const std::vector<ShownCell> headings = TableRow(Shown(), "i");
  ASSERT_EQ(headings.size(), 6u);
  EXPECT_EQ(headings[4].text, "y(шаг h/2)");
  EXPECT_EQ(headings[5].text, "оценка Рунге");
  ExpectIncrementsAreTheTablesRows(table, 1, 10);
  EXPECT_TRUE(HasLine(Shown(), 33, 23, "   ДАЛЕЕ ──>   ", kDarkGrey)) << "the last page";
}

TEST_F(OwnRungeKuttaStepsTest, AnExactSolutionIsNamedAndComparedWith) {
  variant = Variant("y", 0.1, 10, "exp(x)");
  const platform::TextScreen table = TablePage(0);
  OpenSteps("S", {});
  for (const char* line : {"Точное решение Y(x) = exp(x)", "  невязка = |y(i+1) - Y(x + h)|"}) {
    const int row = RowWith(Shown(), line);
    ASSERT_NE(row, 0) << line;
    EXPECT_TRUE(HasLine(Shown(), 3, row, line, kCyan));
  }
  OpenSteps("S", {KeyCode::End});
  EXPECT_NE(RowText(Shown(), 5).find("Приращения и точное решение  (3/3)"), std::string::npos);
  EXPECT_EQ(TableRow(Shown(), "i")[4].text, "Y(x + h)");
  EXPECT_EQ(TableRow(Shown(), "10")[4].text, "2.71828183");
  ExpectIncrementsAreTheTablesRows(table, 1, 10);
}

TEST_F(OwnRungeKuttaStepsTest, ALongIntegrationTakesTenStepsAPageAsTheTableDoes) {
  variant = Variant("-y", 0.05, 25);
  const struct {
    int clicks;
    std::vector<KeyCode> keys;
    const char* title;
    int first;
    int last;
  } pages[] = {
      {0, {KeyCode::Right, KeyCode::Right}, "Приращения и оценка Рунге: шаги 1-10 из 25  (3/7)", 1, 10},
      {1, {KeyCode::End, KeyCode::Left, KeyCode::Left}, "Приращения и оценка Рунге: шаги 11-20 из 25  (5/7)", 11, 20},
      {2, {KeyCode::End}, "Приращения и оценка Рунге: шаги 21-25 из 25  (7/7)", 21, 25},
  };
  for (const auto& page : pages) {
    SCOPED_TRACE(page.title);
    const platform::TextScreen table = TablePage(page.clicks);
    OpenSteps("S", page.keys);
    EXPECT_NE(RowText(Shown(), 5).find(page.title), std::string::npos) << RowText(Shown(), 5);
    ExpectIncrementsAreTheTablesRows(table, page.first, page.last);
    EXPECT_TRUE(TableRow(Shown(), std::to_string(page.last + 1)).empty());
  }
  OpenSteps("S", {KeyCode::End, KeyCode::Left});
  EXPECT_NE(RowText(Shown(), 5).find("Наклоны: шаги 21-25 из 25  (6/7)"), std::string::npos);
  EXPECT_EQ(TableRow(Shown(), "21")[1].text, "1.00");
}

TEST_F(OwnRungeKuttaStepsTest, AStoppedStepIsDashedWithTheTablesMessage) {
  // From x = 1.4 (fourteen additions of 0.1, a little more than 1.4) the step reaches past 1.5.
  variant = Variant("sqrt(1.5 - x)", 0.1, 25);
  variant.y0 = 0;
  const platform::TextScreen table = TablePage(1);
  const std::string message = "ШАГ 15: F(X,Y): КОРЕНЬ ИЗ ОТРИЦАТЕЛЬНОГО ЧИСЛА";
  EXPECT_TRUE(HasLine(table, 15, 16, CentredLine(message), kLightRed)) << "the step's own number on the second page";
  for (const std::vector<KeyCode>& keys : {std::vector<KeyCode>{KeyCode::End, KeyCode::Left}, {KeyCode::End}}) {
    OpenSteps("S", keys);
    const std::vector<ShownCell> stopped = TableRow(Shown(), "15");
    ASSERT_FALSE(stopped.empty());
    EXPECT_EQ(stopped.back().text, "─");
    const int row = RowWith(Shown(), message);
    ASSERT_NE(row, 0);
    EXPECT_EQ(Shown().At(RowText(Shown(), row).find("ШАГ") + 1, row).attribute, kLightRed);
    EXPECT_LT(row, 22) << "above the buttons";
  }
  ExpectIncrementsAreTheTablesRows(table, 11, 14);
}

TEST_F(OwnRungeKuttaStepsTest, PrintedStepsAreThePagesRowsAndTheStopsExitCode) {
  variant = Variant("-y", 0.05, 25);
  CurrentVariant.rungeKutta = variant;
  const Printed printed = PrintRungeKutta(true);
  EXPECT_EQ(printed.exitCode, kPrintedRootsExitCode);
  ASSERT_EQ(printed.report.screens.size(), 7u);
  OpenSteps("S", {KeyCode::End});
  const std::vector<std::string>& rows = printed.report.screens.back().rows;
  ExpectStepsRows(Shown(), rows);
  CurrentVariant.rungeKutta = Variant("y^2", 0.5, 10);
  EXPECT_EQ(PrintRungeKutta(true).exitCode, kPrintedMessageExitCode);
}

// A student's long f and its longer derivative on Newton's steps pages.
class LongFormulaStepsTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    ResetMouse();
    ShowMouse();
    NewtonVariant variant;
    variant.formula = "x^3*sin(x)*exp(x)*ln(x+2)*sqrt(x+5) - cos(x)^2*tg(x) + arctg(x^2)/(1+x^2) - 5 + x/7";
    variant.x0 = 1;
    CurrentVariant.newton = variant;
  }
};

TEST_F(LongFormulaStepsTest, LongFormulasGoOnUnderTheirValueAndTheTableStillFitsAboveTheButtons) {
  const NewtonEquation equation = CurrentNewtonEquation();
  ASSERT_GT(TextLength("f(x) = " + equation.text), 78);
  frontEnd.Type("S");
  RunUntilIdle([] {
    DrawMethodHeader(kNewtonTitle);
    RunNewton();
  });
  // f: its first row from column 3, the rest under the start of its value, each row in cyan; the rows
  // hold the whole formula.
  const int first = RowWith(Shown(), "f(x) = ");
  ASSERT_NE(first, 0);
  std::string formula = TextAt(Shown(), 10, first, 71);
  int row = first + 1;
  for (; TextAt(Shown(), 3, row, 7) == "       " && Shown().At(10, row).character != ' '; ++row) {
    EXPECT_EQ(Shown().At(10, row).attribute, kCyan);
    formula += TextAt(Shown(), 10, row, 71);
  }
  formula.erase(formula.find_last_not_of(' ') + 1);
  std::string unbroken;
  for (const char character : formula) {
    if (character != ' ') unbroken += character;
  }
  EXPECT_EQ(unbroken, equation.text);
  EXPECT_EQ(row, first + 2) << "two rows";
  // f′ takes at most three rows, the last one cut as the screens cut a text too long for them.
  ASSERT_TRUE(HasLine(Shown(), 3, row, "f'(x) = ", kCyan));
  EXPECT_EQ(TextAt(Shown(), 78, row + 2, 3), "...");
  EXPECT_EQ(TextAt(Shown(), 3, row + 3, 8), "x(0) = 1");
  // The steps that still fit: all three, the table's bottom above the buttons, which are whole.
  EXPECT_FALSE(TableRow(Shown(), "2").empty());
  EXPECT_TRUE(HasLine(Shown(), 15, 22, "┌────────────────┬───────────────┬────────────────┐", kRed));
  EXPECT_TRUE(HasLine(Shown(), 16, 23, "   <── НАЗАД    ", kDarkGrey));
}

TEST_F(LongFormulaStepsTest, FewerStepsAPageWhereTheFormulasTakeMoreRows) {
  NewtonVariant variant = *CurrentVariant.newton;
  variant.formula = "x^3*sin(x)*exp(x)*ln(x+2)*sqrt(x+5) - cos(x)^2*tg(x) + arctg(x^2)/(1+x^2) - 5 + x/7 + x^9";
  variant.x0 = 8;  // far from the root: twenty steps
  CurrentVariant.newton = variant;
  const std::vector<NewtonStep> iterations = IterateNewton(CurrentNewtonEquation());
  ASSERT_GT(iterations.size(), 8u);
  const Printed printed = PrintNewton(true);
  CurrentVariant.newton = variant;  // the printout ran on a PC of its own
  ASSERT_FALSE(printed.report.screens.empty());
  // Two rows of f, three of f′, x₀: five steps a page, and each page's table closes above the buttons.
  for (const report::Screen& screen : printed.report.screens) {
    const auto bottom = std::find_if(screen.rows.begin(), screen.rows.end(),
                                     [](const std::string& row) { return row.find("└") != std::string::npos; });
    EXPECT_NE(bottom, screen.rows.end()) << screen.title;
  }
  const report::Screen& page = printed.report.screens.front();
  const auto table = std::find_if(page.blocks.begin(), page.blocks.end(),
                                  [](const report::Block& block) { return block.kind == report::Block::Kind::Table; });
  ASSERT_NE(table, page.blocks.end());
  EXPECT_EQ(table->table.rows.size(), 5u);
}

}  // namespace
}  // namespace screens
