#pragma once

#include <array>
#include <utility>
#include <vector>

#include "console/real.h"
#include "methods/gauss/coefficient_matrix.h"

// How the pivot of each elimination step is taken: in place on the diagonal, as the method is first
// taught, or the element of largest magnitude on and below the diagonal of its column, its row
// exchanged with the pivot row first (partial pivoting by column).
enum class PivotChoice { InPlace, ByColumn };

// What Gauss elimination makes of a typed system, without a screen.
struct GaussSolution {
  bool solvable = true;                        // false when a pivot was exactly 0; nothing after it is computed
  int zeroPivotStep = 0;                       // with solvable false: the step, 1 to 4, whose pivot was 0
  std::vector<std::pair<int, int>> exchanges;  // the rows exchanged, in the order of the steps
  CoefficientMatrix transformed{};             // the working matrix after the elimination
  std::array<Real, kEquations> roots{};        // x1..x4
  std::array<Real, kEquations> residuals{};    // of equations 1..4: right-hand side minus left-hand side
};

// Eliminates with the pivots chosen so (in place: no search, no row exchange), dividing rows 1 to 3 by
// their pivots but not row 4, then substitutes back and takes the residuals of the entered system.
// The order of every operation is kept, for it decides the last digits shown; a choice by column that
// exchanges no rows gives the same digits as the pivots in place.
GaussSolution ComputeGaussSolution(const CoefficientMatrix& entered, PivotChoice choice = PivotChoice::InPlace);

// Every element of the transformed matrix, every root and every residual lies within the real type.
bool AllWithinRealType(const GaussSolution& solution);
