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
  CoefficientMatrix before{};
  CoefficientMatrix after{};
};

// What plain Gauss elimination makes of a typed system, without a screen.
struct GaussSolution {
  bool solvable = true;                      // false when a pivot was exactly 0; nothing after it is computed
  int zeroPivot = 0;                         // then the pivot's row and column, 1 to 4
  std::vector<EliminationStep> steps;        // the elimination steps done, in order
  CoefficientMatrix transformed{};           // the working matrix after the elimination
  std::array<Real, kEquations> roots{};      // x1..x4
  std::array<Real, kEquations> residuals{};  // of equations 1..4: right-hand side minus left-hand side
};

// Eliminates with the pivots in place on the diagonal (no search, no row exchange), dividing rows 1 to 3
// by their pivots but not row 4, then substitutes back and takes the residuals of the entered system.
// The order of every operation is kept, for it decides the last digits shown.
GaussSolution ComputeGaussSolution(const CoefficientMatrix& entered);

// Every element of the transformed matrix, every root and every residual lies within the real type.
bool AllWithinRealType(const GaussSolution& solution);
