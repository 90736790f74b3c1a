#pragma once

// The Gauss method for a system of four linear equations.

// The method's screen flow, on the frame that DrawMethodHeader has drawn: the entry of the augmented
// matrix, the result screen or the zero pivot message, then the return button; returns when the user
// leaves it.
void RunGauss();
