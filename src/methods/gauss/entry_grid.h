#pragma once

#include "methods/gauss/coefficient_matrix.h"

// The entry screen of the Gauss method: a grid of 4 rows × 5 cells for the augmented matrix.

// Draws the entry title and the empty grid in green.
void DrawEntryGrid();

// Reads the 20 numbers from the keyboard into the grid's cells, row by row. A first number of 0 stops
// the entry at once with the zero pivot message and clears Solvable. A text that is not a number is
// wiped from the screen and its cell asked again. False when Esc leaves the entry before its end.
bool EnterCoefficients(CoefficientMatrix& matrix, bool& Solvable);

// Reads the cells after the first `entered` ones (row by row) up to the last, with no test of the
// leading element: the entry of a system that is solved with the choice of the pivot, which a zero
// there does not stop. False when Esc leaves the entry before its end.
bool EnterRemainingCoefficients(CoefficientMatrix& matrix, int entered);
