#pragma once

#include <array>
#include <vector>

#include "console/real.h"
#include "methods/gauss/coefficient_matrix.h"

// One elimination step as it ran: the pivot of row and column k, the factors of the rows below it, and
// the working matrix before and after.
struct EliminationStep {
  int k = 0;
  Real pivot = 0;                          // saved before the pivot row is divided
  std::array<Real, kEquations> factors{};  // of rows k + 1 to 4, at indexes k..3; those above stay 0
  CoefficientMatrix before{};              // after the exchange of rows, if any
  CoefficientMatrix after{};
  int exchangedRow = 0;  // with the pivot chosen by column: the row exchanged with row k first, or 0
};

// How the pivot of each elimination step is taken: in place on the diagonal, as the method is first
// taught, or the element of largest magnitude on and below the diagonal of its column, its row
// exchanged with the pivot row first (partial pivoting by column).
enum class PivotChoice { InPlace, ByColumn };

// What Gauss elimination makes of a typed system, without a screen.
struct GaussSolution {
  bool solvable = true;                      // false when a pivot was exactly 0; nothing after it is computed
  int zeroPivot = 0;                         // then the pivot's row and column, 1 to 4
  std::vector<EliminationStep> steps;        // the elimination steps done, in order
  CoefficientMatrix transformed{};           // the working matrix after the elimination
  std::array<Real, kEquations> roots{};      // x1..x4
  std::array<Real, kEquations> residuals{};  // of equations 1..4: right-hand side minus left-hand side
};

// Eliminates with the pivots chosen so (in place: no search, no row exchange), dividing rows 1 to 3 by
// their pivots but not row 4, then substitutes back and takes the residuals of the entered system.
// The order of every operation is kept, for it decides the last digits shown; a choice by column that
// exchanges no rows gives the same digits as the pivots in place.
GaussSolution ComputeGaussSolution(const CoefficientMatrix& entered, PivotChoice choice = PivotChoice::InPlace);

// Every element of the transformed matrix, every root and every residual lies within the real type.
bool AllWithinRealType(const GaussSolution& solution);
