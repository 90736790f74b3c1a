#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/real.h"
#include "methods/newton/newton.h"

// The Newton screen's lines for a student's own equation.

// Rows 8 to 10: the equation, its derivative, the initial approximation and the tolerance, in green.
void DrawVariantEquation(const NewtonEquation& equation);

// Their texts, whole: the screen cuts a line too long for it.
std::array<std::string, 3> VariantEquationLines(const NewtonEquation& equation);

// In light red below the table, in place of the results: why the iteration stopped, and at which
// approximation (the initial one is number 0) it stood then.
void WriteNewtonFailure(const NewtonFailure& failure, std::int16_t approximation, Real x);

// Why the iteration stopped, in the words of that message, and the line under it.
std::string NewtonFailureText(const NewtonFailure& failure);
std::string NewtonFailurePlace(std::int16_t approximation, Real x);
