/*
 * Explains a finished elimination page by page, from the record the solver left rather than by
 * solving again. GaussStepsPages walks the recorded steps in order and carries along the matrix
 * reached so far, which the pages for an exchange or a stop start from. A solved system ends with
 * the fourth pivot, the back substitution and the residuals, a stopped one with the reason.
 * OfferGaussSteps ties the pages to a screen key, and they are built when that key's action runs.
 */
#include "methods/gauss/gauss_steps.h"

#include <algorithm>
#include <string>

#include "console/real_format.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/shown_numbers.h"

namespace {

// The steps show the elements with 4 decimals, the roots and residuals as the result screen does.
constexpr int kWidth = 3;
constexpr int kDecimals = 4;

std::string Shown(Real value) { return WithinRealType(value) ? FormatReal(value, kWidth, kDecimals) : "ПЕРЕПОЛНЕНИЕ"; }

std::string Element(int row, int column) { return "a" + std::to_string(row) + std::to_string(column); }
std::string Number(int value) { return std::to_string(value); }

// The working matrix, with the cells that differ from `before` picked out, or the elements found 0: those of
// column zeroColumn from its diagonal down to row lastZeroRow.
void AddMatrix(report::Screen& page, const CoefficientMatrix& matrix, const CoefficientMatrix* before,
               int zeroColumn = 0, int lastZeroRow = 0) {
  report::Table& table = page.AddTable({"", "x1", "x2", "x3", "x4", "b"});
  for (int i = 1; i <= kEquations; ++i) {
    std::vector<report::Cell> cells = {report::Words(Number(i))};
    for (int j = 1; j <= kMatrixColumns; ++j) {
      report::Mark mark = report::Mark::None;
      if (before && !(matrix(i, j) == (*before)(i, j))) mark = report::Mark::Changed;
      // Columns count from 1, so the default zeroColumn of 0 matches no cell. With zeroColumn 2
      // and lastZeroRow 4 the marks fall on a22, a32 and a42, and they override a change mark.
      if (j == zeroColumn && i >= zeroColumn && i <= lastZeroRow) mark = report::Mark::Zero;
      cells.push_back(ShownNumber(matrix(i, j), kWidth, kDecimals, mark));
    }
    table.rows.push_back(cells);
  }
}

std::string EliminationTitle(int k) { return "Шаг " + Number(k) + " из 3: исключение x" + Number(k); }

// With the choice of the leading element: which element of the column it is, and whether rows were exchanged
// for it.
std::string ChoiceLine(const EliminationStep& step) {
  const int k = step.k;
  // The element is named by the row it stood in before the exchange: with k = 1 and exchangedRow =
  // 3 the line speaks of a31, though that row is row 1 by now.
  const int chosen = step.exchangedRow == 0 ? k : step.exchangedRow;
  return "В столбце " + Number(k) + " наибольший по модулю элемент - " + Element(chosen, k) + ": " +
         (step.exchangedRow == 0 ? "строки не переставляются"
                                 : "строки " + Number(k) + " и " + Number(chosen) + " переставлены");
}

// The exchange of rows that brings the element of largest magnitude on and below the diagonal into the
// pivot's place, from the matrix as the step before left it.
report::Screen ExchangePage(const CoefficientMatrix& reached, const EliminationStep& step) {
  const int k = step.k;
  const int chosen = step.exchangedRow;
  report::Screen page;
  page.title = "Шаг " + Number(k) + " из 3: выбор ведущего элемента";
  std::string column;
  for (int i = k; i <= kEquations; ++i) column += (i > k ? ", " : "  ") + Element(i, k) + " = " + Shown(reached(i, k));
  page.AddLine("Столбец " + Number(k) + " на диагонали и ниже:");
  page.AddLine(column);
  page.AddLine("наибольший по модулю - " + Element(chosen, k) + " = " + Shown(reached(chosen, k)) +
               ": он становится ведущим элементом,");
  page.AddLine("строки " + Number(k) + " и " + Number(chosen) + " переставлены:");
  AddMatrix(page, step.before, &reached);
  return page;
}

report::Screen EliminationPage(const EliminationStep& step, PivotChoice choice) {
  const int k = step.k;
  report::Screen page;
  page.title = EliminationTitle(k);
  if (choice == PivotChoice::ByColumn) page.AddLine(ChoiceLine(step));
  std::string divided;
  for (int j = k; j <= kMatrixColumns; ++j) divided += " " + Shown(step.after(k, j));
  page.AddLine("Ведущий элемент " + Element(k, k) + " = " + Shown(step.pivot) + "; строка " + Number(k) +
               " делится на него:");
  page.AddLine("строка " + Number(k) + " := строка " + Number(k) + " / " + Shown(step.pivot) + " =" + divided);
  // The factors come from the record because the elimination has set those cells to 0 in
  // step.after. Row k enters already divided: with row 1 = 2 4 and row 2 = 3 7, row 1 becomes 1 2,
  // the factor is 3 and a22 = 7 - 3 ∙ 2 = 1.
  for (int i = k + 1; i <= kEquations; ++i) {
    page.AddLine("строка " + Number(i) + " := строка " + Number(i) + " - " + Shown(step.factors[i - 1]) + " ∙ строка " +
                 Number(k) + "   (множитель " + Element(i, k) + ")");
  }
  // Compared with the matrix after the exchange, so moved rows do not show up here as changes made
  // by the elimination.
  AddMatrix(page, step.after, &step.before);
  return page;
}

report::Screen FourthPivotPage(const CoefficientMatrix& w) {
  report::Screen page;
  page.title = "Четвёртый ведущий элемент";
  // This page is built for a solvable system, where the solver has found a44 unequal to 0; a tiny
  // pivot may still read 0.0000 here.
  page.AddLine("Ведущий элемент a44 = " + Shown(w(4, 4)) + " не равен нулю: решение идёт дальше.");
  page.AddLine("Строка 4 на него не делится: он войдёт в x4 = a45 / a44.");
  report::Table& table = page.AddTable({"", "x1", "x2", "x3", "x4", "b"});
  for (int i = 1; i <= kEquations; ++i) {
    std::vector<report::Cell> cells = {report::Words(Number(i))};
    for (int j = 1; j <= kMatrixColumns; ++j) {
      cells.push_back(
          ShownNumber(w(i, j), kWidth, kDecimals, i == 4 && j == 4 ? report::Mark::Changed : report::Mark::None));
    }
    table.rows.push_back(cells);
  }
  return page;
}

// One root a line with its formula, then the line of its values, in the order and grouping of the solver.
report::Screen BackSubstitutionPage(const CoefficientMatrix& w, const std::array<Real, kEquations>& x) {
  report::Screen page;
  page.title = "Обратный ход";
  // Columns count from 1 and x from 0, so term(3, 4) pairs a34 with x[3], which is x4. The terms
  // are rounded for display while the root after the equals sign is the solver's, so a sum redone
  // by hand may differ in the last digits.
  const auto term = [&](int row, int column) { return Shown(w(row, column)) + "∙" + Shown(x[column - 1]); };
  page.AddLine("x4 = a45 / a44");
  page.AddLine("   = " + Shown(w(4, 5)) + " / " + Shown(w(4, 4)) + " = " + Shown(x[3]));
  page.AddLine("x3 = a35 - a34∙x4");
  page.AddLine("   = " + Shown(w(3, 5)) + " - " + term(3, 4) + " = " + Shown(x[2]));
  page.AddLine("x2 = (a25 - a24∙x4) - a23∙x3");
  page.AddLine("   = (" + Shown(w(2, 5)) + " - " + term(2, 4) + ") - " + term(2, 3) + " = " + Shown(x[1]));
  page.AddLine("x1 = ((a15 - a14∙x4) - a13∙x3) - a12∙x2");
  page.AddLine("   = ((" + Shown(w(1, 5)) + " - " + term(1, 4) + ") - " + term(1, 3) + ") - " + term(1, 2) + " = " +
               Shown(x[0]));
  if (!std::all_of(x.begin(), x.end(), WithinRealType)) page.AddMessage("ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ");
  report::Table& roots = page.AddTable({"X1", "X2", "X3", "X4"});
  roots.rows.push_back({});
  for (const Real root : x) roots.rows.back().push_back(ShownNumber(root, 3, 3));
  return page;
}

report::Screen ResidualsPage(const GaussSolution& solution) {
  report::Screen page;
  page.title = "Невязки";
  page.AddLine("r(k) = a(k)5 - (((a(k)4∙x4 + a(k)3∙x3) + a(k)2∙x2) + a(k)1∙x1)");
  page.AddLine("по матрице, как она введена: правая часть минус левая");
  if (!AllWithinRealType(solution)) page.AddMessage("ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ");
  report::Table& table = page.AddTable({"уравнение", "невязка"});
  for (int k = 1; k <= kEquations; ++k) {
    // Eight decimals keep small residuals visible: 0.00000012 would read 0.0000 with the four used
    // for the matrices.
    table.rows.push_back({report::Words(Number(k)), ShownNumber(solution.residuals[k - 1], 3, 8)});
  }
  return page;
}

std::string StoppedTitle(int k) { return k < 4 ? EliminationTitle(k) : "Четвёртый ведущий элемент"; }

report::Screen ZeroPivotPage(const CoefficientMatrix& w, int k) {
  report::Screen page;
  page.title = StoppedTitle(k);
  page.AddMessage("ВЕДУЩИЙ ЭЛЕМЕНТ РАВЕН НУЛЮ");
  page.AddLine("Ведущий элемент " + Element(k, k) + " = 0: на него нельзя делить, а строки метод не");
  page.AddLine("переставляет, поэтому решение остановлено.");
  AddMatrix(page, w, nullptr, k, k);
  return page;
}

// With the choice of the leading element: the column whose elements on and below the diagonal are all 0.
report::Screen SingularMatrixPage(const CoefficientMatrix& w, int k) {
  report::Screen page;
  page.title = StoppedTitle(k);
  page.AddMessage("МАТРИЦА СИСТЕМЫ ВЫРОЖДЕНА");
  page.AddLine("В столбце " + Number(k) + " на диагонали и ниже нет ненулевого элемента: ведущий элемент");
  page.AddLine("выбрать не из чего, поэтому решение остановлено.");
  AddMatrix(page, w, nullptr, k, kEquations);
  return page;
}

}  // namespace

