/*
 * Runs Gauss elimination with pivoting as a screen of its own, from the missing coefficients to
 * the return button. The flow works on its own copy of the matrix, has the remaining cells typed
 * into it, then draws either the results or the singular message. One GaussSolution passes from
 * the solver to the outcome and the steps, so both rest on the same computation as the screen.
 */
#include "methods/gauss/pivoting.h"

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "methods/gauss/entry_grid.h"
#include "methods/gauss/gauss_solution.h"
#include "methods/gauss/gauss_steps.h"
#include "methods/gauss/result_screen.h"

namespace {

// Over the result screen's own title, at its column and with the same middle.
constexpr int kResultColumn = 4;
constexpr int kResultTitleRow = 9;
constexpr std::string_view kPivotingTitle = "           ░░░░░▓▓▓▓▓ С ВЫБОРОМ ГЛАВНОГО ЭЛЕМЕНТА ▓▓▓▓▓░░░░░     ";
constexpr int kExchangesRow = 8;

constexpr std::string_view kSingularMessage = "       ░░░░░МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА░░░░░         ";
constexpr int kSingularStepRow = 11;

// The cells typed before the screen opened, in the grid as the result screen writes numbers.
void WriteEnteredCells(const CoefficientMatrix& matrix, int entered) {
  // Cells count from 0 along the rows: with five columns, cell 7 lands at column 37, row 13.
  for (int cell = 0; cell < entered; ++cell) {
    MoveCursor(7 * (cell % kMatrixColumns + 1) + 16, 2 * (cell / kMatrixColumns + 1) + 9);
    WriteReal(matrix.elements[cell], 2, 2);
  }
}

}  // namespace

std::string RowExchangesText(const std::vector<EliminationStep>& steps) {
  std::string exchanges;
  for (const EliminationStep& step : steps) {
    // exchangedRow 0 marks a step that kept its row. Exchanges of 1 with 3 and 2 with 4 give
    // "ПЕРЕСТАВЛЕНЫ СТРОКИ: 1 И 3, 2 И 4".
    if (step.exchangedRow == 0) continue;
    exchanges += (exchanges.empty() ? " " : ", ") + std::to_string(step.k) + " И " + std::to_string(step.exchangedRow);
  }
  return exchanges.empty() ? "СТРОКИ НЕ ПЕРЕСТАВЛЯЛИСЬ" : "ПЕРЕСТАВЛЕНЫ СТРОКИ:" + exchanges;
}

std::string SingularStepText(int step) {
  const std::string k = std::to_string(step);
  return "НА ШАГЕ " + k + " В СТОЛБЦЕ " + k + " НЕТ НЕНУЛЕВОГО ЭЛЕМЕНТА";
}

ScreenKey PivotingKey(const CoefficientMatrix& matrix, int entered) {
  // The action holds its own copy of the matrix, since it may run after the caller's is gone.
  return {'P',
          "с выбором главного элемента",
          "with pivoting",
          [matrix, entered] { RunGaussWithPivoting(matrix, entered); },
          "",
          ""};
}

void RunGaussWithPivoting(CoefficientMatrix matrix, int entered) {
  GaussOutcome outcome;
  RunGaussWithPivoting(matrix, entered, outcome);
}

void RunGaussWithPivoting(CoefficientMatrix matrix, int entered, GaussOutcome& outcome) {
  // Set first, so that leaving during the entry below still reports Left.
  outcome = GaussOutcome::Left;
  DrawMethodHeader(kGaussTitle);
  DrawLine(kReturnButtonRow, kRed, kBackButton);
  if (entered < kAllCoefficients) {
    DrawEntryGrid();
    WriteEnteredCells(matrix, entered);
    if (!EnterRemainingCoefficients(matrix, entered)) {
      PressReturnButton(kBackButton);
      return;
    }
  }
  // Must start true: the solver only clears it.
  bool Solvable = true;
  int zeroPivotStep = 0;
  GaussSolution solution;
  SolveGaussWithPivoting(matrix, Solvable, zeroPivotStep, solution);
  if (!Solvable) DrawSingularMatrixMessage(zeroPivotStep);
  outcome = OutcomeShown(Solvable, solution);
  OfferGaussSteps(matrix, solution, PivotChoice::ByColumn);
  WaitReturnButton(kBackButton);
}

void SolveGaussWithPivoting(CoefficientMatrix matrix, bool& Solvable, int& zeroPivotStep, GaussSolution& solution) {
  solution = ComputeGaussSolution(matrix, PivotChoice::ByColumn);
  if (!solution.solvable) {
    Solvable = false;
    zeroPivotStep = solution.zeroPivot;
    return;
  }
  DrawGaussResults(matrix, solution);
  // DrawGaussResults has just written its own title on this row, so this one must come after it.
  MoveCursor(kResultColumn, kResultTitleRow);
  SetTextColour(kCyan);
  WriteText(kPivotingTitle);
  DrawLine(kExchangesRow, kCyan, CentredLine(RowExchangesText(solution.steps)));
}

void DrawSingularMatrixMessage(int step) {
  // The header clears the screen, so the back button drawn earlier has to be drawn again.
  DrawMethodHeader(kGaussTitle);
  DrawLine(kReturnButtonRow, kRed, kBackButton);
  DrawLine(9, kLightRed, kSingularMessage);
  DrawLine(kSingularStepRow, kLightRed, CentredLine(SingularStepText(step)));
}
