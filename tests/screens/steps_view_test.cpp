// The steps view of each method: opened with S from the result screen, its pages drawn from what the
// method's own procedures recorded, turned with buttons and keys, and left back to the result screen.

#include "method_frame/steps_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "console/real_format.h"
#include "method_frame/method_frame.h"
#include "methods/gauss/gauss.h"
#include "methods/gauss/gauss_solution.h"
#include "methods/newton/function_plot.h"
#include "methods/newton/newton.h"
#include "methods/rungekutta/runge_kutta.h"
#include "platform/cp866.h"
#include "screen_test_support.h"
#include "variant/current_variant.h"

namespace screens {
namespace {

using platform::KeyCode;

// Four rows of five numbers, each row its four coefficients and then its right-hand side. Every
// root is 1: row 2, for example, gives 1 + 3 + 1 = 5.
constexpr const char* kTridiagonal = "2 1 0 0 3 1 3 1 0 5 0 1 4 1 6 0 0 1 5 6\n";
// Row 1 taken from row 2 leaves 0 0 1 0 | 1, so the second pivot is 1 − 1∙1 = 0 and the
// elimination stops at x2.
constexpr const char* kSecondPivotZero = "1 1 0 0 2 1 1 1 0 3 0 1 1 1 3 0 0 1 1 2\n";
constexpr int kDarkGrey = 8;

class StepsViewTest : public ScreenTest {
 protected:
  // Takes the place of the base SetUp without calling it, since StartFreshPc resets the globals
  // too and also centres and shows the pointer. A test that runs a second flow calls StartFreshPc
  // again first, so that nothing of the first run is left.
  void SetUp() override { StartFreshPc(frontEnd); }

  // A method's screen with what the user does there: the keys typed after the numbers.
  void RunGaussWith(const char* numbers, const std::vector<KeyCode>& keys, const char* letter = "S") {
    // The whole script is queued before the method starts: the numbers, the letter that opens the
    // steps, then the keys. The run stops when the script is used up, so Shown() is then the page
    // that the last key led to. An empty letter queues nothing.
    frontEnd.Type(numbers);
    if (*letter) frontEnd.Type(letter);
    for (const KeyCode key : keys) frontEnd.Key(key);
    RunUntilIdle([] {
      DrawMethodHeader(kGaussTitle);
      RunGauss();
    });
  }

  template <typename Flow>
  void RunMethodWith(std::string_view title, Flow flow, const std::vector<KeyCode>& keys) {
    // No numbers are queued here: the methods run through this helper work from the current
    // problem, so S is the first key they read.
    frontEnd.Type("S");
    for (const KeyCode key : keys) frontEnd.Key(key);
    RunUntilIdle([&] {
      DrawMethodHeader(title);
      flow();
    });
  }

