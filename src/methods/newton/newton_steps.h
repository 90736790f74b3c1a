#pragma once

#include <vector>

#include "method_frame/steps_view.h"
#include "methods/newton/newton.h"

// Newton's method's steps view: the iterations as a table, and a graphics screen of f with each step's
// tangent down to the axis.

// Its pages, from the equation's iterations as they were taken: those its result screen was computed from.
std::vector<StepsPage> NewtonStepsPages(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations);

// The S key on the Newton screen: it opens the view of the equation the screen solved.
void OfferNewtonSteps(const NewtonEquation& equation, const std::vector<NewtonStep>& iterations);

// The graphics page: f on a linear scale with its axes and ticks, and the tangents.
void PlotNewtonSteps(const std::vector<NewtonStep>& iterations);
