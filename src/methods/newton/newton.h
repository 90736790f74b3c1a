#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/real.h"
#include "formula/formula.h"

// The equation f(x) = 0 solved by Newton's method: the PC's own 2√x − cos(πx/2) = 0 from the initial
// approximation 0.2, or a student's own variant.

// π and π/2 to the precision of the PC program's real type, as its constants were written.
inline constexpr Real kPi = 3.1415926535883;
inline constexpr Real kHalfPi = 1.5707963267942;

// The initial approximation and the tolerance: the iteration stops after a step that changes x by less.
inline constexpr Real kInitialApproximation = 0.2;
inline constexpr Real kTolerance = 0.0001;

// A student's iteration that has not converged after this many approximations is stopped.
inline constexpr int kMostApproximations = 50;
// The most characters the root and the residual take in their cells, a blank before the right-hand line,
// on the screen and printed.
inline constexpr int kNewtonResultRoom = 24;

// What the screen solves: f and its derivative, each with the failure of a value that does not exist,
// the initial approximation and the tolerance.
struct NewtonEquation {
  std::function<FormulaValue(Real)> f;
  std::function<FormulaValue(Real)> derivative;
  Real x0 = kInitialApproximation;
  Real eps = kTolerance;
  // A student's own equation as the screen shows it; both empty for the PC's own, which has its lines.
  std::string text;
  std::string derivativeText;
  std::optional<Real> from;  // the graph's interval, where the variant gives it
  std::optional<Real> to;
};

// The PC's own equation, evaluated in the order of operations of the PC program.
NewtonEquation PcNewtonEquation();

// The equation of the current variant, or the PC's own where it sets none.
NewtonEquation CurrentNewtonEquation();

// Why the iteration stopped without a root.
struct NewtonFailure {
  enum class Kind { kNone, kZeroDerivative, kFunctionUndefined, kDerivativeUndefined, kBeyondRealType, kNoConvergence };
  Kind kind = Kind::kNone;
  FormulaFailure why = FormulaFailure::kNone;  // with an undefined value
};

// One step of the iteration as it was taken.
struct NewtonStep {
  Real x = 0;           // the approximation before the step
  Real f = 0;           // f(x)
  Real derivative = 0;  // f′(x)
  Real next = 0;        // x − f(x)/f′(x)
  Real change = 0;      // |x − next|, which the stop tests
  // Why the iteration stopped at this step without a root: a step that could not be taken holds only
  // x and the values found before the failure; after the last step allowed, no convergence.
  NewtonFailure failure;
};

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the table with the
// results, then the return button and the button that shows where the initial approximation comes
// from; returns after a click on either. V opens the screen of the student's own variant, after which
// the screen opens anew.
void RunNewton();

// The screen once, for the current variant.
void RunNewtonScreen();

// Draws the table and writes the number of approximations, the root and the residual into it, or,
// where the iteration stopped without a root, the message that says why and at which approximation;
// gives the steps that led there.
void SolveNewton(std::vector<NewtonStep>& iterations, const NewtonEquation& equation = PcNewtonEquation());

// What the screen shows once the iteration has stopped: the number of approximations, the root and its
// residual; or, where there is no root, why, at which approximation (the initial one is number 0) and
// its x.
struct NewtonOutcome {
  NewtonFailure failure;
  std::int16_t approximation = 0;
  Real x = 0;
  Real residual = 0;
};
NewtonOutcome NewtonOutcomeOf(const std::vector<NewtonStep>& iterations, const NewtonEquation& equation);

// The iteration from the initial approximation until a step changes x by less than the tolerance, each
// step as it was taken: the last one's next is the root, unless that step holds a failure.
std::vector<NewtonStep> IterateNewton(const NewtonEquation& equation = PcNewtonEquation());

// f(x) = 2√x − cos(πx/2), in the order of operations of the program.
Real NewtonResidual(Real x);

// The equation, the table's frame and the initial-approximation button, with no results yet.
void DrawNewtonTable(const NewtonEquation& equation = PcNewtonEquation());

// One step of the iteration: x becomes x − f(x)/f′(x). Where the step cannot be taken, x stays and
// the step's failure says why.
NewtonStep TakeNewtonStep(Real& x, const NewtonEquation& equation = PcNewtonEquation());