  // The result screen of the Gauss method for these numbers, on a PC of its own.
  platform::TextScreen GaussResultScreen(const char* numbers) {
    // A front end of its own keeps this run out of the script, tones and screen that the test goes
    // on to check. No S is typed, so the run stops on the result screen.
    platform::HeadlessFrontEnd reference;
    StartFreshPc(reference);
    reference.Type(numbers);
    RunUntilIdle([] {
      DrawMethodHeader(kGaussTitle);
      RunGauss();
    });
    // Hands the PC back to frontEnd before `reference` goes out of scope. The screen is returned
    // by value, so it outlives the front end it came from.
    StartFreshPc(frontEnd);
    return reference.Shown();
  }
};

TEST_F(StepsViewTest, TheFirstGaussPageIsTheFirstEliminationStepWithTheChangedCellsPickedOut) {
  RunGaussWith(kTridiagonal, {});
  EXPECT_TRUE(HasLine(Shown(), 15, 3, std::string(kGaussTitle), kGreen));
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 1 из 3: исключение x1  (1/6)"), std::string::npos);
  EXPECT_EQ(Shown().At(34, 5).attribute, kWhite);
  // Row 2 became row 2 − 1.0000 ∙ row 1: its first two elements and its right-hand side changed, its x3 and
  // x4 did not (1 − 1∙0 and 0 − 1∙0).
  const std::vector<ShownCell> row2 = TableRow(Shown(), "2");
  // The cells are the row's number, its four coefficients and its right-hand side, so index k
  // holds the coefficient of xk and index 5 holds b.
  ASSERT_EQ(row2.size(), 6u);
  const char* texts[] = {"2", "0.0000", "2.5000", "1.0000", "0.0000", "3.5000"};
  // White marks a cell that this step changed, cyan one that it left alone.
  const int colours[] = {kCyan, kWhite, kWhite, kCyan, kCyan, kWhite};
  for (int at = 0; at < 6; ++at) {
    EXPECT_EQ(row2[at].text, texts[at]) << at;
    EXPECT_EQ(row2[at].colour, colours[at]) << at;
  }
  EXPECT_NE(RowText(Shown(), 7).find("Ведущий элемент a11 = 2.0000"), std::string::npos);
  // The factor is 1.0000 and not 0.5 because row 1 is first divided by its pivot 2, which makes it
  // 1 0.5 0 0 | 1.5. Row 2 then needs only its own first coefficient as the factor: 3 − 1∙0.5 =
  // 2.5 and 5 − 1∙1.5 = 3.5.
  EXPECT_NE(RowText(Shown(), 9).find("строка 2 := строка 2 - 1.0000 ∙ строка 1"), std::string::npos);
  // On the first page the button back leads nowhere.
  EXPECT_TRUE(HasLine(Shown(), 16, 23, "   <── НАЗАД    ", kDarkGrey));
  EXPECT_TRUE(HasLine(Shown(), 33, 23, "   ДАЛЕЕ ──>   ", kRed));
  EXPECT_EQ(frontEnd.Hint(), "←/→, PgUp/PgDn — листать, Home/End — первый/последний шаг, Esc — вернуться");
}

TEST_F(StepsViewTest, TheLastEliminationStepIsTheResultScreensGridAndTheRootsAreItsRoots) {
  const platform::TextScreen result = GaussResultScreen(kTridiagonal);
  RunGaussWith(kTridiagonal, {KeyCode::PageDown, KeyCode::Right});  // the third step
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 3 из 3"), std::string::npos);
  ExpectMatrixIsTheResultGrid(Shown(), result);
  // The last pivot. Step 2 leaves row 3 as 0 0 3.6 1 | 4.6, which divided by 3.6 is 1 0.2778 |
  // 1.2778 from x3 on, and row 4 becomes 5 − 0.2778 = 4.7222.
  EXPECT_EQ(TableRow(Shown(), "4")[4].text, "4.7222");

  StartFreshPc(frontEnd);
  // End goes to page 6 of 6 and Left one page back, to page 5.
  RunGaussWith(kTridiagonal, {KeyCode::End, KeyCode::Left});  // the back substitution
  EXPECT_NE(RowText(Shown(), 5).find("Обратный ход  (5/6)"), std::string::npos);
  // The row of roots has no label of its own. It is found by its first root, 1.000, so root k is
  // at index k - 1.
  const std::vector<ShownCell> roots = TableRow(Shown(), "1.000");
  ASSERT_EQ(roots.size(), 4u);
  // The result screen sets its roots 15 columns apart in row 20, x1 from column 18 and x4 from
  // column 63.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(roots[k - 1].text, TextAt(result, 15 * k + 3, 20, 5)) << k;
  // Row 3 after its division by 3.6: 4.6 / 3.6 = 1.2778, less 1 / 3.6 = 0.2778 times x4, which is
  // 1.
  const std::string x3 = "= 1.2778 - 0.2778∙1.0000 = 1.0000";
  bool found = false;
  for (int row = 6; row <= 21; ++row) found = found || RowText(Shown(), row).find(x3) != std::string::npos;
  EXPECT_TRUE(found) << x3;
}

TEST_F(StepsViewTest, EscBringsBackTheResultScreenAsItWas) {
  const platform::TextScreen result = GaussResultScreen(kTridiagonal);
  // Esc is pressed on the second page, so the way back does not depend on being on the first.
  RunGaussWith(kTridiagonal, {KeyCode::Right, KeyCode::Escape});
  EXPECT_TRUE(SameCells(Shown(), result));
  EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения");
  EXPECT_EQ(frontEnd.Reading(), "");
  EXPECT_TRUE(frontEnd.PlayedTones().empty()) << "Esc leaves without the button's tones";
}

TEST_F(StepsViewTest, TheButtonsTurnThePagesAndLeaveWithTheReturnTones) {
  const platform::TextScreen result = GaussResultScreen(kTridiagonal);
  frontEnd.Type(kTridiagonal);
  frontEnd.Type("S");
  // From page 1 two clicks lead to page 3 and the click on the back button to page 2. Pointer rows
  // count from 0 and screen rows from 1, so pointer row 22 is on the buttons' row 23.
  frontEnd.Click(40, 22);  // ДАЛЕЕ
  frontEnd.Click(40, 22);
  frontEnd.Click(20, 22);   // НАЗАД
  frontEnd.MoveTo(56, 22);  // over ВЕРНУТЬСЯ, which turns yellow
  RunUntilIdle([] {
    DrawMethodHeader(kGaussTitle);
    RunGauss();
  });
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 2 из 3"), std::string::npos);
  EXPECT_TRUE(HasLine(Shown(), 49, 23, "   ВЕРНУТЬСЯ    ", kYellow));
  // Turning pages plays no tones. Only the return button does, as the second half checks.
  EXPECT_TRUE(frontEnd.PlayedTones().empty());

  StartFreshPc(frontEnd);
  frontEnd.Type(kTridiagonal);
  frontEnd.Type("S");
  frontEnd.Click(56, 22);
  RunUntilIdle([] {
    DrawMethodHeader(kGaussTitle);
    RunGauss();
  });
  ASSERT_EQ(frontEnd.PlayedTones().size(), 3u);
  EXPECT_EQ(frontEnd.PlayedTones()[0].frequency, 350);
  EXPECT_EQ(frontEnd.PlayedTones()[2].frequency, 50);
  // The result screen is back: its return button hovered where the pointer now rests.
  EXPECT_EQ(RowText(Shown(), 20), RowText(result, 20));
}

TEST_F(StepsViewTest, AZeroPivotEndsTheStepsOnTheElementFoundZero) {
  RunGaussWith(kSecondPivotZero, {KeyCode::End});
  // The title still counts the three steps the elimination was to have, while the page count in
  // brackets ends at 2, with the step that failed.
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 2 из 3: исключение x2  (2/2)"), std::string::npos);
  EXPECT_NE(RowText(Shown(), 7).find("ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ"), std::string::npos);
  EXPECT_EQ(Shown().At(30, 7).attribute, kLightRed);
  const std::vector<ShownCell> row2 = TableRow(Shown(), "2");
  ASSERT_EQ(row2.size(), 6u);
  // Index 2 is a22, the pivot found zero. The 1 beside it was not changed by this step and stays
  // cyan.
  EXPECT_EQ(row2[2].text, "0.0000");
  EXPECT_EQ(row2[2].colour, kLightRed);
  EXPECT_EQ(row2[3].colour, kCyan);
  EXPECT_TRUE(HasLine(Shown(), 33, 23, "   ДАЛЕЕ ──>   ", kDarkGrey)) << "the last page";
}

TEST_F(StepsViewTest, AFirstNumberOfZeroLeavesNoStepsAndTheHintSaysSo) {
  const platform::TextScreen message = GaussResultScreen("0\n");
  // Input stops at the first number, so nothing is recorded and S has no page to open. The message
  // screen must stay as it was, cell for cell.
  RunGaussWith("0\n", {});
  EXPECT_TRUE(SameCells(Shown(), message));
  EXPECT_EQ(frontEnd.Hint(),
            "Esc — вернуться в меню, P (З) — с выбором главного элемента, S (Ы) — шаги решения: нет, ввод остановлен "
            "на первом числе 0");
  // The letter S must not be offered as a screen key either, since it would lead nowhere.
  for (const platform::ScreenKeyButton& key : frontEnd.ScreenKeys()) EXPECT_NE(key.letter, 'S');
}

TEST_F(StepsViewTest, NewtonsIterationsEndOnTheRootAndShowTheQuadraticConvergence) {
  RunMethodWith(kNewtonTitle, [] { RunNewton(); }, {});
  const std::vector<ShownCell> last = TableRow(Shown(), "2");
  // The cells are k, x, f, f′ and the next x. The iterations count from 0, so row 2 is the third
  // and last.
  ASSERT_EQ(last.size(), 5u);
  EXPECT_EQ(last[4].text, "0.2210506395") << "the root that the Newton screen shows";
  EXPECT_EQ(last[4].text, FormatReal(IterateNewton().back().next, 3, 10));
  EXPECT_EQ(TableRow(Shown(), "0")[1].text, "0.2000000000");
  // The second table: the changes against E, and their ratios.
  std::vector<std::string> changes;
  for (int row = 1; row <= platform::kRows; ++row) {
    const std::string text = RowText(Shown(), row);
    // Only the rows of the second table carry a "no" or "yes" here, the answer to whether the
    // change is already below E.
    if (text.find("│ нет") != std::string::npos || text.find("│ да ") != std::string::npos) changes.push_back(text);
  }
  ASSERT_EQ(changes.size(), 3u);
  // The first change has none before it to be compared with, so a dash stands for its ratio.
  EXPECT_NE(changes[0].find("0.0208083536 │ нет      │ ─"), std::string::npos) << changes[0];
  // The ratio is this change over the square of the one before: 0.0002422584 / 0.0208083536² =
  // 0.5595. That it stays near one value while the changes shrink is the quadratic convergence.
  // With E = 0.0001 this change is still too large, and the next, 0.0000000275, ends the
  // iterations.
  EXPECT_NE(changes[1].find("0.0002422584 │ нет      │              0.5595"), std::string::npos) << changes[1];
  EXPECT_NE(changes[2].find("0.0000000275 │ да       │              0.4689"), std::string::npos) << changes[2];
}

// A student's own f: the same iterations as its Newton screen, the last iterate being the root it shows.
class NewtonVariantStepsTest : public StepsViewTest {
 protected:
  void SetVariant(const char* formula, Real x0) {
    // The variant is kept in the fixture as well as in CurrentVariant, because a fresh start
    // clears the global and StartWithVariant has to set it again.
    variant.formula = formula;
    variant.x0 = x0;
    CurrentVariant.newton = variant;
  }

