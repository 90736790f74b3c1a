#pragma once

// The Gauss method for a system of four linear equations.

// How the method's screen ended: the roots shown, a message in their place (a zero pivot, or the
// overflow of the real type), or the entry left before its end.
enum class GaussOutcome { Left, RootsShown, MessageShown };

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the entry of the augmented
// matrix (none for a student's own system, which the current variant gives), the result screen or the
// zero pivot message, then the return button; returns when the user leaves it.
void RunGauss();
// The same flow, which tells how it ended as soon as that is known: before the return button waits.
void RunGauss(GaussOutcome& outcome);
