#pragma once

#include "methods/gauss/coefficient_matrix.h"
#include "methods/gauss/gauss.h"
#include "methods/gauss/gauss_solution.h"

// The result screen of the Gauss method, drawn over the entry grid.

// Draws the frame: the title, the grid of the matrix as entered and the grid of the transformed one.
void DrawResultGrid();

// Solves the system and shows the result screen: both matrices, the roots and the residuals. When a
// pivot is zero nothing is drawn and Solvable is cleared. Gives the solution with its steps either way.
void SolveGauss(CoefficientMatrix matrix, bool& Solvable, GaussSolution& solution);

// What the screen shows once the system is solved, or found not to be: the roots where it is Solvable
// and they are within the real type, otherwise a message.
GaussOutcome OutcomeShown(bool Solvable, const GaussSolution& solution);

// Draws the result screen of a solved system over the entry grid: the frame, both matrices, then the
// roots and the residuals, or the overflow message where they left the real type.
void DrawGaussResults(const CoefficientMatrix& entered, const GaussSolution& solution);
