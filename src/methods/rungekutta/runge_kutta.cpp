#include "methods/rungekutta/runge_kutta.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/real.h"
#include "method_frame/method_frame.h"

namespace {

// The step and the two fractions of it that the stages use, as constants fixed when the program is
// built rather than computed from the step while it runs.
constexpr Real kStep = 0.1;
constexpr Real kHalfStep = 0.05;
constexpr Real kSixthOfStep = 1.0 / 60;

// [0; 1] in steps of 0.1. The steps are counted, since ten additions of 0.1 in binary fall just
// short of 1.0 and a test of x against 1.0 would make an eleventh.
constexpr std::int16_t kSteps = 10;

constexpr int kFirstTableRow = 12;  // row i of the table stands on screen row i + 11

// The equation's right-hand side, y' = f(x, y).
Real Slope(Real x, Real y) { return (x * y) / 2; }

void WriteAt(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  WriteText(text);
}

void WriteRealAt(int column, int row, Real value, int width, int decimals) {
  MoveCursor(column, row);
  WriteReal(value, width, decimals);
}

void WriteHeadings() {
  WriteAt(14, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
  WriteAt(14, 9, "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;1]");
  WriteAt(14, 10, "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(аналит.)▒▒▒▒X▒▒▒▒▒▒▒невязка▒▒▒▒▒");
  WriteAt(14, 11, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░░░░░░░░░░░▓▓▓▓▓░░░░░░░░░░░░░░░░░");
}

// Row i: the numerical and the analytic solution at x, x itself and their difference, each under its heading.
void WriteTableRow(std::int16_t i, Real x, Real numerical) {
  const int row = i + kFirstTableRow - 1;
  const Real analytic = std::exp(x * x / 4);
  WriteRealAt(18, row, numerical, 3, 8);
  WriteRealAt(37, row, analytic, 3, 8);
  WriteRealAt(53, row, x, 3, 1);
  WriteRealAt(61, row, std::fabs(numerical - analytic), 3, 10);
}

}  // namespace

void RunRungeKutta() {
  SolveRungeKutta();
  WaitReturnButton();
}

void SolveRungeKutta() {
  Real x = 0;
  // The program's array of 13 places, y[1..13] (index 0 is not used): y[1] is Y(X0) and step i stores
  // y[i + 1], so ten steps fill 2..11; the program never wrote or read 12 and 13, and neither does this.
  Real y[13 + 1];
  y[1] = 1;
  WriteHeadings();
  // The stages and their weighted sum are evaluated in the order and grouping of the program's formula,
  // which keeps every intermediate value the formula's own. It does not decide the printed table: other
  // groupings print it digit for digit the same.
  for (std::int16_t i = 1; i <= kSteps; ++i) {
    const Real k1 = Slope(x, y[i]);
    const Real k2 = Slope(x + kHalfStep, y[i] + (k1 * kStep) / 2);
    const Real k3 = Slope(x + kHalfStep, y[i] + (k2 * kStep) / 2);
    const Real k4 = Slope(x + kStep, y[i] + k3 * kStep);
    y[i + 1] = y[i] + (((k1 + 2 * k2) + 2 * k3) + k4) * kSixthOfStep;
    x = x + kStep;
    WriteTableRow(i, x, y[i + 1]);
  }
}
