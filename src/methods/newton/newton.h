#pragma once

#include <vector>

#include "console/real.h"

// The transcendental equation 2√x − cos(πx/2) = 0, solved by Newton's method from the initial
// approximation 0.2.

// π and π/2 to the precision of the PC program's real type, as its constants were written.
inline constexpr Real kPi = 3.1415926535883;
inline constexpr Real kHalfPi = 1.5707963267942;

// The initial approximation and the tolerance: the iteration stops after a step that changes x by less.
inline constexpr Real kInitialApproximation = 0.2;
inline constexpr Real kTolerance = 0.0001;

// One step of the iteration as it was taken.
struct NewtonStep {
  Real x = 0;           // the approximation before the step
  Real f = 0;           // f(x)
  Real derivative = 0;  // f′(x)
  Real next = 0;        // x − f(x)/f′(x)
  Real change = 0;      // |x − next|, which the stop tests
};

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the table with the
// results, then the return button and the button that shows where the initial approximation comes
// from; returns after a click on either.
void RunNewton();

// Draws the table and writes the number of approximations, the root and the residual into it; gives the
// steps that led there.
void SolveNewton(std::vector<NewtonStep>& iterations);

// The iteration from the initial approximation until a step changes x by less than the tolerance, each
// step as it was taken: the last one's next is the root.
std::vector<NewtonStep> IterateNewton();

// f(x) = 2√x − cos(πx/2), in the order of operations of the program.
Real NewtonResidual(Real x);

// The equation, the table's frame and the initial-approximation button, with no results yet.
void DrawNewtonTable();

// One step of the iteration: x becomes x − f(x)/f′(x).
NewtonStep TakeNewtonStep(Real& x);
