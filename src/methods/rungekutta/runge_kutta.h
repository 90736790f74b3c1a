#pragma once

// The differential equation y' = x·y / 2 with Y(0) = 1, integrated over [0; 1] by the classical
// Runge–Kutta method with step 0.1 and tabulated beside its analytic solution exp(x² / 4).

// The method's screen flow, on the frame that DrawMethodHeader has drawn; returns when the user leaves it.
void RunRungeKutta();

// Writes the headings and the ten rows of the table on rows 8 to 21, in the colour last set.
void SolveRungeKutta();