// The choice must be the one the solution was computed with, since it decides the wording. Pivots
// in place give 6 pages for a solved system, and a zero pivot at k = 3 gives 3: two steps and the
// stop.
std::vector<StepsPage> GaussStepsPages(const CoefficientMatrix& entered, const GaussSolution& solution,
                                       PivotChoice choice) {
  std::vector<StepsPage> pages;
  const CoefficientMatrix* reached = &entered;
  for (const EliminationStep& step : solution.steps) {
    // The exchange page needs the matrix from before this step, so reached moves on only after the
    // step's pages are made.
    if (step.exchangedRow != 0) pages.push_back({ExchangePage(*reached, step), nullptr});
    pages.push_back({EliminationPage(step, choice), nullptr});
    reached = &step.after;
  }
  // A failed step is not in the record, so reached is the matrix in which the pivot was found 0:
  // the entered one when k = 1.
  if (!solution.solvable) {
    const int k = solution.zeroPivot;
    pages.push_back(
        {choice == PivotChoice::ByColumn ? SingularMatrixPage(*reached, k) : ZeroPivotPage(*reached, k), nullptr});
    return pages;
  }
  pages.push_back({FourthPivotPage(solution.transformed), nullptr});
  pages.push_back({BackSubstitutionPage(solution.transformed, solution.roots), nullptr});
  pages.push_back({ResidualsPage(solution), nullptr});
  return pages;
}

// The action holds copies, so it does not depend on the caller's matrix and solution still
// existing when the key is pressed.
void OfferGaussSteps(const CoefficientMatrix& entered, const GaussSolution& solution, PivotChoice choice) {
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel,
                [entered, solution, choice] { RunStepsView(kGaussTitle, GaussStepsPages(entered, solution, choice)); },
                "", ""});
}

// RunGauss calls this when no solution was computed: a default GaussSolution counts as solvable
// with no steps, and pages made from it would describe a solved system of zeros.
void RefuseGaussSteps() {
  AddScreenKey({kStepsKey, kStepsLabel, kStepsEnglishLabel, nullptr, "нет, ввод остановлен на первом числе 0",
                "none, the entry stopped on a first number of 0"});
}
