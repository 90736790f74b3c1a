// The steps view of Gauss elimination with the choice of the leading element: opened with S from the
// pivoting screen, each exchange of rows on a page of its own before its elimination step, the matrix the
// result screen shows at the end.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/print_results.h"
#include "console/console.h"
#include "console/mouse.h"
#include "method_frame/method_frame.h"
#include "method_frame/steps_view.h"
#include "methods/gauss/gauss.h"
#include "methods/gauss/pivoting.h"
#include "screen_test_support.h"

namespace screens {
namespace {

using platform::KeyCode;

// Uniquely solvable with every root 1, but its second pivot in place is 0: rows 2 and 3 are exchanged.
constexpr const char* kSecondPivotZero = "1 1 0 0 2  1 1 1 0 3  0 1 1 1 3  0 0 1 1 2\n";
const CoefficientMatrix kSecondPivotZeroMatrix{{1, 1, 0, 0, 2, 1, 1, 1, 0, 3, 0, 1, 1, 1, 3, 0, 0, 1, 1, 2}};
// Rows 1 and 2 are exchanged for x1; then its second column holds nothing but zeros from the diagonal down.
const CoefficientMatrix kDependent{{1, 2, 0, 0, 1, 2, 4, 0, 0, 2, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}};

class PivotingStepsTest : public ScreenTest {
 protected:
  void SetUp() override { StartFreshPc(frontEnd); }

  // The plain method's screen for these numbers, P, then S and these keys.
  void OpenFromThePlainScreen(const char* pivotKey, const char* stepsKey, const std::vector<KeyCode>& keys) {
    StartFreshPc(frontEnd);
    frontEnd.Type(kSecondPivotZero);
    frontEnd.Type(pivotKey);
    frontEnd.Type(stepsKey);
    for (const KeyCode key : keys) frontEnd.Key(key);
    RunUntilIdle([] {
      DrawMethodHeader(kGaussTitle);
      RunGauss();
    });
  }

  void OpenWithKeys(const CoefficientMatrix& matrix, const std::vector<KeyCode>& keys) {
    StartFreshPc(frontEnd);
    frontEnd.Type("S");
    for (const KeyCode key : keys) frontEnd.Key(key);
    RunUntilIdle([&] { RunGaussWithPivoting(matrix, kAllCoefficients); });
  }

