#pragma once

#include <vector>

#include "methods/rungekutta/runge_kutta.h"
#include "report/screen_report.h"

// What the Runge–Kutta screen's table shows, all its pages, as a report: for the program's own equation
// its table; for a student's own the equation and the initial conditions, then the table with the
// columns it has for the solution given or Runge's estimate, and the message of a step that was stopped.
report::Screen RungeKuttaScreenReport(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps);
