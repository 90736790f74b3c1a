#pragma once

#include <vector>

#include "methods/newton/newton.h"

// The graphics screen behind the initial-approximation button: for the PC's own equation its step
// lines; for a student's own, f drawn to scale with the root marked.
void PlotNewtonGraph(const NewtonEquation& equation);

// A student's f over the variant's interval, or one around x0 and the root, with the tangents of these
// steps, x0 and the root marked, on the graphics screen as it stands.
void DrawVariantFunction(const NewtonEquation& equation, const std::vector<NewtonStep>& steps);

// A student's f over the variant's interval (from, to), or else over one around x0 and the root: axes
// with ticks and their values, the curve where f has a value, each step's tangent down to the axis, x0
// and the root marked. Returns after a
// left click or Esc, back in the text display.
void PlotVariantFunction(const NewtonEquation& equation);