  platform::TextScreen PivotingScreen(const CoefficientMatrix& matrix) {
    platform::HeadlessFrontEnd reference;
    StartFreshPc(reference);
    RunUntilIdle([&] { RunGaussWithPivoting(matrix, kAllCoefficients); });
    StartFreshPc(frontEnd);
    return reference.Shown();
  }
};

TEST_F(PivotingStepsTest, TheExchangeOfRowsHasAPageWithTheColumnAndTheChosenElement) {
  OpenFromThePlainScreen("P", "S", {KeyCode::Right});
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 2 из 3: выбор ведущего элемента  (2/7)"), std::string::npos);
  for (const char* line :
       {"  a22 = 0.0000, a32 = 1.0000, a42 = 0.0000",
        "наибольший по модулю - a32 = 1.0000: он становится ведущим элементом,", "строки 2 и 3 переставлены:"}) {
    bool shown = false;
    for (int row = 6; row <= 21; ++row) shown = shown || HasLine(Shown(), 3, row, line, kCyan);
    EXPECT_TRUE(shown) << line;
  }
  // Row 2 is what row 3 was: the cells that differ from the row before them white, the others cyan.
  const struct {
    const char* label;
    std::vector<const char*> texts;
    std::vector<int> colours;
  } rows[] = {
      {"2", {"0.0000", "1.0000", "1.0000", "1.0000", "3.0000"}, {kCyan, kWhite, kCyan, kWhite, kWhite}},
      {"3", {"0.0000", "0.0000", "1.0000", "0.0000", "1.0000"}, {kCyan, kWhite, kCyan, kWhite, kWhite}},
      {"4", {"0.0000", "0.0000", "1.0000", "1.0000", "2.0000"}, {kCyan, kCyan, kCyan, kCyan, kCyan}},
  };
  for (const auto& row : rows) {
    const std::vector<ShownCell> cells = TableRow(Shown(), row.label);
    ASSERT_EQ(cells.size(), 6u) << row.label;
    for (std::size_t j = 0; j < 5; ++j) {
      EXPECT_EQ(cells[j + 1].text, row.texts[j]) << row.label << ", " << j + 1;
      EXPECT_EQ(cells[j + 1].colour, row.colours[j]) << row.label << ", " << j + 1;
    }
  }

  // Each elimination step names the element it chose; the Russian letters on the same keys open the same.
  // The page's lines stand from row 7, under a blank row.
  OpenFromThePlainScreen("З", "ы", {KeyCode::Right, KeyCode::Right});
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 2 из 3: исключение x2  (3/7)"), std::string::npos);
  EXPECT_TRUE(
      HasLine(Shown(), 3, 7, "В столбце 2 наибольший по модулю элемент - a32: строки 2 и 3 переставлены", kCyan));
  EXPECT_NE(RowText(Shown(), 8).find("Ведущий элемент a22 = 1.0000"), std::string::npos);
  OpenFromThePlainScreen("P", "S", {});
  EXPECT_TRUE(
      HasLine(Shown(), 3, 7, "В столбце 1 наибольший по модулю элемент - a11: строки не переставляются", kCyan));
}

TEST_F(PivotingStepsTest, TheLastStepIsTheResultScreensMatrixAndTheRootsItsRoots) {
  const platform::TextScreen result = PivotingScreen(kSecondPivotZeroMatrix);
  OpenWithKeys(kSecondPivotZeroMatrix, {KeyCode::End, KeyCode::Left, KeyCode::Left, KeyCode::Left});
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 3 из 3: исключение x3  (4/7)"), std::string::npos);
  ExpectMatrixIsTheResultGrid(Shown(), result);
  OpenWithKeys(kSecondPivotZeroMatrix, {KeyCode::End, KeyCode::Left});
  EXPECT_NE(RowText(Shown(), 5).find("Обратный ход  (6/7)"), std::string::npos);
  const std::vector<ShownCell> roots = TableRow(Shown(), "1.000");
  ASSERT_EQ(roots.size(), 4u);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(roots[k - 1].text, TextAt(result, 15 * k + 3, 20, 5)) << k;

  // Esc: the pivoting screen as it was, its hint naming the steps.
  OpenWithKeys(kSecondPivotZeroMatrix, {KeyCode::Right, KeyCode::Escape});
  EXPECT_TRUE(SameCells(Shown(), result));
  EXPECT_EQ(frontEnd.Hint(), "Esc — вернуться, S (Ы) — шаги решения");
}

TEST_F(PivotingStepsTest, ASingularMatrixEndsTheStepsOnItsColumnOfZeros) {
  OpenWithKeys(kDependent, {KeyCode::End});
  EXPECT_NE(RowText(Shown(), 5).find("Шаг 2 из 3: исключение x2  (3/3)"), std::string::npos);
  EXPECT_NE(RowText(Shown(), 7).find("МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА"), std::string::npos);
  EXPECT_EQ(Shown().At(30, 7).attribute, kLightRed);
  for (int i = 1; i <= 4; ++i) {
    const std::vector<ShownCell> cells = TableRow(Shown(), std::to_string(i));
    ASSERT_EQ(cells.size(), 6u) << i;
    EXPECT_EQ(cells[2].colour, i >= 2 ? kLightRed : kCyan) << i;
    if (i >= 2) {
      EXPECT_EQ(cells[2].text, "0.0000") << i;
    }
    EXPECT_EQ(cells[3].colour, kCyan) << i;
  }
}

TEST_F(PivotingStepsTest, PrintedStepsAreThePagesRowsAndTheExitCodesTheScreens) {
  const std::vector<std::string> numbers = {"1", "1", "0", "0", "2", "1", "1", "1", "0", "3",
                                            "0", "1", "1", "1", "3", "0", "0", "1", "1", "2"};
  const Printed printed = PrintGauss(numbers, true, true);
  EXPECT_EQ(printed.exitCode, kPrintedRootsExitCode);
  ASSERT_EQ(printed.report.screens.size(), 7u);
  EXPECT_EQ(printed.report.screens[1].title, "Шаг 2 из 3: выбор ведущего элемента");
  OpenWithKeys(kSecondPivotZeroMatrix, {KeyCode::Right});
  const std::vector<std::string>& rows = printed.report.screens[1].rows;
  ExpectStepsRows(Shown(), rows);
  const Printed singular = PrintGauss(
      {"1", "2", "0", "0", "1", "2", "4", "0", "0", "2", "0", "0", "1", "0", "1", "0", "0", "0", "1", "1"}, true, true);
  EXPECT_EQ(singular.exitCode, kPrintedMessageExitCode);
  ASSERT_EQ(singular.report.screens.size(), 3u);
  EXPECT_EQ(singular.report.screens.back().blocks.front().text, "МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА");
  // A first number of 0 does not stop the entry that chooses its pivots: its steps begin with an exchange.
  const Printed firstZero = PrintGauss(
      {"0", "1", "0", "0", "1", "1", "0", "0", "0", "1", "0", "0", "1", "0", "1", "0", "0", "0", "1", "1"}, true, true);
  EXPECT_EQ(firstZero.exitCode, kPrintedRootsExitCode);
  EXPECT_EQ(firstZero.report.screens.front().title, "Шаг 1 из 3: выбор ведущего элемента");
}

}  // namespace
}  // namespace screens