  // A fresh PC, which forgets the variant, with the variant set again.
  void StartWithVariant(platform::HeadlessFrontEnd& front) {
    StartFreshPc(front);
    CurrentVariant.newton = variant;
  }

  platform::TextScreen NewtonScreen() {
    platform::HeadlessFrontEnd reference;
    StartWithVariant(reference);
    RunUntilIdle([] {
      DrawMethodHeader(kNewtonTitle);
      RunNewton();
    });
    // As in GaussResultScreen, the PC goes back to frontEnd before `reference` is gone. The
    // variant is set again too, since the test runs the same equation next.
    StartWithVariant(frontEnd);
    return reference.Shown();
  }

  NewtonVariant variant;
};

TEST_F(NewtonVariantStepsTest, TheStepsOfAStudentsFEndOnTheRootItsScreenShows) {
  struct Case {
    const char* formula;
    Real x0;
    std::vector<KeyCode> keys;  // to the page of the last steps
    const char* lastK;
    const char* shownFormula;
    const char* derivative;
  };
  // x³ converges slowly from 1: its twenty-two steps stand eight to a page, each page followed by their changes.
  const Case cases[] = {{"x^2 - 2", 1, {}, "3", "x^2-2", "f'(x) = 2*x"},
                        {"x^3",
                         1,
                         {KeyCode::PageDown, KeyCode::PageDown, KeyCode::PageDown, KeyCode::PageDown},
                         "21",
                         "x^3",
                         "f'(x) = 3*x^2"}};
  for (const Case& c : cases) {
    SetVariant(c.formula, c.x0);
    // Must follow SetVariant, whose variant it runs, and come before RunMethodWith, which needs
    // the fresh frontEnd it leaves.
    const platform::TextScreen result = NewtonScreen();
    RunMethodWith(
        kNewtonTitle, [] { RunNewton(); }, c.keys);
    const std::vector<NewtonStep> iterations = IterateNewton(CurrentNewtonEquation());
    const std::vector<ShownCell> last = TableRow(Shown(), c.lastK);
    ASSERT_EQ(last.size(), 5u) << c.formula;
    EXPECT_EQ(last[4].text, TextAt(result, 40, 15, 12)) << "the root of the Newton screen, " << c.formula;
    EXPECT_EQ(last[4].text, FormatReal(iterations.back().next, 3, 10)) << c.formula;
    EXPECT_EQ(last[4].colour, kCyan) << c.formula;
    // k counts from 0, so the last row's label is one less than the number of iterations.
    EXPECT_EQ(std::to_string(iterations.size() - 1), c.lastK) << c.formula;
    // f and f′ by their formulas, in the lines' cyan from column 3.
    for (const std::string& line : {std::string("f(x) = ") + c.shownFormula, std::string(c.derivative)}) {
      bool named = false;
      for (int row = 5; row <= 10; ++row) named = named || HasLine(Shown(), 3, row, line, kCyan);
      EXPECT_TRUE(named) << line;
    }
  }
}

TEST_F(NewtonVariantStepsTest, AStepThatCannotBeTakenIsDashedAndTheMessageSaysWhy) {
  // ln(−1) does not exist, so step 0 has its x but no f, and without f neither f′ nor a next x is
  // shown.
  SetVariant("ln(x)", -1);
  RunMethodWith(kNewtonTitle, [] { RunNewton(); }, {});
  const std::vector<ShownCell> first = TableRow(Shown(), "0");
  ASSERT_EQ(first.size(), 5u);
  EXPECT_EQ(first[1].text, "-1.0000000000");
  for (int at = 2; at < 5; ++at) EXPECT_EQ(first[at].text, "─") << at;
  bool said = false;
  for (int row = 6; row <= 21; ++row) {
    const std::string text = RowText(Shown(), row);
    const std::size_t at = text.find("ПРИБЛИЖЕНИЕ 0: F(X): ЛОГАРИФМ");
    said = said || (at != std::string::npos &&
                    Shown().At(static_cast<int>(text.substr(0, at).size()) + 1, row).attribute == kLightRed);
  }
  EXPECT_TRUE(said) << "the Newton screen's message, in light red";
}

TEST_F(NewtonVariantStepsTest, TheGraphicsPageIsTheStudentsFWithTheseTangents) {
  SetVariant("x^2 - 2", 1);
  // The graphics page is the last one, so End reaches it however many pages of tables stand before
  // it.
  RunMethodWith(kNewtonTitle, [] { RunNewton(); }, {KeyCode::End});
  ASSERT_TRUE(frontEnd.InGraphics());
  platform::HeadlessFrontEnd reference;
  StartWithVariant(reference);
  RunUntilIdle([] { PlotNewtonGraph(CurrentNewtonEquation()); });
  // The picture of the initial-approximation button, but for the view's own line at the bottom.
  for (int y = 0; y < 460; ++y) {
    for (int x = 0; x < 640; ++x) {
      // ASSERT stops at the first pixel that differs, where EXPECT could report hundreds of
      // thousands.
      ASSERT_EQ(frontEnd.ShownSurface().At(x, y), reference.ShownSurface().At(x, y)) << x << ", " << y;
    }
  }
  // The plot above ran on `reference`. The PC is put back on frontEnd before that local front end
  // is destroyed.
  StartWithVariant(frontEnd);
}

TEST_F(StepsViewTest, NewtonsGraphicsPageDrawsTheCurveAndEachTangentDownToTheAxis) {
  RunMethodWith(kNewtonTitle, [] { RunNewton(); }, {KeyCode::PageDown});
  ASSERT_TRUE(frontEnd.InGraphics());
  const platform::Surface& surface = frontEnd.ShownSurface();
  int magenta = 0;
  int yellow = 0;
  for (int y = 0; y < platform::kSurfaceHeight; ++y) {
    for (int x = 0; x < platform::kSurfaceWidth; ++x) {
      magenta += surface.At(x, y) == kLightMagenta;
      yellow += surface.At(x, y) == kYellow;
    }
  }
  EXPECT_GT(magenta, 400) << "f across the plot's 540 columns, where no tangent covers it";
  EXPECT_GT(yellow, 100) << "the tangents";
  // The plot's scales: x from 0.15 at pixel 60 to 0.25 at 600, f from 0.1 at pixel 40 to -0.2 at 400. The
  // first tangent runs from (x0, f(x0)) down to the axis, which it meets at x1; the curve, drawn first,
  // is covered there.
  const auto pixelOfX = [](Real x) { return 60 + static_cast<int>(std::lround((x - 0.15) * 5400)); };
  // f spans 0.3 over 360 pixels, 1200 to the unit, with y growing downwards: the axis f = 0 is at
  // 40 + 120 = 160. In the same way x0 = 0.2 is at column 60 + 270 = 330 and x1 = 0.2208 at 442.
  const auto pixelOfF = [](Real f) { return 40 + static_cast<int>(std::lround((0.1 - f) * 1200)); };
  const NewtonStep first = IterateNewton().front();
  EXPECT_EQ(surface.At(pixelOfX(first.x), pixelOfF(first.f)), kYellow);
  EXPECT_EQ(surface.At(pixelOfX(first.next), pixelOfF(0)), kYellow);
  // 0.16 lies left of x0 = 0.2, where no tangent is drawn, so the curve itself shows: f is about
  // −0.1686 there, at pixel (114, 362).
  EXPECT_EQ(surface.At(pixelOfX(0.16), pixelOfF(NewtonResidual(0.16))), kLightMagenta);

  StartFreshPc(frontEnd);
  RunMethodWith(kNewtonTitle, [] { RunNewton(); }, {KeyCode::PageDown, KeyCode::Escape});
  EXPECT_FALSE(frontEnd.InGraphics());
  EXPECT_TRUE(HasLine(Shown(), 40, 15, "0.2210506395", kCyan)) << "the Newton screen is back";
}

TEST_F(StepsViewTest, RungeKuttasStepsAreTheTablesRows) {
  RunMethodWith(kRungeKuttaTitle, [] { RunRungeKutta(); }, {KeyCode::Right});
  const std::vector<ShownCell> first = TableRow(Shown(), "1");
  ASSERT_EQ(first.size(), 7u);
  EXPECT_EQ(first[3].text, "0.00000000");  // k1 at x = 0
  // The half step goes from y = 1 along k1 = 0, so y is still 1 at x = 0.05, and 0.05∙1 / 2 =
  // 0.025.
  EXPECT_EQ(first[4].text, "0.02500000");  // k2 = f(0.05, 1)

  platform::HeadlessFrontEnd table;
  StartFreshPc(table);
  RunUntilIdle([] {
    DrawMethodHeader(kRungeKuttaTitle);
    RunRungeKutta();
  });
  StartFreshPc(frontEnd);
  RunMethodWith(kRungeKuttaTitle, [] { RunRungeKutta(); }, {KeyCode::End});
  // The result screen has step i in row i + 11, so the ten steps stand in rows 12 to 21. The texts
  // are compared as printed, so both must round alike.
  for (int i = 1; i <= 10; ++i) {
    const std::vector<ShownCell> row = TableRow(Shown(), std::to_string(i));
    ASSERT_EQ(row.size(), 6u) << i;
    EXPECT_EQ(row[3].text, TextAt(table.Shown(), 18, i + 11, 10)) << "y of step " << i;
    EXPECT_EQ(row[4].text, TextAt(table.Shown(), 37, i + 11, 10)) << "exact y of step " << i;
    EXPECT_EQ(row[5].text, TextAt(table.Shown(), 61, i + 11, 12)) << "residual of step " << i;
  }
}

TEST_F(StepsViewTest, AScreenReaderHearsWordsAndNumbers) {
  RunGaussWith(kTridiagonal, {});
  const std::string& reading = frontEnd.Reading();
  // rfind from position 0 can match only at the very start, so this checks that the reading begins
  // with the page's title.
  EXPECT_EQ(reading.rfind("Шаг 1 из 3: исключение x1.\n", 0), 0u) << reading;
  EXPECT_NE(reading.find("x1 0.0000, x2 2.5000, x3 1.0000, x4 0.0000, b 3.5000."), std::string::npos) << reading;
  for (const char* boxLine : {"│", "─", "┌", "░", "▒"}) EXPECT_EQ(reading.find(boxLine), std::string::npos);
}

TEST_F(StepsViewTest, PrintedStepsAreThePagesRows) {
  const Printed printed =
      PrintGauss({"2", "1", "0", "0", "3", "1", "3", "1", "0", "5", "0", "1", "4", "1", "6", "0", "0", "1", "5", "6"},
                 false, true);
  StartFreshPc(frontEnd);  // the printout ran on a PC of its own
  EXPECT_EQ(printed.exitCode, 0);
  // One printed screen for each of the six pages that the steps view counts for these numbers.
  ASSERT_EQ(printed.report.screens.size(), 6u);
  RunGaussWith(kTridiagonal, {KeyCode::End});
  const std::vector<std::string>& rows = printed.report.screens.back().rows;
  ExpectStepsRows(Shown(), rows);
  StartFreshPc(frontEnd);
  // These are the numbers of kSecondPivotZero: a printout that ends in a message is told apart by
  // its exit code.
  EXPECT_EQ(
      PrintGauss({"1", "1", "0", "0", "2", "1", "1", "1", "0", "3", "0", "1", "1", "1", "3", "0", "0", "1", "1", "2"},
                 false, true)
          .exitCode,
      kPrintedMessageExitCode);
}

}  // namespace
}  // namespace screens
