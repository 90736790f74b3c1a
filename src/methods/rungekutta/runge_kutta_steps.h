#pragma once

#include <vector>

#include "method_frame/steps_view.h"
#include "methods/rungekutta/runge_kutta.h"

// The Runge–Kutta method's steps view: the equation with its formulae, then for every step its four slopes,
// and its increment beside the analytic solution and the residual.

// Its pages, from the steps as they were taken.
std::vector<StepsPage> RungeKuttaStepsPages(const std::vector<RungeKuttaStep>& steps);

// What the Runge–Kutta screen's table shows, as a report.
report::Screen RungeKuttaResultReport(const std::vector<RungeKuttaStep>& steps);

// The S key on the Runge–Kutta screen: it opens the view of the program's own equation; a student's own
// is named with the reason it has none.
void OfferRungeKuttaSteps(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps);
