#pragma once

#include <vector>

#include "methods/newton/newton.h"
#include "report/screen_report.h"

// What the Newton screen shows after the iteration, as a report: for the program's own equation its
// table; for a student's own the equation, its derivative, x0 and E, then the same table, or the message
// that stands in its place.
report::Screen NewtonScreenReport(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations);
