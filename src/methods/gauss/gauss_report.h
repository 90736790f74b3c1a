#pragma once

#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss_solution.h"
#include "report/screen_report.h"

// What the Gauss method's screen shows after the entry, as a report: both matrices, the roots and the
// residuals, or the message that stands in their place.
report::Screen GaussResultReport(const CoefficientMatrix& entered, const GaussSolution& solution);

// What the screen with the choice of the leading element shows, as a report: the rows exchanged, then the
// result screen's matrices, roots and residuals under its title; or the singular matrix's message.
report::Screen GaussPivotingReport(const CoefficientMatrix& entered, const GaussSolution& solution);
