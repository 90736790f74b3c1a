#pragma once

#include <vector>

#include "method_frame/steps_view.h"
#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss_solution.h"

// The Gauss method's steps view: each elimination step with its pivot, factors and the matrix it left, the
// fourth pivot, the back substitution and the residuals; or, where a pivot was 0, the steps up to it.

// Its pages, from what the elimination recorded of the system as entered.
std::vector<StepsPage> GaussStepsPages(const CoefficientMatrix& entered, const GaussSolution& solution);

// The S key on the screen shown, with the result screen or the zero pivot message: it opens the view.
void OfferGaussSteps(const CoefficientMatrix& entered, const GaussSolution& solution);

// The S key named, with the reason there are no steps: the entry stopped on a first number of 0.
void RefuseGaussSteps();
