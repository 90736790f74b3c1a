#include "methods/rungekutta/runge_kutta.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/real.h"
#include "console/real_format.h"
#include "console/screen_keys.h"
#include "method_frame/method_frame.h"
#include "method_frame/screen_lines.h"
#include "method_frame/shown_numbers.h"
#include "methods/own_variant/variant_screen.h"
#include "methods/rungekutta/runge_kutta_pages.h"
#include "methods/rungekutta/runge_kutta_steps.h"

namespace {

constexpr int kFirstTableRow = 12;  // row i of the table stands on screen row i + 11
constexpr int kHeadingColumn = 14;

// Runge's rule for a method of order four: the error of the result by steps h/2 is about its difference
// from the result by steps h, divided by 2⁴ − 1, so the error of the result by steps h, which the table
// shows, is that difference times 2⁴ / (2⁴ − 1).
constexpr Real kRungeFactor = 16.0 / 15;

// The x column holds seven characters: a step or a start with more decimals than it has room for is
// shown rounded to these.
constexpr int kMostXDecimals = 5;

// A value is whole to the 11 significant digits the screens write.
bool Whole(Real value) { return std::fabs(value - std::rint(value)) <= 1e-10 * std::fabs(value); }

// The PC's equation's right-hand side, y' = f(x, y).
Real Slope(Real x, Real y) { return (x * y) / 2; }

void WriteAt(int column, int row, std::string_view text) {
  MoveCursor(column, row);
  WriteText(text);
}

void WriteRealAt(int column, int row, Real value, int decimals, int room) {
  MoveCursor(column, row);
  WriteText(FittedReal(value, decimals, room));
}

// A student's equation, its solution or the estimate that stands in its place, and the initial
// conditions, as the PC's screen names its own.
void WriteVariantHeadings(const RungeKuttaEquation& equation) {
  const std::array<std::string, 2> lines = RungeKuttaVariantHeadings(equation);
  WriteAt(kHeadingColumn, 8, FittedFromColumn(kHeadingColumn, lines[0]));
  WriteAt(kHeadingColumn, 9, FittedFromColumn(kHeadingColumn, lines[1]));
}

void WriteHeadings(const RungeKuttaEquation& equation) {
  if (equation.text.empty()) {
    WriteAt(kHeadingColumn, 8, "Вычисление корней дифф. уравнения методом Рунге - Кутта");
    WriteAt(kHeadingColumn, 9, "Начальные условия: h = 0.1, X0 = 0, Y(X0) = 1 в интервале [0;1]");
  } else {
    WriteVariantHeadings(equation);
  }
  WriteAt(kHeadingColumn, 10,
          equation.exact ? "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(аналит.)▒▒▒▒X▒▒▒▒▒▒▒невязка▒▒▒▒▒"
                         : "▒▒Y(i+1)(числен.)▒▒▒▒Y(i+1)(шаг h/2)▒▒▒▒X▒▒▒▒оценка Рунге▒▒▒");
  WriteAt(kHeadingColumn, 11, "▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓▓░░░░░░░░░░░░░░░░░░░▓▓▓▓▓░░░░░░░░░░░░░░░░░");
}

// Row i of the page: the numerical solution at the new x of the step with this number (from 1), the value
// it is compared with, x itself and their difference, each under its heading; or, for a step that was
// stopped, why.
void WriteTableRow(const RungeKuttaEquation& equation, int i, int number, const RungeKuttaStep& step) {
  const int row = i + kFirstTableRow - 1;
  if (step.stop.kind != RungeKuttaStop::Kind::kNone) {
    DrawLine(row, kLightRed, ShadedMessageLine(RungeKuttaStopMessage(number, step.stop)));
    SetTextColour(kRed);  // the table's colour, which the header left set
    return;
  }
  WriteRealAt(18, row, step.nextY, 8, kRungeKuttaResultRooms[0]);
  WriteRealAt(37, row, step.analytic, 8, kRungeKuttaResultRooms[1]);
  WriteRealAt(53, row, step.nextX, RungeKuttaXDecimals(equation), kRungeKuttaResultRooms[2]);
  WriteRealAt(61, row, step.residual, 10, kRungeKuttaResultRooms[3]);
}

// A value of a formula, or false with what stopped the step.
bool ValueOf(const FormulaValue& result, RungeKuttaStop::Kind undefined, RungeKuttaStop& stop, Real& value) {
  if (result.failure == FormulaFailure::kBeyondRealType ||
      (result.failure == FormulaFailure::kNone && !WithinRealType(result.value))) {
    stop.kind = RungeKuttaStop::Kind::kBeyondRealType;
    return false;
  }
  if (result.failure != FormulaFailure::kNone) {
    stop = {undefined, result.failure};
    return false;
  }
  value = result.value;
  return true;
}

// The stages and the increment of one step from (x, y) with step h. The stages and their weighted sum
// are evaluated in the order and grouping of the program's formula, which keeps every intermediate
// value the formula's own. It does not decide the PC's printed table: other groupings print it digit
// for digit the same.
bool TakeStep(const RungeKuttaEquation& equation, Real x, Real y, Real h, Real halfStep, Real sixthOfStep,
              RungeKuttaStep& step) {
  const auto slope = [&](Real atX, Real atY, Real& k) {
    return ValueOf(equation.slope(atX, atY), RungeKuttaStop::Kind::kSlopeUndefined, step.stop, k);
  };
  if (!slope(x, y, step.k1) || !slope(x + halfStep, y + (step.k1 * h) / 2, step.k2) ||
      !slope(x + halfStep, y + (step.k2 * h) / 2, step.k3) || !slope(x + h, y + step.k3 * h, step.k4)) {
    return false;
  }
  step.increment = (((step.k1 + 2 * step.k2) + 2 * step.k3) + step.k4) * sixthOfStep;
  if (!WithinRealType(y + step.increment)) {
    step.stop.kind = RungeKuttaStop::Kind::kBeyondRealType;
    return false;
  }
  return true;
}

// Two steps of h/2 from (x, y), for Runge's estimate: y becomes the value at x + h.
bool TakeHalfSteps(const RungeKuttaEquation& equation, Real x, Real& y, RungeKuttaStep& step) {
  const Real h = equation.h / 2;
  for (const Real from : {x, x + h}) {
    RungeKuttaStep half;
    if (!TakeStep(equation, from, y, h, h / 2, h / 6, half)) {
      step.stop = half.stop;
      return false;
    }
    y = y + half.increment;
  }
  return true;
}

// What the step's new value is compared with, and the difference or the estimate.
bool CompareStep(const RungeKuttaEquation& equation, Real byHalfSteps, RungeKuttaStep& step) {
  if (equation.exact) {
    if (!ValueOf(equation.exact(step.nextX), RungeKuttaStop::Kind::kExactUndefined, step.stop, step.analytic)) {
      return false;
    }
    step.residual = std::fabs(step.nextY - step.analytic);
  } else {
    step.analytic = byHalfSteps;
    step.residual = std::fabs(step.nextY - step.analytic) * kRungeFactor;
  }
  if (WithinRealType(step.residual)) return true;
  step.stop.kind = RungeKuttaStop::Kind::kBeyondRealType;
  return false;
}

}  // namespace

