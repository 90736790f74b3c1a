#pragma once

#include "methods/gauss/coefficient_matrix.h"

// The result screen of the Gauss method, drawn over the entry grid.

// Draws the frame: the title, the grid of the matrix as entered and the grid of the transformed one.
void DrawResultGrid();

// Solves the system and shows the result screen: both matrices, the roots and the residuals. When a
// pivot is zero nothing is drawn and Solvable is cleared.
void SolveGauss(CoefficientMatrix matrix, bool& Solvable);
