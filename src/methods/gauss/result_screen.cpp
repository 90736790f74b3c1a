#include "methods/gauss/result_screen.h"

#include <string_view>

#include "console/console.h"
#include "method_frame/screen_lines.h"

namespace {

constexpr int kResultColumn = 4;
constexpr std::string_view kResultTitle = "              ░░░░░▓▓▓▓▓ РЕЗУЛЬТАТЫ ВЫЧИСЛЕНИЙ ▓▓▓▓▓░░░░░        ";
constexpr std::string_view kGridTitles = "      ▒▒▒ ИСХОДНЫЕ ДАННЫЕ ▒▒▒                 ▒▒▒ РЕШЕНИЕ ▒▒▒           ";
constexpr std::string_view kGridsTop = "┌──────┬──────┬──────┬──────┬──────┐┌──────┬──────┬──────┬──────┬──────┐";
constexpr std::string_view kCellRows = "│      │      │      │      │      ││      │      │      │      │      │";
constexpr std::string_view kGridsMiddle = "├──────┼──────┼──────┼──────┼──────┤├──────┼──────┼──────┼──────┼──────┤";
constexpr std::string_view kGridsBottom = "└──────┴──────┴──────┴──────┴──────┘└──────┴──────┴──────┴──────┴──────┘";

// In place of the roots and the residuals when the computation left the range of the real type.
constexpr std::string_view kOverflowLines[] = {
    "       ░░░░░ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ░░░░░      ",
    "      КОРНИ И НЕВЯЗКИ НЕ МОГУТ БЫТЬ ВЫЧИСЛЕНЫ      ",
};

void DrawResultLine(int row, std::string_view text) {
  MoveCursor(kResultColumn, row);
  WriteTextLine(text);
}

// A matrix element in its cell; a value beyond the real type leaves the cell empty.
void WriteElement(int column, int row, Real value) {
  if (!WithinRealType(value)) return;
  MoveCursor(column, row);
  WriteReal(value, 2, 2);
}

// The matrix as entered in the left grid and the transformed one in the right grid, cell by cell.
void WriteMatrices(const CoefficientMatrix& entered, const CoefficientMatrix& transformed) {
  for (int i = 1; i <= kEquations; ++i) {
    for (int j = 1; j <= kMatrixColumns; ++j) {
      WriteElement(7 * j - 2, 2 * i + 10, entered(i, j));
      WriteElement(7 * j + 34, 2 * i + 10, transformed(i, j));
    }
  }
}

void WriteRootsAndResiduals(const GaussSolution& solution) {
  constexpr std::string_view kRootNames[] = {"X1 = ", "X2 = ", "X3 = ", "X4 = "};
  for (int k = 1; k <= kEquations; ++k) {
    MoveCursor(15 * k - 2, 20);
    WriteText(kRootNames[k - 1]);
    WriteReal(solution.roots[k - 1], 3, 3);
  }
  for (int k = 1; k <= kEquations; ++k) {
    MoveCursor(16 * k - 6, 21);
    WriteInteger(k);
    WriteText(" = ");
    WriteReal(solution.residuals[k - 1], 3, 8);
  }
}

void WriteOverflowMessage() {
  DrawLine(20, kLightRed, kOverflowLines[0]);
  DrawLine(21, kLightRed, kOverflowLines[1]);
}

}  // namespace

void DrawResultGrid() {
  SetTextColour(kCyan);
  DrawResultLine(9, kResultTitle);
  DrawResultLine(10, kGridTitles);
  DrawResultLine(11, kGridsTop);
  for (int row = 12; row <= 18; row += 2) {
    DrawResultLine(row, kCellRows);
    if (row < 18) DrawResultLine(row + 1, kGridsMiddle);
  }
  DrawResultLine(19, kGridsBottom);
}

void SolveGauss(CoefficientMatrix matrix, bool& Solvable, GaussSolution& solution) {
  solution = ComputeGaussSolution(matrix);
  if (!solution.solvable) {
    Solvable = false;
    return;
  }
  DrawGaussResults(matrix, solution);
}

GaussOutcome OutcomeShown(bool Solvable, const GaussSolution& solution) {
  return Solvable && AllWithinRealType(solution) ? GaussOutcome::RootsShown : GaussOutcome::MessageShown;
}

void DrawGaussResults(const CoefficientMatrix& entered, const GaussSolution& solution) {
  DrawResultGrid();
  // Everything from here on is cyan, the colour the frame left set.
  WriteMatrices(entered, solution.transformed);
  if (AllWithinRealType(solution)) {
    WriteRootsAndResiduals(solution);
  } else {
    WriteOverflowMessage();
  }
}
