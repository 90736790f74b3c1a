#pragma once

#include "console/real.h"

// The transcendental equation 2√x − cos(πx/2) = 0, solved by Newton's method from the initial
// approximation 0.2.

// π and π/2 to the precision of the PC program's real type, as its constants were written.
inline constexpr Real kPi = 3.1415926535883;
inline constexpr Real kHalfPi = 1.5707963267942;

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the table with the
// results, then the return button and the button that shows where the initial approximation comes
// from; returns after a click on either.
void RunNewton();

// Draws the table and writes the number of approximations, the root and the residual into it.
void SolveNewton();

// The equation, the table's frame and the initial-approximation button, with no results yet.
void DrawNewtonTable();

// One step of the iteration: x becomes x − f(x)/f′(x).
void TakeNewtonStep(Real& x);
