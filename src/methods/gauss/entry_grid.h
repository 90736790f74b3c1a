#pragma once

#include "methods/gauss/coefficient_matrix.h"

// The entry screen of the Gauss method: a grid of 4 rows × 5 cells for the augmented matrix.

// Draws the entry title and the empty grid in green.
void DrawEntryGrid();

// Reads the 20 numbers from the keyboard into the grid's cells, row by row. A first number of 0 stops
// the entry at once with the zero pivot message and clears Solvable. A text that is not a number is
// wiped from the screen and its cell asked again. False when Esc leaves the entry before its end.
bool EnterCoefficients(CoefficientMatrix& matrix, bool& Solvable);