std::string RungeKuttaStopMessage(int number, const RungeKuttaStop& stop) {
  const std::string head = "ШАГ " + std::to_string(number) + ": ";
  using Kind = RungeKuttaStop::Kind;
  switch (stop.kind) {
    case Kind::kSlopeUndefined: return head + "F(X,Y): " + UpperCase(FormulaFailureText(stop.why));
    case Kind::kExactUndefined: return head + "Y(X): " + UpperCase(FormulaFailureText(stop.why));
    case Kind::kBeyondRealType: return head + "ПЕРЕПОЛНЕНИЕ ПРИ ВЫЧИСЛЕНИЯХ";
    case Kind::kNone: break;
  }
  return "";
}

std::array<std::string, 2> RungeKuttaVariantHeadings(const RungeKuttaEquation& equation) {
  const std::string solution =
      equation.exact ? ", точное решение y = " + equation.exactText : ", погрешность - оценка Рунге по шагу h/2";
  const std::string x0 = ShortRealText(equation.x0);
  const std::string end = ShortRealText(equation.x0 + equation.steps * equation.h);
  return {"Уравнение y' = " + equation.text + solution, "Начальные условия: h = " + ShortRealText(equation.h) +
                                                            ", X0 = " + x0 + ", Y(X0) = " + ShortRealText(equation.y0) +
                                                            " в интервале [" + x0 + ";" + end + "]"};
}

