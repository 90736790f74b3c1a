#pragma once

#include <functional>
#include <optional>
#include <string>

#include "console/real.h"
#include "formula/formula.h"

// The equation f(x) = 0 solved by Newton's method: the PC's own 2√x − cos(πx/2) = 0 from the initial
// approximation 0.2, or a student's own variant.

// π and π/2 to the precision of the PC program's real type, as its constants were written.
inline constexpr Real kPi = 3.1415926535883;
inline constexpr Real kHalfPi = 1.5707963267942;

// A student's iteration that has not converged after this many approximations is stopped.
inline constexpr int kMostApproximations = 50;

// What the screen solves: f and its derivative, each with the failure of a value that does not exist,
// the initial approximation and the tolerance.
struct NewtonEquation {
  std::function<FormulaValue(Real)> f;
  std::function<FormulaValue(Real)> derivative;
  Real x0 = 0.2;
  Real eps = 0.0001;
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

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the table with the
// results, then the return button and the button that shows where the initial approximation comes
// from; returns after a click on either.
void RunNewton();

// Draws the table and writes the number of approximations, the root and the residual into it, or,
// where the iteration fails, the message that says why and at which approximation.
void SolveNewton(const NewtonEquation& equation);

// The equation, the table's frame and the initial-approximation button, with no results yet.
void DrawNewtonTable(const NewtonEquation& equation);

// One step of the iteration: x becomes x − f(x)/f′(x). Where the step cannot be taken, x stays and
// the failure says why.
NewtonFailure TakeNewtonStep(Real& x, const NewtonEquation& equation = PcNewtonEquation());
