#pragma once

// The differential equation y' = x·y / 2 with Y(0) = 1, integrated over [0; 1] by the classical
// Runge–Kutta method with step 0.1 and tabulated beside its analytic solution exp(x² / 4); or a
// student's own y' = f(x, y).

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "console/real.h"
#include "formula/formula.h"

// The step h and the number of steps over [0; 1].
inline constexpr Real kStep = 0.1;
inline constexpr int kSteps = 10;

// Rows shown on one page of the table; a longer table has a line for its pages on this row.
inline constexpr int kRungeKuttaPageRows = 10;
inline constexpr int kRungeKuttaPageLineRow = 11;

// What the screen integrates: y' = slope(x, y) from y(x0) = y0 in steps of h, and the solution that the
// error column compares with.
struct RungeKuttaEquation {
  std::function<FormulaValue(Real, Real)> slope;
  Real x0 = 0;
  Real y0 = 1;
  Real h = kStep;
  // The two fractions of the step that the stages use; the PC's own are constants fixed when the
  // program is built rather than computed from the step while it runs.
  Real halfStep = 0.05;
  Real sixthOfStep = 1.0 / 60;
  int steps = kSteps;
  // The solution y(x), or none: then the error column is Runge's estimate from the half step.
  std::function<FormulaValue(Real)> exact;
  // A student's own equation and solution as the screen shows them; empty for the PC's own.
  std::string text;
  std::string exactText;
};

// The PC's own equation, evaluated in the order of operations of the PC program.
RungeKuttaEquation PcRungeKuttaEquation();

// The equation of the current variant, or the PC's own where it sets none.
RungeKuttaEquation CurrentRungeKuttaEquation();

// Why a step could not be made: a value of a formula that does not exist, or one beyond the real type.
struct RungeKuttaStop {
  enum class Kind { kNone, kSlopeUndefined, kExactUndefined, kBeyondRealType };
  Kind kind = Kind::kNone;
  FormulaFailure why = FormulaFailure::kNone;  // with an undefined value
};

// One step of the integration as it was taken, from (x, y) to (nextX, nextY).
struct RungeKuttaStep {
  Real x = 0;
  Real y = 0;
  Real k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // the slopes at the step's four stages
  Real increment = 0;                   // (((k1 + 2·k2) + 2·k3) + k4) · h/6
  Real nextX = 0;
  Real nextY = 0;     // the numerical solution, y + increment
  Real analytic = 0;  // the exact solution at nextX, or, where none is given, the numerical one by half steps
  Real residual = 0;  // |nextY − analytic|, or Runge's estimate of nextY's error, |nextY − analytic| · 16/15
  // Why the step could not be made; then it ends the integration, and only x and y hold.
  RungeKuttaStop stop;
};

// Why the step with this number (from 1) was stopped, as the table says it: "ШАГ 3: ПЕРЕПОЛНЕНИЕ ПРИ
// ВЫЧИСЛЕНИЯХ".
std::string RungeKuttaStopMessage(int number, const RungeKuttaStop& stop);

// The method's screen flow, on the frame that DrawMethodHeader has drawn; returns when the user leaves it.
// V opens the screen of the student's own variant, after which the screen opens anew.
void RunRungeKutta();

// The screen once, for the current variant.
void RunRungeKuttaScreen();

// Writes the headings and the first ten rows of the table on rows 8 to 21, in the colour last set;
// gives the steps, which may be more than the rows show.
void SolveRungeKutta(std::vector<RungeKuttaStep>& steps, const RungeKuttaEquation& equation = PcRungeKuttaEquation());

// The steps from y(x0) = y0, each as it was taken; the last one holds the stop, if one came.
std::vector<RungeKuttaStep> IntegrateRungeKutta(const RungeKuttaEquation& equation = PcRungeKuttaEquation());

// A student's equation's heading lines, rows 8 and 9, whole: the screen cuts a line too long for it.
std::array<std::string, 2> RungeKuttaVariantHeadings(const RungeKuttaEquation& equation);

// The decimals of the table's x, each x with the same as in the PC's own table: as many as the step and
// the start take, at least one, so that h = 0.25 gives 0.25, 0.50, 0.75, 1.00.
int RungeKuttaXDecimals(const RungeKuttaEquation& equation);

// The most characters a value takes in each column of the table, up to the next column (the last up to
// the screen's edge), the printed table's as well.
inline constexpr int kRungeKuttaResultRooms[4] = {18, 15, 7, 19};

// The rows of the steps from first (counted from 0) on, as many as fit on rows 12 to 21: a step that
// was stopped shows as the message of why, in light red.
void WriteRungeKuttaRows(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps, int first);