RungeKuttaEquation PcRungeKuttaEquation() {
  RungeKuttaEquation equation;
  equation.slope = [](Real x, Real y) { return FormulaValue{Slope(x, y)}; };
  equation.exact = [](Real x) { return FormulaValue{std::exp(x * x / 4)}; };
  return equation;
}

void RunRungeKutta() {
  do {
    RunRungeKuttaScreen();
  } while (ReopenWithNewVariant(kRungeKuttaTitle));
}

void RunRungeKuttaScreen() {
  const RungeKuttaEquation equation = CurrentRungeKuttaEquation();
  std::vector<RungeKuttaStep> steps;
  SolveRungeKutta(steps, equation);
  SetScreenKeys({VariantKey(VariantMethod::kRungeKutta, kRungeKuttaTitle)});
  OfferRungeKuttaSteps(equation, steps);
  if (static_cast<int>(steps.size()) <= kRungeKuttaPageRows) {
    WaitReturnButton();
  } else {
    RunRungeKuttaPages(equation, steps);
  }
}

void SolveRungeKutta(std::vector<RungeKuttaStep>& steps, const RungeKuttaEquation& equation) {
  WriteHeadings(equation);
  steps = IntegrateRungeKutta(equation);
  WriteRungeKuttaRows(equation, steps, 0);
}

std::vector<RungeKuttaStep> IntegrateRungeKutta(const RungeKuttaEquation& equation) {
  std::vector<RungeKuttaStep> steps;
  Real x = equation.x0;
  // The program's array y[1..] (index 0 is not used): y[1] is Y(X0) and step i stores y[i + 1]. The PC's
  // had 13 places, of which its ten steps filled 2..11.
  std::vector<Real> y(equation.steps + 2);
  y[1] = equation.y0;
  Real byHalfSteps = equation.y0;  // Runge's estimate takes the same steps in halves, where no solution is given
  // The steps are counted, since ten additions of 0.1 in binary fall just short of 1.0 and a test of x
  // against 1.0 would make an eleventh.
  for (int i = 1; i <= equation.steps; ++i) {
    RungeKuttaStep step;
    step.x = x;
    step.y = y[i];
    const bool made = TakeStep(equation, x, y[i], equation.h, equation.halfStep, equation.sixthOfStep, step) &&
                      (equation.exact || TakeHalfSteps(equation, x, byHalfSteps, step));
    if (made) {
      y[i + 1] = y[i] + step.increment;
      x = x + equation.h;
      step.nextX = x;
      step.nextY = y[i + 1];
    }
    if (!made || !CompareStep(equation, byHalfSteps, step)) {
      steps.push_back(step);
      break;
    }
    steps.push_back(step);
  }
  return steps;
}

int RungeKuttaXDecimals(const RungeKuttaEquation& equation) {
  int decimals = 1;
  for (Real scale = 10; decimals < kMostXDecimals && !(Whole(equation.h * scale) && Whole(equation.x0 * scale));
       scale *= 10) {
    ++decimals;
  }
  return decimals;
}

void WriteRungeKuttaRows(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps, int first) {
  const int count = static_cast<int>(steps.size());
  for (int at = first; at < count && at < first + kRungeKuttaPageRows; ++at) {
    WriteTableRow(equation, at - first + 1, at + 1, steps[at]);
  }
}
