#pragma once

#include <vector>

#include "method_frame/steps_view.h"
#include "methods/rungekutta/runge_kutta.h"

// The Runge–Kutta method's steps view: the equation with its formulae, then for every step its four slopes,
// and its increment beside the analytic solution and the residual, or, for a student's equation without
// one, beside the value by half steps and Runge's estimate. A student's steps come ten to a page, a page of
// their slopes followed by one of their increments.

// Its pages, from the equation's steps as they were taken: those its table was computed from.
std::vector<StepsPage> RungeKuttaStepsPages(const RungeKuttaEquation& equation,
                                            const std::vector<RungeKuttaStep>& steps);

// The S key on the Runge–Kutta screen: it opens the view of the equation the screen integrated.
void OfferRungeKuttaSteps(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps);
