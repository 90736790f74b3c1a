#pragma once

// The differential equation y' = x·y / 2 with Y(0) = 1, integrated over [0; 1] by the classical
// Runge–Kutta method with step 0.1 and tabulated beside its analytic solution exp(x² / 4).

#include <vector>

#include "console/real.h"

// One step of the integration as it was taken, from (x, y) to (nextX, nextY).
struct RungeKuttaStep {
  Real x = 0;
  Real y = 0;
  Real k1 = 0, k2 = 0, k3 = 0, k4 = 0;  // the slopes at the step's four stages
  Real increment = 0;                   // (((k1 + 2·k2) + 2·k3) + k4) · h/6
  Real nextX = 0;
  Real nextY = 0;     // the numerical solution, y + increment
  Real analytic = 0;  // exp(nextX² / 4)
  Real residual = 0;  // |nextY − analytic|
};

// The step h and the number of steps over [0; 1].
inline constexpr Real kStep = 0.1;
inline constexpr int kSteps = 10;

// The method's screen flow, on the frame that DrawMethodHeader has drawn; returns when the user leaves it.
void RunRungeKutta();

// Writes the headings and the ten rows of the table on rows 8 to 21, in the colour last set; gives the
// steps that the rows show.
void SolveRungeKutta(std::vector<RungeKuttaStep>& steps);

// The ten steps from Y(0) = 1, each as it was taken.
std::vector<RungeKuttaStep> IntegrateRungeKutta();
