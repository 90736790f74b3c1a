#pragma once

#include <vector>

#include "methods/rungekutta/runge_kutta.h"

// A table longer than the screen's ten rows, shown page by page.

// Runs the page button, which stands in place of the rule under the headings and shows the next ten
// rows (after the last page, the first again), beside the return button, until a click on the latter.
void RunRungeKuttaPages(const RungeKuttaEquation& equation, const std::vector<RungeKuttaStep>& steps);
