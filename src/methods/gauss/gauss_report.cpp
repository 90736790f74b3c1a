/*
 * Turns a computed GaussSolution into a report of tables and messages, without calculating
 * anything of its own. GaussResultReport lays out the entered and transformed matrices, then the
 * roots and residuals, and stops early with a message where these cannot be given.
 * GaussPivotingReport puts its own title and the row exchanges in front of the same blocks.
 */
#include "methods/gauss/gauss_report.h"

#include <string>

#include "method_frame/shown_numbers.h"
#include "methods/gauss/pivoting.h"

namespace {

void AddGrid(report::Screen& screen, const char* title, const CoefficientMatrix& matrix) {
  screen.AddLine(title);
  report::Table& table = screen.AddTable({"x1", "x2", "x3", "x4", "b"});
  for (int i = 1; i <= kEquations; ++i) {
    table.rows.push_back({});
    for (int j = 1; j <= kMatrixColumns; ++j) table.rows.back().push_back(ShownNumber(matrix(i, j), 2, 2));
  }
}

}  // namespace

report::Screen GaussResultReport(const CoefficientMatrix& entered, const GaussSolution& solution) {
  report::Screen screen;
  screen.title = "РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ";
  if (!solution.solvable) {
    screen.AddMessage("ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ");
    return screen;
  }
  AddGrid(screen, "ИСХОДНЫЕ ДАННЫЕ", entered);
  AddGrid(screen, "РЕШЕНИЕ", solution.transformed);
  // The test covers the transformed matrix, the roots and the residuals together, so one value out
  // of range withholds both tables below, while the two matrices above stay.
  if (!AllWithinRealType(solution)) {
    screen.AddMessage("ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ");
    screen.AddMessage("КОРНИ И НЕВЯЗКИ НЕ МОГУТ БЫТЬ ВЫЧИСЛЕНЫ");
    return screen;
  }
  report::Table& roots = screen.AddTable({"X1", "X2", "X3", "X4"});
  roots.rows.push_back({});
  for (const Real root : solution.roots) roots.rows.back().push_back(ShownNumber(root, 3, 3));
  report::Table& residuals = screen.AddTable({"1", "2", "3", "4"});
  residuals.rows.push_back({});
  for (const Real residual : solution.residuals) residuals.rows.back().push_back(ShownNumber(residual, 3, 8));
  return screen;
}

report::Screen GaussPivotingReport(const CoefficientMatrix& entered, const GaussSolution& solution) {
  report::Screen screen;
  screen.title = kPivotingTitleWords;
  // An unsolvable system must leave here: GaussResultReport would word the stop as a zero pivot,
  // not as a singular matrix.
  if (!solution.solvable) {
    screen.AddMessage(std::string(kSingularMatrixWords));
    screen.AddMessage(SingularStepText(solution.zeroPivot));
    return screen;
  }
  screen.AddLine(RowExchangesText(solution.steps));
  const report::Screen results = GaussResultReport(entered, solution);
  screen.blocks.insert(screen.blocks.end(), results.blocks.begin(), results.blocks.end());
  return screen;
}
