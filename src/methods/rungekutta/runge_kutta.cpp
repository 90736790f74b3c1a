#include "methods/rungekutta/runge_kutta.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "console/real.h"
#include "method_frame/method_frame.h"
#include "methods/rungekutta/runge_kutta_steps.h"

namespace {

// The two fractions of the step that the stages use, as constants fixed when the program is built
// rather than computed from the step while it runs.
constexpr Real kHalfStep = 0.05;
constexpr Real kSixthOfStep = 1.0 / 60;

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

// Row i: the numerical and the analytic solution at the step's new x, x itself and their difference, each
// under its heading.
void WriteTableRow(std::int16_t i, const RungeKuttaStep& step) {
  const int row = i + kFirstTableRow - 1;
  WriteRealAt(18, row, step.nextY, 3, 8);
  WriteRealAt(37, row, step.analytic, 3, 8);
  WriteRealAt(53, row, step.nextX, 3, 1);
  WriteRealAt(61, row, step.residual, 3, 10);
}

}  // namespace

void RunRungeKutta() {
  std::vector<RungeKuttaStep> steps;
  SolveRungeKutta(steps);
  OfferRungeKuttaSteps(steps);
  WaitReturnButton();
}

void SolveRungeKutta(std::vector<RungeKuttaStep>& steps) {
  WriteHeadings();
  steps = IntegrateRungeKutta();
  for (std::int16_t i = 1; i <= kSteps; ++i) WriteTableRow(i, steps[i - 1]);
}

std::vector<RungeKuttaStep> IntegrateRungeKutta() {
  std::vector<RungeKuttaStep> steps;
  Real x = 0;
  // The program's array of 13 places, y[1..13] (index 0 is not used): y[1] is Y(X0) and step i stores
  // y[i + 1], so ten steps fill 2..11; the program never wrote or read 12 and 13, and neither does this.
  Real y[13 + 1];
  y[1] = 1;
  // The stages and their weighted sum are evaluated in the order and grouping of the program's formula,
  // which keeps every intermediate value the formula's own. It does not decide the printed table: other
  // groupings print it digit for digit the same. The steps are counted, since ten additions of 0.1 in
  // binary fall just short of 1.0 and a test of x against 1.0 would make an eleventh.
  for (std::int16_t i = 1; i <= kSteps; ++i) {
    RungeKuttaStep step;
    step.x = x;
    step.y = y[i];
    step.k1 = Slope(x, y[i]);
    step.k2 = Slope(x + kHalfStep, y[i] + (step.k1 * kStep) / 2);
    step.k3 = Slope(x + kHalfStep, y[i] + (step.k2 * kStep) / 2);
    step.k4 = Slope(x + kStep, y[i] + step.k3 * kStep);
    step.increment = (((step.k1 + 2 * step.k2) + 2 * step.k3) + step.k4) * kSixthOfStep;
    y[i + 1] = y[i] + step.increment;
    x = x + kStep;
    step.nextX = x;
    step.nextY = y[i + 1];
    step.analytic = std::exp(x * x / 4);
    step.residual = std::fabs(step.nextY - step.analytic);
    steps.push_back(step);
  }
  return steps;
}
