#pragma once

#include <vector>

#include "method_frame/steps_view.h"
#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss_solution.h"

// The Gauss method's steps view: each elimination step with its pivot, factors and the matrix it left, the
// fourth pivot, the back substitution and the residuals; or, where a pivot was 0, the steps up to it. With
// the choice of the leading element, each step says which element of its column it chose, an exchange of
// rows has a page of its own before the step, and a column without a nonzero element ends the steps.

// Its pages, from what the elimination recorded of the system as entered, its pivots chosen so.
std::vector<StepsPage> GaussStepsPages(const CoefficientMatrix& entered, const GaussSolution& solution,
                                       PivotChoice choice = PivotChoice::InPlace);

// The S key on the screen shown, with the result screen or the message in its place: it opens the view.
void OfferGaussSteps(const CoefficientMatrix& entered, const GaussSolution& solution,
                     PivotChoice choice = PivotChoice::InPlace);

// The S key named, with the reason there are no steps: the entry stopped on a first number of 0.
void RefuseGaussSteps();
